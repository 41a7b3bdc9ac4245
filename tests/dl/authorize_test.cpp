// `dl authorize`: from the consent page to a grant, with the test as the browser.
#include <gmock/gmock.h>

#include <httplib.h>
#include <unistd.h>

#include "dl/support/grants.h"

namespace quillbox {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Of "https://host:port/path?query" or the same of http.
std::string BaseOf(const std::string& address) {
  return address.substr(0, address.find('/', address.find("//") + 2));
}

// A run of `dl authorize`; its outputs come together.
class Authorize : public testing::Test {
 protected:
  void Begin(const std::vector<std::string>& options, const std::string& path = "/nowhere",
             const std::string& client = "quillbox-demo") {
    service_ = std::make_unique<DemoService>(options);
    auto environment = home_.WholeEnvironment(service_->Host(), service_->AuthorityFile());
    std::erase_if(environment, [](const auto& variable) { return variable.starts_with("PATH="); });
    environment.insert(environment.end(), {"PATH=" + path, "QUILLBOX_OAUTH_CLIENT_ID=" + client,
                                           "QUILLBOX_OAUTH_CLIENT_SECRET=no-secret"});
    environment.insert(environment.begin(), variables_.begin(), variables_.end());
    dl_ = std::make_unique<ChildProcess>(
        ChildStart{{QUILLBOX_DL_PROGRAM, "authorize", email_}, environment});
  }

  // The address that it prints for the person.
  std::string ConsentPage() {
    std::string line;
    do line = dl_->ReadLine();
    while (!line.starts_with("https://"));
    EXPECT_EQ(dl_->ReadLine(), "");
    return line;
  }

  // What the browser gets: the place that a redirect names, or status and body.
  std::string Visit(const std::string& address) {
    httplib::Client browser(BaseOf(address));
    browser.set_ca_cert_path(service_->AuthorityFile().c_str());
    const auto answer = browser.Get(address.substr(BaseOf(address).size()).c_str());
    if (!answer) return "no answer";
    return answer->status == 302 ? answer->get_header_value("Location")
                                 : std::to_string(answer->status) + " " + answer->body;
  }

  // The last line that it writes; it may have a paragraph to itself.
  std::string LastLine() {
    std::string last, line;
    while (!(line = dl_->ReadLine()).empty() || !(line = dl_->ReadLine()).empty()) last = line;
    return last;
  }

  std::string email_;
  std::vector<std::string> variables_;  // they hold in the place of the usual ones
  const GrantHome home_{""};
  std::unique_ptr<DemoService> service_;
  std::unique_ptr<ChildProcess> dl_;
};

TEST_F(Authorize, LeavesAGrantThatFetches) {
  Begin({"--consent", "auto", "--publishers", "5", "--page-limit", "2"});
  EXPECT_THAT(Visit(Visit(ConsentPage())), HasSubstr("Quillbox is connected."));
  EXPECT_EQ(dl_->Wait(), 0);
  const std::string name = LastLine();
  ASSERT_THAT(name, testing::MatchesRegex("grant:[A-Z2-7]{12}"));
  for (const auto& [path, mode] : {std::pair{name, 0600U}, {"grant:", 0700U}}) {
    struct stat status {};
    ASSERT_EQ(::stat(home_.GrantPath(path).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777U, mode) << path;
  }
  DlStart start = Granted(*service_, home_);
  start.Request = SignedIn(kEmail, name, std::string("https://old.invalid") + kContentReport);
  EXPECT_EQ(DlRun().CodeOf(start), "0");
}

TEST_F(Authorize, ListensToTheRightAnswerAlone) {
  Begin({"--consent", "auto"});
  const std::string answer = Visit(ConsentPage());
  const std::string base = BaseOf(answer);
  for (const char* path :
       {"/favicon.ico", "/?code=stolen&state=guessed", "/?error=access_denied&state="}) {
    EXPECT_THAT(Visit(base + path), StartsWith("404")) << path;
  }
  EXPECT_EQ(Visit(base + "/" + std::string(100'000, 'x')), "no answer");
  EXPECT_THAT(Visit(answer), StartsWith("200"));
  EXPECT_EQ(dl_->Wait(), 0);
}

TEST_F(Authorize, CountsItsTimeFromThePersonsAnswerOn) {
  variables_ = {"QUILLBOX_DL_LIMITS=3000,3000,3000"};
  Begin({"--consent", "auto"});
  const std::string page = ConsentPage();
  ::usleep(3'100'000);
  EXPECT_THAT(Visit(Visit(page)), HasSubstr("Quillbox is connected."));
  EXPECT_EQ(dl_->Wait(), 0);
}

TEST_F(Authorize, SaysWhyThereIsNoGrant) {
  struct Case {
    std::vector<std::string> options;
    int status;
    const char* said;
  };
  const Case kCases[] = {
      {{"--consent", "deny"}, 3, "Access was not granted (access_denied)."},
      {{"--consent", "auto", "--fail", "500:/token"}, 2, "500"},
      {{"--consent", "auto", "--fail", "refuse:/token"}, 3, "400 invalid_grant"},
      {{"--consent", "auto", "--fail", "refuse:/v2"}, 3, "403 PERMISSION_DENIED"},
  };
  for (const Case& c : kCases) {
    Begin(c.options);
    EXPECT_THAT(Visit(Visit(ConsentPage())), HasSubstr("not connected")) << c.said;
    EXPECT_EQ(dl_->Wait(), c.status) << c.said;
    EXPECT_THAT(LastLine(), HasSubstr(c.said));
  }
}

TEST_F(Authorize, ExplainsWhatToDoWithoutAClient) {
  for (const char* const email : {"", "a@b.test", "a|b", "a|b.data|b.log"}) {
    email_ = email;
    Begin({}, "/nowhere", "");
    EXPECT_THAT(dl_->ReadLine(), HasSubstr("Quillbox can't ask for access")) << email;
    EXPECT_EQ(dl_->Wait(), 2) << email;
  }
}

// Only the name goes to the standard output, whatever the opener says.
TEST_F(Authorize, OpensThePageWithTheDesktopsOpener) {
  const TemporaryFolder tools;
  tools.Put("xdg-open",
            "#!/bin/sh\ncd " + tools.Path() +
                "\necho chatter\numask > mask\n"
                "echo $http_proxy $ALL_PROXY > proxies\necho \"$1\" > new\nmv new opened\n");
  std::filesystem::permissions(tools.File("xdg-open"), std::filesystem::perms::owner_all);
  variables_ = {"http_proxy=http://me:rosemary@proxy.invalid", "ALL_PROXY=http://proxy.invalid",
                "NO_PROXY=localhost"};
  Begin({"--consent", "auto"}, tools.Path() + ":/usr/bin:/bin");
  const std::string page = ConsentPage();
  EXPECT_THAT(Visit(Visit(page)), StartsWith("200"));
  EXPECT_EQ(dl_->Wait(), 0);
  for (int i = 0; i < 30'000 && !ReadWhole(tools.File("opened")); ++i) ::usleep(1000);
  EXPECT_EQ(tools.Content("opened"), page + "\n");
  EXPECT_EQ(tools.Content("mask"), "0022\n");
  EXPECT_EQ(tools.Content("proxies"), "http://proxy.invalid\n") << "a password isn't passed on";
}

}  // namespace
}  // namespace quillbox
