// The dialog manager's keyboard on the library's tab and its dialogs, through the drive
// protocol: where the focus starts and goes on Tab, the arrow keys in a group of radio
// buttons, mnemonics, Space, Return and Escape, and the focus coming back when a dialog closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/messages.h"
#include "resources/resource_ids.h"
#include "tests/host/drive_fixture.h"

namespace {

using tessaly::test::ControlOf;
using tessaly::test::DriveResult;
using tessaly::test::DriveTest;
using tessaly::test::Events;
using tessaly::test::Json;
using tessaly::test::LinesWith;
using namespace tessaly::res;

class Keyboard : public DriveTest {
 protected:
  DriveResult DriveTab(const std::string& script) {
    return DriveLibrary("create \"" + File("k.cfg") + "\" \"\" HTTP\nshow\n" + script);
  }
};

// The focus after each whole dump.
std::vector<int> Focuses(const DriveResult& result) {
  std::vector<int> focuses;
  for (const Json& dump : LinesWith(result, "focus")) focuses.push_back(dump["focus"]);
  return focuses;
}

std::vector<int> ModalResults(const DriveResult& result) {
  std::vector<int> results;
  for (const Json& end : Events(result, "modal-end")) results.push_back(end["result"]);
  return results;
}

// Steps `count` times with the key, dumping after each.
std::string Steps(const std::string& key, int count) {
  std::string script;
  for (int step = 0; step < count; ++step) script += "key " + key + "\ndump\n";
  return script;
}

TEST_F(Keyboard, TabGoesThroughThePagesStopsInTemplateOrderAndWraps) {
  const DriveResult result = DriveTab("dump\n" + Steps("tab", 7) + Steps("tab shift", 2));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Advanced is disabled while the HTML pages are not cached; labels and the hint take no stop.
  EXPECT_EQ(Focuses(result),
            (std::vector<int>{IDC_CHANGE_USER_AGENT, IDC_SIMULATE_CACHE, IDC_CACHE_HTML_PAGES, IDC_CHECK_NEWER_PAGES,
                              IDC_SEARCH_FOR_IMAGES, IDC_RESET_CONTEXT, IDC_CLEAR_CACHE, IDC_CHANGE_USER_AGENT,
                              IDC_CLEAR_CACHE, IDC_RESET_CONTEXT}));
}

TEST_F(Keyboard, SpaceAndMnemonicsClickTheButtonsOfThePage) {
  // A bare letter is a mnemonic while the focus is on a button.
  const DriveResult result = DriveTab("key tab\nkey space\ndump\nkey d\ndump\nkey alt n\ndump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<Json> dumps = LinesWith(result, "focus");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["focus"], IDC_SIMULATE_CACHE);
  EXPECT_EQ(ControlOf(dumps[0], IDC_SIMULATE_CACHE)["check"], 0) << "Space unchecked the box with the focus";
  EXPECT_EQ(dumps[1]["focus"], IDC_SEARCH_FOR_IMAGES);
  EXPECT_EQ(ControlOf(dumps[1], IDC_SEARCH_FOR_IMAGES)["check"], 0);
  EXPECT_EQ(dumps[2]["focus"], IDC_RESET_CONTEXT);
  EXPECT_NE(ControlOf(dumps[2], IDC_RESET_CONTEXT)["check"], ControlOf(dumps[1], IDC_RESET_CONTEXT)["check"]);
}

TEST_F(Keyboard, TheUserAgentDialogByKeyboardAlone) {
  const DriveResult result = DriveTab(
      // A new file composes no User-Agent: the custom one is checked, its text the first stop.
      "key space\ndump\n"
      // Up checks the other radio button of the group, which enables the lists.
      "key up\ndump\n" +
      Steps("tab", 5) + "key tab shift\nkey tab shift\nkey tab shift\nkey tab shift\nkey tab shift\ndump\n" +
      "key down\ndump\n"
      // A radio button's mnemonic checks it; a label's gives the focus to its list.
      "key alt b\ndump\nkey alt t\ndump\n"
      "key escape\ndump\n"
      "key alt c\nkey return\ndump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Focuses(result),
            (std::vector<int>{IDC_USE_CUSTOM, IDC_USE_BROWSER, IDC_BROWSER_TYPE, IDC_BROWSER_VERSION,
                              IDC_BROWSER_PLATFORM, IDC_BROWSER_LANGUAGE, IDOK, IDC_USE_BROWSER, IDC_USE_CUSTOM,
                              IDC_USE_BROWSER, IDC_BROWSER_TYPE, IDC_CHANGE_USER_AGENT, IDC_CHANGE_USER_AGENT}))
      << "the radio group is one stop, entered at its checked button; the focus returns to Change...";
  const std::vector<Json> dumps = LinesWith(result, "focus");
  ASSERT_EQ(dumps.size(), 13u);
  for (const std::size_t at : {0u, 8u}) {
    EXPECT_EQ(ControlOf(dumps[at], IDC_USE_CUSTOM)["check"], 1) << at;
    EXPECT_EQ(ControlOf(dumps[at], IDC_CUSTOM_USER_AGENT)["enabled"], true) << at;
  }
  for (const std::size_t at : {1u, 9u}) {
    EXPECT_EQ(ControlOf(dumps[at], IDC_USE_BROWSER)["check"], 1) << at;
    EXPECT_EQ(ControlOf(dumps[at], IDC_USE_CUSTOM)["check"], 0) << at;
    EXPECT_EQ(ControlOf(dumps[at], IDC_CUSTOM_USER_AGENT)["enabled"], false) << at;
  }
  // Escape is Cancel, Return OK (the dialog's default button).
  EXPECT_EQ(ModalResults(result), (std::vector<int>{IDCANCEL, IDOK}));
}

TEST_F(Keyboard, TheContentTypesDialogHasNoHiddenStop) {
  const DriveResult result = DriveTab("key alt e\nkey alt v\nkey space\ndump\n" + Steps("tab", 6) + "key return\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Events(result, "modal-begin").size(), 1u) << "Alt+V pressed Advanced...";
  // Space put the list in use; Return on a check box presses the default button.
  EXPECT_EQ(Focuses(result), (std::vector<int>{IDC_SPECIFY_TYPES, IDOK, IDCANCEL, IDC_CONTENT_TYPE_LIST,
                                               IDC_USE_DEFAULTS, IDC_RESTORE_LIST, IDC_SPECIFY_TYPES}));
  EXPECT_EQ(ModalResults(result), (std::vector<int>{IDOK}));
}

TEST_F(Keyboard, UnknownKeysAreRefused) {
  const DriveResult result = DriveTab("key delete\nkey alt\nkey tab sideways\n");
  EXPECT_EQ(result.exitCode, 1);
  ASSERT_EQ(LinesWith(result, "error").size(), 3u);
}

}  // namespace
