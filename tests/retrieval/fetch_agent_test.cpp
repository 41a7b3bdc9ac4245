// The proxy that the agent is handed.
#include "retrieval/fetch_agent.h"

#include <gtest/gtest.h>

#include "simulated/used_program.h"

namespace quillbox {
namespace {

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

}  // namespace
}  // namespace quillbox
