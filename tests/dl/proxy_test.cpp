// The proxy that the environment names is used, of both kinds, with and without a password.
#include <gmock/gmock.h>

#include "dl/support/demo_service.h"
#include "dl/support/listening_program.h"

namespace quillbox {
namespace {

using Command = std::vector<std::string>;

constexpr const char* kTinyproxy = QUILLBOX_TINYPROXY_PROGRAM;
constexpr const char* kMicrosocks = QUILLBOX_MICROSOCKS_PROGRAM;

struct ProxyCase {
  const char* name;
  const char* program;
  Command options;      // lines of tinyproxy's configuration, or microsocks's words
  const char* address;  // in front of the proxy's port
  const char* code;
};

const Command kLocked = {"BasicAuth someone secret"};
const Command kLockedSocks = {"-u", "someone", "-P", "secret"};

const ProxyCase kProxies[] = {
    {"http", kTinyproxy, {}, "http://127.0.0.1:", "0"},
    {"http, no scheme", kTinyproxy, {}, "127.0.0.1:", "0"},
    {"http with a password", kTinyproxy, kLocked, "http://someone:secret@127.0.0.1:", "0"},
    {"http, password missing", kTinyproxy, kLocked, "http://127.0.0.1:", "1"},
    {"http, password wrong", kTinyproxy, kLocked, "http://someone:other@127.0.0.1:", "1"},
    {"http, host refused", kTinyproxy, {"ConnectPort 1"}, "http://127.0.0.1:", "1"},
    {"socks, no name to look up", kMicrosocks, {}, "socks5://127.0.0.1:", "0"},
    {"socks, names looked up there", kMicrosocks, {}, "socks5h://127.0.0.1:", "0"},
    {"socks, password", kMicrosocks, kLockedSocks, "socks5h://someone:secret@127.0.0.1:", "0"},
    {"socks, password missing", kMicrosocks, kLockedSocks, "socks5h://127.0.0.1:", "1"},
    {"socks, password wrong", kMicrosocks, kLockedSocks, "socks5h://someone:other@127.0.0.1:", "1"},
};

void PrintTo(const ProxyCase& c, std::ostream* out) {
  *out << c.name;
}

Command CommandOf(const ProxyCase& c, const TemporaryFolder& folder, const std::string& port) {
  if (c.program == kMicrosocks) {
    Command command = {c.program, "-i", "127.0.0.1", "-p", port};
    command.insert(command.end(), c.options.begin(), c.options.end());
    return command;
  }
  std::string lines = "Port " + port + "\nListen 127.0.0.1\nTimeout 60\nLogLevel Connect\n";
  for (const std::string& line : c.options) lines += line + "\n";
  folder.Put("tinyproxy.conf", lines);
  return {c.program, "-d", "-c", folder.File("tinyproxy.conf")};
}

class Proxy : public testing::TestWithParam<ProxyCase> {};

TEST_P(Proxy, CarriesTheWholeExchangeOrGives1) {
  const ProxyCase& c = GetParam();
  if (*c.program == '\0') GTEST_SKIP() << "the proxy is not installed";
  const bool works = c.code == std::string("0");
  const DemoService service;
  const DlRun run;
  ListeningProgram proxy([&](const auto& port) { return CommandOf(c, run.Folder, port); });
  DlStart start = service.Signed();
  if (c.address == std::string("socks5://127.0.0.1:")) {  // some look "localhost" up as ::1
    start.Request.replace(start.Request.find("localhost"), 9, "127.0.0.1");
  }
  start.Environment = {"https_proxy=" + (c.address + proxy.Port())};
  EXPECT_EQ(run.CodeOf(start), c.code);
  EXPECT_EQ(run.Data().has_value(), works);
  const std::string log = proxy.EndAndRead();
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(kPassword)));
  if (works) {
    EXPECT_THAT(log, testing::HasSubstr(service.Host().substr(service.Host().find(':'))));
  }
}

INSTANTIATE_TEST_SUITE_P(OfBothKinds, Proxy, testing::ValuesIn(kProxies));

}  // namespace
}  // namespace quillbox
