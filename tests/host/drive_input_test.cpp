// The user's input to the page on show, the virtual clock, the help key's route out of the
// process, and the shape of dump.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "tests/host/drive_fixture.h"
#include "tests/host/tab_double/double_module.h"

namespace {

using namespace tessaly::test::double_tab;

using tessaly::test::ControlOf;
using tessaly::test::DriveTest;
using tessaly::test::Events;
using tessaly::test::Json;
using tessaly::test::LinesWith;

// Most scripts start with these lines: they make a page and show it, so the later lines have a
// window and controls to act on.
constexpr char kShown[] = "create x.cfg\nshow\n";

// The hint title after each dump of it.
std::vector<std::string> Titles(const tessaly::test::DriveResult& result) {
  std::vector<std::string> titles;
  // Only lines that carry "text" and the hint title's id count, so the result holds one title per
  // dump of that control, in output order.
  for (const Json& line : LinesWith(result, "text"))
    if (line["id"] == kHintTitle) titles.push_back(line["text"]);
  return titles;
}

class DriveInput : public DriveTest {};

TEST_F(DriveInput, TheHintFollowsThePointerOnTheVirtualClock) {
  const auto result = Drive(std::string(kShown) +
                            "dump 1035\n"
                            // Due at exactly the end of a wait.
                            "hover 101\nwait 649\ndump 1035\nwait 1\ndump 1035\n"
                            // Staying on a control does not restart its delay.
                            "hover 130\nwait 600\nhover 130\nwait 49\ndump 1035\nwait 1\ndump 1035\n"
                            // Leaving a control within the delay shows only where the pointer went.
                            "hover 101\nwait 300\nhover 0\nwait 649\ndump 1035\nwait 1\ndump 1035\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The seven titles match the seven dumps, and they show a hint delay of 650 ms from the last
  // move onto a control. After 649 ms the old title stays; one more millisecond brings the new
  // one. In the second block, hovering 130 again after 600 ms does not restart the delay, since
  // 600 + 49 is still short and 600 + 49 + 1 shows "Open". In the third block, 101 is left after
  // 300 ms, so its "Keep" never shows and only hover 0's "Start" appears.
  EXPECT_EQ(Titles(result), (std::vector<std::string>{"Start", "Start", "Keep", "Keep", "Open", "Open", "Start"}));
}

TEST_F(DriveInput, ClicksChecksSelectionsAndTyping) {
  // The typed text is quoted in the script, holds escaped inner quotes and non-ASCII UTF-8 bytes,
  // and must come back unescaped and byte for byte.
  const auto result = Drive(std::string(kShown) +
                            "click 101\ndump 102\nclick 101\nclick 102\ndump 102\n"
                            "select 120 Blue\ndump 120\n"
                            "type 110 \"na\xc3\xafve \\\"quoted\\\"\"\ndump 110\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Click, select and type print nothing, so only the four dumps appear.
  ASSERT_EQ(result.lines.size(), 4u);
  // Keep starts checked, and the first click on 101 unchecks it, which disables Follow. The second
  // click rechecks Keep, and the click on 102 then checks the enabled Follow.
  EXPECT_EQ(result.lines[0]["enabled"], false) << "Follow waits for Keep";
  EXPECT_EQ(result.lines[1]["enabled"], true);
  EXPECT_EQ(result.lines[1]["check"], 1);
  // The selection is zero-based: "Blue" is the third of Red, Green, Blue.
  EXPECT_EQ(result.lines[2]["selection"], 2);
  EXPECT_EQ(result.lines[2]["text"], "Blue");
  EXPECT_EQ(result.lines[3]["text"], "na\xc3\xafve \"quoted\"");
}

TEST_F(DriveInput, MessageBoxesAreAnsweredAtOnce) {
  // Each click on 131 raises a message box that the driver answers itself, printing one event per
  // box, so two clicks give exactly two equal lines.
  const auto result = Drive(std::string(kShown) + "click 131\nclick 131\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const Json box = Json::parse("{\"event\":\"messagebox\",\"text\":\"Caf\xc3\xa9 warning\",\"help\":9511}");
  EXPECT_EQ(result.lines, (std::vector<Json>{box, box}));
}

TEST_F(DriveInput, DumpShowsEveryControlOfTheActiveWindow) {
  // "dump" with no id gives the whole active window with its controls. "dump 0" gives the page
  // window itself, reported with id 0.
  const auto result = Drive(std::string(kShown) + "dump\ndump 0\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  ASSERT_EQ(result.lines.size(), 2u);
  const Json& dump = result.lines[0];
  EXPECT_EQ(dump["window"], 9149);
  std::vector<int> ids;
  for (const Json& control : dump["controls"]) ids.push_back(control["id"]);
  EXPECT_EQ(ids, (std::vector<int>{kKeep, kFollow, kMayLeave, kName, kCreation, kColour, kOpen, kWarn, kPicture, kDone,
                                   kHintTitle, kHintText}))
      << "template order";

  const Json keep = ControlOf(dump, kKeep);
  std::vector<std::string> keys;
  for (const auto& [key, value] : keep.items()) keys.push_back(key);
  EXPECT_EQ(keep["class"], "Button");
  EXPECT_EQ(keep["text"], "&Keep");
  EXPECT_EQ(keep["enabled"], true);
  EXPECT_EQ(keep["visible"], true);
  EXPECT_EQ(keep["check"], 1);
  // Only the low four bits of the style are compared.
  EXPECT_EQ(keep["style"].get<unsigned>() & 0xF, 3u);
  EXPECT_EQ(keep["font"], Json::parse(R"({"face":"MS Sans Serif","height":-11,"weight":400,"charset":0})"));
  // Keys appear only where they apply: "readonly" on edit boxes, "items" on lists, and no "check"
  // on the colour list.
  EXPECT_FALSE(keep.contains("readonly"));
  EXPECT_FALSE(keep.contains("items"));

  EXPECT_EQ(ControlOf(dump, kCreation)["readonly"], true);
  EXPECT_EQ(ControlOf(dump, kName)["readonly"], false);
  const Json colour = ControlOf(dump, kColour);
  EXPECT_EQ(colour["items"], Json::parse(R"(["Red","Green","Blue"])"));
  EXPECT_EQ(colour["selection"], 1);
  EXPECT_FALSE(colour.contains("check"));
  // 40 x 16 dialog units at 210, 46 in the classic dialog font's 6 x 13 base units, rounded.
  EXPECT_EQ(ControlOf(dump, kPicture)["rect"], Json::parse(R"({"left":315,"top":75,"right":375,"bottom":101})"));

  const Json& page = result.lines[1];
  EXPECT_EQ(page["id"], 0);
  // "#32770" is the standard dialog window class, so the page shows as an ordinary dialog.
  EXPECT_EQ(page["class"], "#32770");
  EXPECT_EQ(page["text"], "Double Tab");
  EXPECT_EQ(page["rect"]["left"], 0);
}

// The help key on the page goes out of the process, by the routes the library's edition takes,
// from where --exe-path says the host lies.
class DriveHelpRoute : public DriveTest {
 protected:
  // Only the folders are made. No host file is written at install/bin/tessaly-host, because
  // --exe-path is used only to find where the help lies.
  void SetUp() override {
    ASSERT_EQ(::mkdir(File("install").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(File("install/bin").c_str(), 0755), 0);
  }
  std::string Host() const { return File("install/bin/tessaly-host"); }
  std::string Viewer() const { return File("install/bin/TrevalonHelp"); }
};

TEST_F(DriveHelpRoute, HelpKeyOnThePageStartsTheViewerBesideTheHost) {
  // The first pass runs without the viewer, and the second with an executable script that exits 0.
  // Between them, only "started" and the last debug line are expected to differ.
  for (const bool present : {false, true}) {
    if (present) {
      tessaly::test::WriteFile(Viewer(), "#!/bin/sh\nexit 0\n");
      ASSERT_EQ(::chmod(Viewer().c_str(), 0755), 0);
    }
    const auto result = Drive(std::string(kShown) + "key F1\n", {"--exe-path", Host()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The edition is fixed at compile time. The earlier edition asks for help in a file beside the
    // host, and its data is the page's id plus 0x20000, that is 9149 + 131072 = 140221. It starts
    // no process.
    if constexpr (tessaly::kEdition == tessaly::Edition::Earlier) {
      const auto calls = Events(result, "htmlhelp");
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0]["file"], File("install/bin/QUILLET.CHM"));
      EXPECT_EQ(calls[0]["command"], 15);
      EXPECT_EQ(calls[0]["data"], 9149 + 0x20000);
      EXPECT_TRUE(Events(result, "spawn").empty());
    } else {
      // The later edition runs the viewer by its bare name. Its argument is a quoted file URL
      // under install/help/WebHelp, which carries the same topic id, and the process runs in the
      // host's folder.
      const std::string commandLine = "TrevalonHelp \"file://" + File("install") +
                                      "/help/WebHelp/Old_CSH_Invoker.htm?topicId=" + std::to_string(9149 + 0x20000) +
                                      "\"";
      const auto spawns = Events(result, "spawn");
      ASSERT_EQ(spawns.size(), 1u);
      EXPECT_EQ(spawns[0], Json({{"event", "spawn"},
                                 {"program", Viewer()},
                                 {"cmdline", commandLine},
                                 {"cwd", File("install/bin")},
                                 {"started", present}}));
      std::vector<std::string> debug;
      for (const Json& line : Events(result, "debug")) debug.push_back(line["text"]);
      std::vector<std::string> expected{commandLine, "working dir : " + File("install/bin")};
      // When the viewer is missing, the spawn reports started false and one more debug line
      // follows.
      if (!present) expected.push_back("command failed");
      EXPECT_EQ(debug, expected);
    }
  }
}

// The test moves into a folder and back.
class CurrentFolder {
 public:
  // get_current_dir_name returns a malloc'd buffer, which the destructor frees after changing
  // back. Copying is deleted so that buffer is freed only once.
  explicit CurrentFolder(const std::string& folder) : m_previous(::get_current_dir_name()) {
    EXPECT_EQ(::chdir(folder.c_str()), 0);
  }
  ~CurrentFolder() {
    EXPECT_EQ(::chdir(m_previous), 0);
    ::free(m_previous);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  char* m_previous;
};

// The earlier edition passes the relative help file on unchanged. The later one expects the viewer
// and its folder as absolute paths, resolved from the current folder.
TEST_F(DriveHelpRoute, ARelativeExePathIsTakenAsGiven) {
  // `inside` lives to the end of the test, so Drive starts the host from the temporary folder.
  const CurrentFolder inside(Dir().Path());
  const auto result = Drive(std::string(kShown) + "key F1\n", {"--exe-path", "install/bin/tessaly-host"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  if constexpr (tessaly::kEdition == tessaly::Edition::Earlier) {
    const auto calls = Events(result, "htmlhelp");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["file"], "install/bin/QUILLET.CHM");
  } else {
    const auto spawns = Events(result, "spawn");
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0]["program"], Viewer()) << "from the current folder";
    EXPECT_EQ(spawns[0]["cwd"], File("install/bin"));
  }
}

}  // namespace
