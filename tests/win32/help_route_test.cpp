// F1 on Windows end to end: the program that starts, its command line and working folder, the
// help library beside the host (and never one in the current folder), and the browser of the
// real HKEY_CLASSES_ROOT key.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "help/help_launcher.h"
#include "platform/context/layer_context.h"
#include "platform/debug/debug_output.h"
#include "platform/path/path.h"
#include "platform/process/module_path.h"
#include "platform/registry/registry.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "win32/kernel32.h"

namespace {

using tessaly::test::Exists;
using tessaly::test::ReadFile;
using tessaly::test::ScopedEnv;
using tessaly::test::TempDir;

// The three lines the recording program writes: its command line, its own path and its working
// folder.
struct Run {
  std::string commandLine;
  std::string program;
  std::string folder;
};

// What the recording program wrote, once it has; nothing after 20 seconds.
std::optional<Run> WaitForRun(const std::string& record) {
  // Polls every 50 ms, at most 400 times.
  for (int i = 0; i < 400 && !Exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The file can exist before all three lines are in it. For "c\np\nf\n", the newlines sit at 1, 3
  // and 5, giving "c", "p" and "f".
  const std::string text = ReadFile(record);
  const std::size_t first = text.find('\n');
  const std::size_t second = text.find('\n', first + 1);
  const std::size_t third = text.find('\n', second + 1);
  // With fewer than three newlines the run counts as not recorded. A missing first newline makes
  // first + 1 wrap to 0, and every later search also finds nothing.
  if (third == std::string::npos) return std::nullopt;
  return Run{text.substr(0, first), text.substr(first + 1, second - first - 1),
             text.substr(second + 1, third - second - 1)};
}

class WindowsHelpRoute : public ::testing::Test {
 protected:
  // Copies the recording program in as both the help viewer beside the host and the browser. It
  // also makes the host appear to run from bin and moves the current folder to "current", where a
  // planted library must never load.
  void SetUp() override {
    std::filesystem::create_directories(m_bin);
    std::filesystem::create_directories(m_dir / "web");
    std::filesystem::create_directories(m_dir / "current");
    // copy_file throws if the target exists; each fixture has a fresh TempDir, so it does not.
    std::filesystem::copy_file(TESSALY_RECORDING_PROGRAM, m_bin + "\\TrevalonHelp.exe");
    std::filesystem::copy_file(TESSALY_RECORDING_PROGRAM, m_browser);
    platform::process::SetExecutablePath(m_bin + "\\host.exe");
    // Saved so TearDown can restore it.
    GetCurrentDirectoryA(MAX_PATH, m_previousFolder);
    SetCurrentDirectoryA((m_dir / "current").c_str());
  }
  void TearDown() override {
    // Restored before the members go, so the TempDir is no longer this process's current folder
    // when it is removed.
    SetCurrentDirectoryA(m_previousFolder);
    platform::ResetLayerContext();
  }

  // Copies the help library double of the given kind into `folder`.
  void PlaceHelpLibrary(const std::string& kind, const std::string& folder) const {
    std::filesystem::copy_file(std::string(TESSALY_HELP_DOUBLES) + "/" + kind + "/ZoZozuVodo.dll",
                               folder + "\\ZoZozuVodo.dll");
  }

  std::string PageUrl(const std::string& page) const { return platform::path::FileUrlOf(m_installation) + page; }

  // Declared first: members are initialised in declaration order, and the paths below are built
  // from it.
  TempDir m_dir;
  const std::string m_installation = m_dir / "app";
  const std::string m_bin = m_dir / "app/bin";
  const std::string m_browser = m_dir / "web/browser.exe";
  const std::string m_record = m_dir / "record";
  const std::string m_libraryRecord = m_dir / "library-calls";
  const std::string m_marker = m_dir / "planted-was-loaded";
  // Each ScopedEnv is initialised after the string it reads, and each restores its variable when
  // the fixture goes.
  ScopedEnv m_recordVariable{"TESSALY_TEST_RECORD", m_record.c_str()};
  ScopedEnv m_libraryRecordVariable{"TESSALY_TEST_HELP_LIBRARY_RECORD", m_libraryRecord.c_str()};
  ScopedEnv m_markerVariable{"TESSALY_TEST_PLANTED_MARKER", m_marker.c_str()};
  char m_previousFolder[MAX_PATH] = {};
};

TEST_F(WindowsHelpRoute, F1StartsTheViewerBesideTheHostOnItsPage) {
  // The topic id reappears in the page URL's query.
  tessaly::LaunchHelp(131221);
  const auto run = WaitForRun(m_record);
  ASSERT_TRUE(run);
  const std::string url = PageUrl("/help/WebHelp/Old_CSH_Invoker.htm?topicId=131221");
  // A drive path gives a file URL with three slashes before the drive letter.
  EXPECT_EQ(url.rfind("file:///C:/", 0), 0u) << url;
  // The viewer gets its bare name, then the URL in quotes.
  EXPECT_EQ(run->commandLine, "TrevalonHelp.exe \"" + url + "\"");
  // Checked with equivalent, since the recorded path may be spelled differently from m_bin.
  EXPECT_TRUE(std::filesystem::equivalent(run->program, m_bin + "\\TrevalonHelp.exe")) << run->program;
  EXPECT_TRUE(std::filesystem::equivalent(run->folder, m_bin)) << run->folder;
}

// With TESSALY_DEBUG set, what the help route says on the debugger output also goes to
// standard error.
TEST_F(WindowsHelpRoute, DebugOutputGoesToStandardErrorWhenAskedFor) {
  const std::string errors = m_dir / "stderr";
  // The handle is not inheritable.
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), nullptr, FALSE};
  const HANDLE file = CreateFileA(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &attributes, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const HANDLE previous = GetStdHandle(STD_ERROR_HANDLE);
  // Standard error goes to the file only for the launch and is restored afterwards.
  SetStdHandle(STD_ERROR_HANDLE, file);
  {
    ScopedEnv debug("TESSALY_DEBUG", "1");
    platform::debug::ListenToDebugOutput();
    tessaly::LaunchHelp(131221);
  }
  SetStdHandle(STD_ERROR_HANDLE, previous);
  CloseHandle(file);
  ASSERT_TRUE(WaitForRun(m_record));
  const std::string url = PageUrl("/help/WebHelp/Old_CSH_Invoker.htm?topicId=131221");
  // Expects exactly two lines: the command line, then "working dir : " with the bin folder.
  EXPECT_EQ(ReadFile(errors), "TrevalonHelp.exe \"" + url + "\"\nworking dir : " + m_bin + "\n");
}

TEST_F(WindowsHelpRoute, HelpLibraryBesideTheHostIsAskedFirst) {
  PlaceHelpLibrary("answering", m_bin);
  tessaly::LaunchHelp(131221);
  // The library's record must show the call for topic 131221 and its answer 0.
  EXPECT_NE(ReadFile(m_libraryRecord).find("|131221|0"), std::string::npos) << ReadFile(m_libraryRecord);
  // It answered 0: it showed nothing, so the viewer does.
  ASSERT_TRUE(WaitForRun(m_record));
}

TEST_F(WindowsHelpRoute, LibraryInTheCurrentFolderIsNeverLoaded) {
  // The planted library sits in the current folder, not beside the host.
  PlaceHelpLibrary("planted", m_dir / "current");
  tessaly::LaunchHelp(131221);
  ASSERT_TRUE(WaitForRun(m_record));
  // Neither the marker nor any recorded call may appear.
  EXPECT_FALSE(Exists(m_marker));
  EXPECT_EQ(ReadFile(m_libraryRecord), "");
  // The same library beside the host is loaded, and leaves its marker.
  PlaceHelpLibrary("planted", m_bin);
  // The same launch must now load the library beside the host.
  tessaly::LaunchHelp(131221);
  EXPECT_TRUE(Exists(m_marker));
}

TEST_F(WindowsHelpRoute, AnchoredPageOpensInTheBrowserOfTheHtmlFileCommand) {
  // Points the machine's real htmlfile open command at the recording browser; "%1" takes the page
  // URL.
  ASSERT_FALSE(platform::registry::SetValue("HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command", "",
                                            "\"" + m_browser + "\" -osint -url \"%1\""));
  // This topic's page has an anchor, so it goes to the browser instead of the viewer.
  tessaly::LaunchHelp(185000);
  const auto run = WaitForRun(m_record);
  ASSERT_TRUE(run);
  // The recorded command line is a leading space and then the quoted URL with its "#185000"
  // anchor.
  EXPECT_EQ(run->commandLine, " \"" + PageUrl("/help/Portiva/Default_CSH.htm#185000") + "\"");
  EXPECT_TRUE(std::filesystem::equivalent(run->program, m_browser)) << run->program;
  // The browser still starts in the host's bin folder.
  EXPECT_TRUE(std::filesystem::equivalent(run->folder, m_bin)) << run->folder;
}

}  // namespace
