// The help viewer on the pages of this build tree: each help id's command line, as the
// launcher forms it, must reach the page written for it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "help/help_command.h"
#include "platform/process/command_line.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

// Declared so that `RunViewer` can pass the test's own environment to the child.
extern char** environ;

namespace {

using tessaly::test::ReadFile;
using tessaly::test::TempDir;

// `exitCode` stays -1 when the spawn fails or the child does not exit normally.
struct Printed {
  int exitCode = -1;
  std::string output;
};

// Runs the viewer with `arguments`, its output collected.
Printed RunViewer(const std::vector<std::string>& arguments) {
  // A fresh temporary folder per run holds the viewer's standard output; `argv[0]` is the viewer's
  // own path.
  TempDir dir;
  const std::string output = dir / "out";
  std::vector<std::string> items{TESSALY_HELP_VIEWER};
  items.insert(items.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // `argv` points into `items`' buffers, so `items` must not change until the spawn is done.
  for (std::string& item : items) argv.push_back(item.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File descriptor 1 is reopened onto the output file, truncated on each run.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  Printed printed;
  if (posix_spawn(&pid, TESSALY_HELP_VIEWER, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, not its status bits.
    printed.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // The output is read even when the spawn failed.
  printed.output = ReadFile(output);
  return printed;
}

// The URL that the launcher's command line for `helpId` hands its program.
std::string UrlFor(int helpId, const std::string& installation) {
  // The host is placed at <installation>/bin/host and the browser is "/usr/bin/web"; only a
  // command of exactly program plus one argument yields a URL, and anything else gives an empty
  // string.
  const auto command = tessaly::HelpCommandFor(helpId, installation + "/bin/host", "/usr/bin/web");
  if (!command) return {};
  const auto arguments = platform::process::ArgumentVector(command->program, command->commandLine);
  return arguments.size() == 2 ? arguments[1] : std::string();
}

struct PageCase {
  const char* name;
  int helpId;
  const char* title;
  // Null when the page is not opened at an anchor; otherwise the text after "anchor=" in the dump.
  const char* anchorLine;  // for the pages opened at an anchor
  const char* mentions;    // a text the page must hold
};

class HelpViewerPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(HelpViewerPage, ShowsThePageWrittenForTheId) {
  const PageCase& c = GetParam();
  // Every expectation prints the whole dump on failure.
  const Printed printed = RunViewer({"--dump", UrlFor(c.helpId, TESSALY_BINARY_DIR)});
  ASSERT_EQ(printed.exitCode, 0) << printed.output;
  EXPECT_NE(printed.output.find(std::string("title=") + c.title + "\n"), std::string::npos) << printed.output;
  if (c.anchorLine) {
    EXPECT_NE(printed.output.find(std::string("anchor=") + c.anchorLine + "\n"), std::string::npos) << printed.output;
  }
  EXPECT_NE(printed.output.find(c.mentions), std::string::npos) << printed.output;
}

// clang-format off
const PageCase kPageCases[] = {
    {"BrowserEmulationTab", 131221, "Browser Emulation tab", nullptr, "Instructs the Emulant to simulate a browser with a cache."},
    {"BrowserEmulationTabStoring", 131221, "Browser Emulation tab", nullptr, "store their own settings when you press OK in the dialog; Cancel on the run-time settings does not undo them"},
    {"UserAgentDialogByTemplate", 131222, "User-Agent dialog", nullptr, "Use custom browser"},
    {"UserAgentAndContentTypesDialogs", 131223, "User-Agent and Content types dialogs", nullptr, "Restore List"},
    {"WebHelpStartPage", 0, "Browser Emulation help", nullptr, "The User-Agent dialog"},
    {"UnknownTopicShowsTheContents", 4711, "Browser Emulation help", nullptr, "choose a topic"},
    {"PortivaStartPage", -1, "Portiva help", nullptr, "Browser emulation"},
    {"PortivaFirstTopic", 180000, "Portiva help topics", "180000 found", "Run-time settings"},
    {"PortivaBrowserEmulation", 185000, "Portiva help topics", "185000 found", "Browser emulation"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Help, HelpViewerPage, ::testing::ValuesIn(kPageCases), tessaly::test::CaseName{});

// Folders with blanks, "#" and "%" reach the viewer encoded and are decoded back.
TEST(HelpViewer, FindsThePagesBelowAnOddlyNamedFolder) {
  TempDir dir;
  // The folder name holds a blank, "#" and "%"; the built WebHelp tree is copied below it.
  const std::string installation = dir / "my help #1 %";
  std::filesystem::create_directories(installation + "/help/WebHelp");
  std::filesystem::copy(std::string(TESSALY_BINARY_DIR) + "/help/WebHelp", installation + "/help/WebHelp",
                        std::filesystem::copy_options::recursive);
  const std::string url = UrlFor(131221, installation);
  // The blank must arrive encoded, so the URL holds no space at all.
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
  const Printed printed = RunViewer({"--print-title", url});
  EXPECT_EQ(printed.exitCode, 0);
  EXPECT_EQ(printed.output, "Browser Emulation tab\n");
}

TEST(HelpViewer, EveryLinkOfTheStartPagesHasItsAnchor) {
  const std::string portiva = std::string(TESSALY_BINARY_DIR) + "/help/Portiva/Default_CSH.htm";
  // Each anchor of the Portiva start page must be reported as "<id> found".
  for (const char* anchor : {"180000", "185000", "185001", "185002"}) {
    const Printed printed = RunViewer({"--dump", "file://" + portiva + "#" + anchor});
    EXPECT_NE(printed.output.find(std::string("anchor=") + anchor + " found\n"), std::string::npos) << anchor;
  }
}

// A viewer started in the background on `url`, with its own runtime folder and error output
// and the trace of the pages it shows; ended with the test.
class RunningViewer {
 public:
  // `dir` is held by reference and must outlive the viewer; the first viewer's errors go to
  // first.err.
  RunningViewer(const TempDir& dir, const std::string& url) : m_dir(dir) { m_pid = Start(url, "first.err"); }
  ~RunningViewer() {
    // Nothing is killed or waited for when the spawn failed.
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
  }
  // A copy would signal and reap the same process twice.
  RunningViewer(const RunningViewer&) = delete;
  RunningViewer& operator=(const RunningViewer&) = delete;

  // Starts another viewer in the same environment and waits for it; its exit code.
  int RunAnother(const std::string& url) {
    const pid_t pid = Start(url, "second.err");
    int status = 0;
    // -1 when the spawn fails or the wait does not return this child.
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Waits (a few seconds at most) until the trace holds the line.
  bool Shown(const std::string& url) const {
    // 100 polls, 50 ms apart, give about five seconds; the whole trace is read again on each poll.
    for (int wait = 0; wait < 100; ++wait) {
      if (ReadFile(m_dir / "trace").find("shown " + url + "\n") != std::string::npos) return true;
      ::usleep(50 * 1000);
    }
    return false;
  }

 private:
  pid_t Start(const std::string& url, const char* errors) {
    // The environment is built here rather than inherited, so both viewers started through `Start`
    // get identical variables: offscreen Qt, the runtime folder, the trace file and a home in the
    // temporary folder.
    std::vector<std::string> environment{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + (m_dir / "runtime"),
                                         "TREVALON_HELP_TRACE=" + (m_dir / "trace"), "HOME=" + m_dir.Path()};
    std::vector<char*> envp;
    for (std::string& item : environment) envp.push_back(item.data());
    envp.push_back(nullptr);
    std::vector<std::string> items{TESSALY_HELP_VIEWER, url};
    std::vector<char*> argv;
    for (std::string& item : items) argv.push_back(item.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errorFile = m_dir / errors;
    // Standard error (descriptor 2) goes to the named file.
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // A failed spawn gives -1, which the destructor and `RunAnother` check for.
    if (posix_spawn(&pid, TESSALY_HELP_VIEWER, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  const TempDir& m_dir;
  pid_t m_pid = -1;
};

// A second help request shows its page in the viewer that runs, and nothing of Qt's own
// chatter reaches the error output of the program that started them.
TEST(HelpViewer, OneViewerShowsEveryTopicAndKeepsItsWarnings) {
  TempDir dir;
  std::filesystem::create_directories(dir / "runtime");
  // The runtime folder gets owner-only permissions, since Qt warns about other permissions and
  // both error files must stay empty.
  std::filesystem::permissions(dir / "runtime", std::filesystem::perms::owner_all);
  const std::string first = UrlFor(131221, TESSALY_BINARY_DIR);
  const std::string second = UrlFor(131223, TESSALY_BINARY_DIR);
  RunningViewer viewer(dir, first);
  // The first page must be shown before the second request starts.
  ASSERT_TRUE(viewer.Shown(first));
  EXPECT_EQ(viewer.RunAnother(second), 0);
  EXPECT_TRUE(viewer.Shown(second)) << ReadFile(dir / "trace");
  // The first "shown <second>" line must also be the last "shown " line: the second page shows
  // once, with nothing after it.
  EXPECT_EQ(ReadFile(dir / "trace").find("shown " + second), ReadFile(dir / "trace").rfind("shown ")) << "once";
  EXPECT_EQ(ReadFile(dir / "first.err"), "");
  EXPECT_EQ(ReadFile(dir / "second.err"), "");
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
};

class HelpViewerRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Only the exit code is checked: 1 for a page that does not exist, 2 for a URL that is not a file,
// none at all, or two.
TEST_P(HelpViewerRefusal, SaysWhyAndExits) { EXPECT_EQ(RunViewer(GetParam().arguments).exitCode, GetParam().exitCode); }

const RefusalCase kRefusalCases[] = {
    {"MissingPage", {"--print-title", "file:///nonexistent/help/WebHelp/Old_CSH_Invoker.htm?topicId=131221"}, 1},
    {"NotAFileUrl", {"--print-title", "http://example.invalid/help.htm"}, 2},
    {"NoUrl", {"--print-title"}, 2},
    {"TwoUrls", {"--print-title", "file:///a.htm", "file:///b.htm"}, 2},
};
INSTANTIATE_TEST_SUITE_P(Help, HelpViewerRefusal, ::testing::ValuesIn(kRefusalCases), tessaly::test::CaseName{});

}  // namespace
