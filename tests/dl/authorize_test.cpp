// `dl authorize`: from the consent page to a grant, with the test as the browser.
#include <gmock/gmock.h>

#include <httplib.h>
#include <unistd.h>

#include "dl/support/grants.h"
#include "dl/support/pseudo_terminal.h"
#include "dl/support/two_users.h"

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
  void SetUp() override {
    if (InWine()) GTEST_SKIP() << kNoVisitors;
  }

  // `opener`: of the desktop, a script; empty for none.
  void Begin(const std::vector<std::string>& options, const std::string& opener = "exit 0",
             const std::string& client = "quillbox-demo",
             const PseudoTerminal* terminal = nullptr) {
    service_ = std::make_unique<DemoService>(options);
    auto environment = home_.WholeEnvironment(service_->Host(), service_->AuthorityFile());
    std::erase_if(environment, [](const auto& variable) { return variable.starts_with("PATH="); });
    tools_.Put("xdg-open", "#!/bin/sh\ncd " + tools_.Path() + "\n" + opener + "\n");
    ::chmod(tools_.File("xdg-open").c_str(), opener.empty() ? 0600 : 0700);
    const std::string path = tools_.Path() + (opener.empty() ? "" : ":/usr/bin:/bin");
    environment.insert(environment.end(), {"PATH=" + path, "QUILLBOX_OAUTH_CLIENT_ID=" + client,
                                           "QUILLBOX_OAUTH_CLIENT_SECRET=no-secret"});
    environment.insert(environment.begin(), variables_.begin(), variables_.end());
    std::vector<std::string> command{DlProgram(), "authorize", email_};
    if (ordinary_) command = ForPerson(command, environment);
    dl_ = std::make_unique<ChildProcess>(terminal != nullptr ? terminal->Start(command, environment)
                                                             : ChildStart{command, environment});
  }

  // The command as the person's, who gets to no folder of root's.
  std::vector<std::string> ForPerson(std::vector<std::string> command,
                                     std::vector<std::string>& environment) const {
    std::filesystem::copy_file(command[0], tools_.File("dl"));
    std::filesystem::copy_file(service_->AuthorityFile(), tools_.File("authority.pem"));
    command[0] = tools_.File("dl");
    environment.insert(environment.begin(), {"SSL_CERT_FILE=" + tools_.File("authority.pem"),
                                             "XDG_DATA_HOME=" + tools_.Path()});
    GiveToPerson(tools_.Path());
    return AsPerson(command);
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

  // The address that the desktop's opener noted.
  std::string Opened() const {
    for (int i = 0; i < 30'000 && !ReadWhole(tools_.File("opened")); ++i) ::usleep(1000);
    const std::string line = tools_.Content("opened");
    return line.substr(0, line.find('\n'));
  }

  // The last line that it writes; it may have a paragraph to itself.
  std::string LastLine() {
    std::string last, line;
    while (!(line = dl_->ReadLine()).empty() || !(line = dl_->ReadLine()).empty()) last = line;
    return last;
  }

  std::string email_;
  bool ordinary_ = false;               // it runs as the person, who isn't root
  std::vector<std::string> variables_;  // they hold in the place of the usual ones
  const GrantHome home_{""};
  const TemporaryFolder tools_;
  std::unique_ptr<DemoService> service_;
  std::unique_ptr<ChildProcess> dl_;
};

TEST_F(Authorize, LeavesAGrantThatFetches) {
  email_ = kEmail;
  Begin({"--consent", "auto", "--publishers", "5", "--page-limit", "2"});
  const std::string page = ConsentPage();
  EXPECT_THAT(page, testing::EndsWith("&login_hint=someone%40example.test"));
  EXPECT_THAT(Visit(Visit(page)), HasSubstr("Quillbox is connected: "));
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

TEST_F(Authorize, AsksWhichOfSeveralAccountsItShallBe) {
  Begin({"--consent", "auto", "--publishers", "3", "--ready-publishers", "2"});
  const std::string answer = Visit(ConsentPage());
  const std::string choice = BaseOf(answer) + "/?" + answer.substr(answer.find("state=")) +
                             "&account=accounts%2Fpub-000000000000000";
  for (const char* const again : {"the question", "the page loaded anew"}) {
    const std::string page = Visit(answer);
    EXPECT_THAT(page, StartsWith("200")) << again;
    for (int account = 1; account <= 3; ++account) {
      const std::string name = "accounts/pub-000000000000000" + std::to_string(account);
      EXPECT_EQ(page.find(name) != std::string::npos, account > 1) << again << account;
    }
  }
  for (const std::string& wrong : {choice + "1", choice + "9", choice + "2&state=guessed",
                                   BaseOf(answer) + "/?account=accounts%2Fpub-0000000000000002"}) {
    EXPECT_THAT(Visit(wrong), StartsWith("404")) << wrong;
  }
  EXPECT_THAT(Visit(choice + "2"), HasSubstr("Quillbox is connected: "));
  EXPECT_EQ(dl_->Wait(), 0);
  EXPECT_THAT(ReadWhole(home_.GrantPath(LastLine())),
              testing::Optional(HasSubstr("pub-0000000000000002")));
}

TEST_F(Authorize, GivesUpWhenNobodyConsentsOrChooses) {
  for (const bool consents : {false, true}) {
    variables_ = {std::string("QUILLBOX_DL_LIMITS=5000,5000,15000,") + (consents ? "1500" : "300")};
    Begin({"--consent", "auto", "--publishers", "2", "--ready-publishers", "2"});
    const std::string page = ConsentPage();
    if (consents) Visit(Visit(page));
    EXPECT_EQ(dl_->Wait(), 2);
    EXPECT_THAT(LastLine(), testing::EndsWith("No answer came in five minutes.")) << consents;
  }
}

TEST_F(Authorize, CountsItsTimeFromThePersonsAnswerOn) {
  variables_ = {"QUILLBOX_DL_LIMITS=2000,2000,2000"};
  Begin({"--consent", "auto"});
  const std::string page = ConsentPage();
  ::usleep(2'100'000);
  EXPECT_THAT(Visit(Visit(page)), HasSubstr("Quillbox is connected: "));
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
    EXPECT_THAT(Visit(Visit(ConsentPage())),
                HasSubstr(c.status == 3 ? "got no access" : "not connected"))
        << c.said;
    EXPECT_EQ(dl_->Wait(), c.status) << c.said;
    EXPECT_THAT(LastLine(), HasSubstr(c.said));
  }
}

TEST_F(Authorize, ExplainsWhatToDoWithoutAClient) {
  for (const char* const email : {"", "a@b.test", "a|b", "a|b.data|b.log"}) {
    email_ = email;
    Begin({}, "", "");
    EXPECT_THAT(dl_->ReadLine(), HasSubstr("Quillbox can't ask for access")) << email;
    EXPECT_EQ(dl_->Wait(), 2) << email;
  }
}

TEST_F(Authorize, EndsWithoutABrowserUnlessATerminalShowsTheAddress) {
  variables_ = {"QUILLBOX_DL_LIMITS=5000,5000,15000,30000"};
  for (const char* const opener : {"", "sleep 0.2; exit 3", "kill -9 $$"}) {
    Begin({}, opener);
    EXPECT_EQ(dl_->Wait(), 1) << opener;
    EXPECT_THAT(LastLine(), StartsWith("The browser could not be opened. Run \"dl authorize\""));
  }
  const PseudoTerminal terminal;
  Begin({"--consent", "auto"}, "exit 3", "quillbox-demo", &terminal);
  terminal.ReadTo("https:");
  const std::string page = "https:" + terminal.ReadTo("\r");
  terminal.ReadTo("(The browser could not be opened.)");
  EXPECT_THAT(Visit(Visit(page.substr(0, page.size() - 1))), StartsWith("200"));
  EXPECT_EQ(dl_->Wait(), 0);
}

// It knows the state and has a code of its own, of an account that isn't the person's.
TEST_F(Authorize, TakesNoAnswerFromAnotherUser) {
  if (!CanActAsOthers()) GTEST_SKIP() << "only root can act as two users";
  ordinary_ = true;
  Begin({"--consent", "auto"}, "echo \"$1\" > new; mv new opened; sleep 20");
  const std::string page = ConsentPage();
  const std::string shown = Opened();
  const std::string theirs = Visit(page), persons = Visit(page);
  {
    const ActingAs other(kOther);
    EXPECT_TRUE(ArgumentsShow(shown)) << "so it sees what the opener got";
    for (const char* const secret : {"state=", "code_challenge="}) {
      const std::size_t at = page.find(secret);
      EXPECT_FALSE(ArgumentsShow(page.substr(at, page.find('&', at) - at))) << secret;
    }
    for (int i = 0; i < 100; ++i) {
      for (const std::string& address : {shown, theirs}) {
        ASSERT_EQ(Visit(address), "no answer") << i;
      }
    }
  }
  const ActingAs person(kPerson);
  EXPECT_EQ(PlaceIn(RawAnswer(shown)), page);
  EXPECT_THAT(Visit(persons), HasSubstr("Quillbox is connected: "));
  EXPECT_EQ(dl_->Wait(), 0);
}

// Only the name goes to the standard output, whatever the opener says.
TEST_F(Authorize, OpensThePageWithTheDesktopsOpener) {
  variables_ = {"http_proxy=http://me:rosemary@proxy.invalid", "ALL_PROXY=http://proxy.invalid",
                "NO_PROXY=localhost"};
  Begin({"--consent", "auto"},
        "echo chatter; umask > mask; echo $http_proxy $ALL_PROXY > proxies\n"
        "echo \"$1\" > new; mv new opened; exec sleep 5");
  const std::string page = ConsentPage();
  const std::string shown = Opened();
  EXPECT_THAT(shown, testing::MatchesRegex("http://127.0.0.1:[0-9]+/[A-Za-z0-9_-]+"));
  EXPECT_EQ(PlaceIn(RawAnswer(shown)), page);
  EXPECT_THAT(Visit(shown), StartsWith("410"));
  EXPECT_THAT(Visit(Visit(page)), StartsWith("200"));
  EXPECT_EQ(dl_->Wait(), 0);
  EXPECT_EQ(tools_.Content("mask"), "0022\n");
  EXPECT_EQ(tools_.Content("proxies"), "http://proxy.invalid\n") << "a password isn't passed on";
}

}  // namespace
}  // namespace quillbox
