// What goes out to the agent and to the browser: the proxy, and accounts that are opened signed in.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "retrieval/fetch_agent.h"
#include "retrieval/open_account.h"
#include "simulated/context_on_state.h"
#include "simulated/used_program.h"

namespace quillbox {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(FetchAgent, GetsTheProxyByItsEnvironment) {
  struct Case {
    const char *server, *port, *username, *password, *address;
  };
  const Case kCases[] = {
      {"", "8080", "u", "p", ""},
      {"proxy", "", "", "", "http://proxy"},
      {"proxy", "8080", "", "", "http://proxy:8080"},
      {"proxy", "8080", "a b", "p@:/", "http://a%20b:p%40%3A%2F@proxy:8080"},
      {"proxy", "", "\xFC", "", "http://%C3%BC:@proxy"},
      {"socks5://proxy", "1080", "u", "p", "socks5://u:p@proxy:1080"},
  };
  for (const Case& c : kCases) {
    std::vector<std::pair<std::string, std::string>> expected;
    if (*c.address != '\0') expected = {{"http_proxy", c.address}, {"https_proxy", c.address}};
    EXPECT_EQ(ProxyVariables(c.server, c.port, c.username, c.password), expected) << c.server;
  }
}

TEST(FetchAgent, TheProxyNeverStandsInTheText) {
  UsedProgram program;
  program.Set(kProxyServer, "proxy.test");
  program.Set(kProxyPort, "8080");
  program.Start();
  program.Host.Choose("RefreshNow");
  ASSERT_EQ(program.Host.Agents.Starts().size(), 1U);
  const AgentStart& start = program.Host.Agents.Starts()[0];
  EXPECT_EQ(start.Text.find("proxy"), std::string::npos);
  ASSERT_EQ(start.Environment.size(), 2U);
  EXPECT_EQ(start.Environment[1].second, "http://proxy.test:8080");
}

using OpenAccountTest = ContextOnState;

TEST_F(OpenAccountTest, OpensTheNamedOrThePrimaryAccount) {
  struct Case {
    const char *name, *primary;
    std::vector<std::string> opened;
  };
  const std::string one = SignInAddress("ann", "x", "h.test");
  const std::string two = SignInAddress("bob", "y", "h.test");
  const Case kCases[] = {{"one", "two", {one}},
                         {"", "two", {two}},
                         {"", "", {}},
                         {"", "gone", {}},
                         {"One", "two", {}},
                         {"two", "", {two}},
                         {"granted", "", {"https://h.test/"}}};
  state_.Accounts = {"one", "two", "two", "granted"};
  state_.Passwords.push_back("grant:ABCDEFGHIJ27");
  std::vector<std::string> all;
  for (const Case& c : kCases) {
    host_.Store.Put("AdSense", "PrimaryAccount", c.primary);
    OpenAccount(program_, c.name);
    all.insert(all.end(), c.opened.begin(), c.opened.end());
    EXPECT_THAT(host_.Opener.Opened(), ElementsAreArray(all)) << c.name << "/" << c.primary;
  }
  EXPECT_EQ(host_.Trace().size(), all.size()) << "and nothing else";
  host_.Effects.Clear();
  state_.Accounts.clear();
  OpenAccount(program_, "");
  EXPECT_THAT(host_.Trace(),
              ElementsAre("box You must complete the \"AdSense\" section of the Quillbox\r\n"
                          "Options before attempting to log into your AdSense account!",
                          "answer OK"));
}

}  // namespace
}  // namespace quillbox
