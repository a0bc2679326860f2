// The Browser Emulation tab as the host drives it, through the library loaded by name: what
// it loads into its check boxes, how availability follows the boxes, what it stores, its
// defaults, its summary rows, its hints and its help key.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "pages/summary_item.h"
#include "platform/profile/profile.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/pages/page_fixture.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/case_name.h"

namespace {

using namespace tessaly::res;

using tessaly::test::HoverCase;
using tessaly::test::PageTest;
using tessaly::test::ReadFile;
using tessaly::test::Tessaly;

constexpr bool kEarlier = tessaly::kEdition == tessaly::Edition::Earlier;
const std::string kStartHint = "Hint: / Move the mouse over any item to see its description.";
const char* const kComposedDefault = kEarlier ? "Mozilla/4.0 (compatible; MSIE 6.0; Windows)"
                                              : "Mozilla/4.0 (compatible; MSIE 6.0; Windows; English (United States))";

// The six boxes with their keys, in the order the tab stores them.
const std::vector<std::pair<int, const char*>> kStoredBoxes = {
    {IDC_SIMULATE_CACHE, "SimulateCache"},    {IDC_SEARCH_FOR_IMAGES, "SearchForImages"},
    {IDC_RESET_CONTEXT, "ResetContext"},      {IDC_CHECK_NEWER_PAGES, "CacheAlwaysCheckForNewerPages"},
    {IDC_CACHE_HTML_PAGES, "CacheHtmlPages"}, {IDC_CLEAR_CACHE, "ClearCacheForSimulateNewUser"}};

// Fixture for the tab's tests; each helper below turns the tab's state into one map, so that a
// single EXPECT_EQ compares a whole state and a failure prints every entry that differs.
class BrowserEmuPage : public PageTest {
 protected:
  // Reads the check state of each of the six stored boxes, keyed by control id; 1 is checked, 0
  // unchecked, and 2 is the state ClearControls leaves behind.
  std::map<int, int> Checks() const {
    std::map<int, int> checks;
    for (const auto& [id, key] : kStoredBoxes) checks[id] = Check(id);
    return checks;
  }
  // Covers only the four controls whose availability follows other boxes; IDC_ADVANCED is not
  // stored, but its availability is checked together with the three stored dependants.
  std::map<int, bool> Enablement() const {
    std::map<int, bool> enabled;
    for (int id : {IDC_CACHE_HTML_PAGES, IDC_CHECK_NEWER_PAGES, IDC_ADVANCED, IDC_CLEAR_CACHE})
      enabled[id] = Enabled(id);
    return enabled;
  }
  // Reads each of the six keys back from the settings file through Stored, keyed by name, so a
  // test can compare what SaveSettings wrote in one step.
  std::map<std::string, std::string> StoredOptions() const {
    std::map<std::string, std::string> stored;
    for (const auto& [id, key] : kStoredBoxes) stored[key] = Stored(key);
    return stored;
  }
};

// With no settings file at all, the boxes take their defaults and the User-Agent box shows the
// composed default.
TEST_F(BrowserEmuPage, OpensOnAnEmptyFileWithTheDefaultsTheComposedUserAgentAndTheStartHint) {
  Open();
  // Four boxes start checked; "Cache URLs" and "Check newer" start unchecked.
  EXPECT_EQ(Checks(), (std::map<int, int>{{IDC_SIMULATE_CACHE, 1},
                                          {IDC_SEARCH_FOR_IMAGES, 1},
                                          {IDC_RESET_CONTEXT, 1},
                                          {IDC_CLEAR_CACHE, 1},
                                          {IDC_CACHE_HTML_PAGES, 0},
                                          {IDC_CHECK_NEWER_PAGES, 0}}));
  // Advanced starts unavailable because "Cache URLs" is unchecked, even though the cache box that
  // both of them hang on is checked.
  EXPECT_EQ(Enablement(), (std::map<int, bool>{{IDC_CACHE_HTML_PAGES, true},
                                               {IDC_CHECK_NEWER_PAGES, true},
                                               {IDC_ADVANCED, false},
                                               {IDC_CLEAR_CACHE, true}}));
  EXPECT_EQ(Text(IDC_USER_AGENT), kComposedDefault);
  EXPECT_EQ(Hint(), kStartHint) << "shown without any mouse movement";
  // Opening only reads the file, so a missing file is still missing afterwards.
  EXPECT_FALSE(tessaly::test::Exists(SettingsFile())) << "opening writes nothing";
}

// The script type list is read when the window is created. With this list, the new-user box starts
// unchecked, and Clear cache, which follows that box, starts unavailable.
TEST_F(BrowserEmuPage, LoadsWithTheScriptTypesSetBeforeItsWindowAndKeepsThemAfterwards) {
  Tessaly::Loaded().SetAdditionalData("PS8WebJS");
  Open();
  EXPECT_EQ(Check(IDC_RESET_CONTEXT), 0);
  EXPECT_FALSE(Enabled(IDC_CLEAR_CACHE));
  // Emptying the list after opening must leave the loaded box as it is, which shows that the list
  // is read only at load time.
  Tessaly::Loaded().SetAdditionalData("");
  EXPECT_EQ(Check(IDC_RESET_CONTEXT), 0) << "a later list changes nothing loaded";
}

// One availability scenario: the file written before opening, the clicks made in order after it,
// and the expected results.
struct AvailabilityCase {
  const char* name;
  const char* settings;
  std::vector<int> clicks;
  std::map<int, int> checks;  // of the boxes that matter to the case
  // Compared as a whole against Enablement(), so it must list exactly the four controls that
  // helper reads.
  std::map<int, bool> enabled;
};

class Availability : public BrowserEmuPage, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(Availability, FollowsTheBoxesAndKeepsTheMarksOfWhatIsDisabled) {
  const AvailabilityCase& c = GetParam();
  // An empty string still writes a file; the keys it lacks take the tab's defaults.
  WriteSettings(c.settings);
  Open();
  // Each click toggles a two-state box, so clicking the same id twice brings it back to its loaded
  // mark.
  for (int id : c.clicks) Click(id);
  // Streaming the id makes a failed comparison name the box it came from.
  for (const auto& [id, check] : c.checks) EXPECT_EQ(Check(id), check) << id;
  EXPECT_EQ(Enablement(), c.enabled);
}

// Worked example from the first case: both cache options are stored on, and one click on the cache
// box unchecks it. Both dependants then become unavailable but keep their mark of 1. Advanced also
// goes off, because it needs both the cache box and "Cache URLs". In the fourth case the cache box
// is on by default, and clearing "Cache URLs" takes Advanced down by itself.
const AvailabilityCase kAvailabilityCases[] = {
    {"UncheckingTheCacheDisablesItsDependants",
     "[WEB]\nCacheHtmlPages=Yes\nCacheAlwaysCheckForNewerPages=Yes\n",
     {IDC_SIMULATE_CACHE},
     {{IDC_SIMULATE_CACHE, 0}, {IDC_CACHE_HTML_PAGES, 1}, {IDC_CHECK_NEWER_PAGES, 1}},
     {{IDC_CACHE_HTML_PAGES, false}, {IDC_CHECK_NEWER_PAGES, false}, {IDC_ADVANCED, false}, {IDC_CLEAR_CACHE, true}}},
    {"CheckingTheCacheAgainBringsThemBack",
     "[WEB]\nCacheHtmlPages=Yes\n",
     {IDC_SIMULATE_CACHE, IDC_SIMULATE_CACHE},
     {{IDC_SIMULATE_CACHE, 1}, {IDC_CACHE_HTML_PAGES, 1}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, true}, {IDC_CLEAR_CACHE, true}}},
    {"CheckingCacheUrlsEnablesAdvanced",
     "",
     {IDC_CACHE_HTML_PAGES},
     {{IDC_CACHE_HTML_PAGES, 1}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, true}, {IDC_CLEAR_CACHE, true}}},
    {"UncheckingCacheUrlsDisablesAdvanced",
     "[WEB]\nCacheHtmlPages=Yes\n",
     {IDC_CACHE_HTML_PAGES},
     {{IDC_CACHE_HTML_PAGES, 0}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, false}, {IDC_CLEAR_CACHE, true}}},
    {"UncheckingNewUserDisablesClearCache",
     "",
     {IDC_RESET_CONTEXT},
     {{IDC_RESET_CONTEXT, 0}, {IDC_CLEAR_CACHE, 1}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, false}, {IDC_CLEAR_CACHE, false}}},
    {"StoredCacheOffStartsWithItsDependantsDisabled",
     "[WEB]\nSimulateCache=0\nCacheHtmlPages=Yes\n",
     {},
     {{IDC_SIMULATE_CACHE, 0}, {IDC_CACHE_HTML_PAGES, 1}},
     {{IDC_CACHE_HTML_PAGES, false}, {IDC_CHECK_NEWER_PAGES, false}, {IDC_ADVANCED, false}, {IDC_CLEAR_CACHE, true}}},
    {"StoredNewUserOffStartsWithClearCacheDisabled",
     "[WEB]\nResetContext=False\nClearCacheForSimulateNewUser=False\n",
     {},
     {{IDC_RESET_CONTEXT, 0}, {IDC_CLEAR_CACHE, 0}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, false}, {IDC_CLEAR_CACHE, false}}},
};
INSTANTIATE_TEST_SUITE_P(Clicks, Availability, ::testing::ValuesIn(kAvailabilityCases), tessaly::test::CaseName());

// One storing scenario: the starting file, the clicks, and the exact value expected for each of
// the six keys after SaveSettings.
struct StoreCase {
  const char* name;
  const char* settings;
  std::vector<int> clicks;
  std::map<std::string, std::string> stored;
};

class Storing : public BrowserEmuPage, public ::testing::WithParamInterface<StoreCase> {};

// SaveSettings writes all six keys, including boxes that are unavailable at the time, so a
// disabled dependant keeps its stored mark.
TEST_P(Storing, WritesEveryBoxWhateverItsAvailability) {
  const StoreCase& c = GetParam();
  WriteSettings(c.settings);
  Open();
  for (int id : c.clicks) Click(id);
  Tab().SaveSettings();
  EXPECT_EQ(StoredOptions(), c.stored);
}

// Each key keeps its own value form: SimulateCache is written as 1/0, "Cache URLs" and "Check
// newer" as Yes/No, and the other three as True/False. In the third case, -1 and 7 both read as
// checked, so SimulateCache is written back as "1". One click then unchecks SearchForImages, which
// gives "False". "true" and "YES" come back in the canonical "True" and "Yes".
const StoreCase kStoreCases[] = {
    {"Defaults",
     "",
     {},
     {{"SimulateCache", "1"},
      {"SearchForImages", "True"},
      {"ResetContext", "True"},
      {"CacheAlwaysCheckForNewerPages", "No"},
      {"CacheHtmlPages", "No"},
      {"ClearCacheForSimulateNewUser", "True"}}},
    {"DisabledDependantsKeepTheirMarks",
     "[WEB]\nCacheHtmlPages=Yes\nCacheAlwaysCheckForNewerPages=Yes\n",
     {IDC_SIMULATE_CACHE, IDC_RESET_CONTEXT},
     {{"SimulateCache", "0"},
      {"SearchForImages", "True"},
      {"ResetContext", "False"},
      {"CacheAlwaysCheckForNewerPages", "Yes"},
      {"CacheHtmlPages", "Yes"},
      {"ClearCacheForSimulateNewUser", "True"}}},
    {"LenientlyReadValuesAreWrittenInTheirOwnPairs",
     "[WEB]\nSimulateCache=-1\nSearchForImages=7\nResetContext=true\nCacheHtmlPages=YES\n",
     {IDC_SEARCH_FOR_IMAGES},
     {{"SimulateCache", "1"},
      {"SearchForImages", "False"},
      {"ResetContext", "True"},
      {"CacheAlwaysCheckForNewerPages", "No"},
      {"CacheHtmlPages", "Yes"},
      {"ClearCacheForSimulateNewUser", "True"}}},
};
INSTANTIATE_TEST_SUITE_P(Changes, Storing, ::testing::ValuesIn(kStoreCases), tessaly::test::CaseName());

// An exact byte comparison. The section header comes first, then the six keys in kStoredBoxes
// order, each line ending in CRLF, and no other key.
TEST_F(BrowserEmuPage, StoresTheSixKeysInItsOrderAndNothingElse) {
  Open();
  Tab().SaveSettings();
  EXPECT_EQ(ReadFile(SettingsFile()),
            "[WEB]\r\nSimulateCache=1\r\nSearchForImages=True\r\nResetContext=True\r\n"
            "CacheAlwaysCheckForNewerPages=No\r\nCacheHtmlPages=No\r\nClearCacheForSimulateNewUser=True\r\n");
}

// ClearControls sets every box to state 2 and empties the User-Agent box. Saving then treats state
// 2 as on, so all six keys come out in their "on" form.
TEST_F(BrowserEmuPage, ClearedBoxesAreStoredAsOnButMakeNothingAvailable) {
  WriteSettings("[WEB]\nSimulateCache=0\nSearchForImages=False\nResetContext=False\n");
  Open();
  Tab().ClearControls();
  EXPECT_EQ(Checks(), (std::map<int, int>{{IDC_SIMULATE_CACHE, 2},
                                          {IDC_SEARCH_FOR_IMAGES, 2},
                                          {IDC_RESET_CONTEXT, 2},
                                          {IDC_CLEAR_CACHE, 2},
                                          {IDC_CACHE_HTML_PAGES, 2},
                                          {IDC_CHECK_NEWER_PAGES, 2}}));
  // The composed User-Agent is cleared along with the boxes; nothing refills it here.
  EXPECT_EQ(Text(IDC_USER_AGENT), "");
  // This save starts from a file where three keys are off, so the all-on result comes only from
  // the cleared states.
  Tab().SaveSettings();
  EXPECT_EQ(StoredOptions(), (std::map<std::string, std::string>{{"SimulateCache", "1"},
                                                                 {"SearchForImages", "True"},
                                                                 {"ResetContext", "True"},
                                                                 {"CacheAlwaysCheckForNewerPages", "Yes"},
                                                                 {"CacheHtmlPages", "Yes"},
                                                                 {"ClearCacheForSimulateNewUser", "True"}}));
  // A cleared box cycles through its three states; only checked makes the dependants available.
  Click(IDC_SIMULATE_CACHE);
  // From the cleared state, two clicks reach checked (1). Only then do the dependants become
  // available again.
  Click(IDC_SIMULATE_CACHE);
  EXPECT_EQ(Check(IDC_SIMULATE_CACHE), 1);
  EXPECT_TRUE(Enabled(IDC_CACHE_HTML_PAGES));
  // A third click returns the box to state 2, and the dependants go unavailable again even though
  // that state is saved as on.
  Click(IDC_SIMULATE_CACHE);
  EXPECT_EQ(Check(IDC_SIMULATE_CACHE), 2);
  EXPECT_FALSE(Enabled(IDC_CACHE_HTML_PAGES));
  EXPECT_FALSE(Enabled(IDC_CHECK_NEWER_PAGES));
}

// One defaults scenario: the file read at opening, and the script type list set after opening but
// before SetDefaults.
struct DefaultsCase {
  const char* name;
  const char* settings;
  const char* scriptTypes;
  std::map<int, int> checks;
  std::map<int, bool> enabled;
};

class DefaultsOfTheTab : public BrowserEmuPage, public ::testing::WithParamInterface<DefaultsCase> {};

// ClearControls runs first, so any box that SetDefaults did not set would still read 2. The list
// is set just before SetDefaults, so the defaults follow the list current at that moment, not the
// one in place at opening.
TEST_P(DefaultsOfTheTab, RestoreTheBoxesAndTheirAvailabilityAndWriteNothing) {
  const DefaultsCase& c = GetParam();
  WriteSettings(c.settings);
  Open();
  Tab().ClearControls();
  Tessaly::Loaded().SetAdditionalData(c.scriptTypes);
  // Snapshot of the file, to show that SetDefaults changes only the controls and writes nothing.
  const std::string before = ReadFile(SettingsFile());
  Tab().SetDefaults();
  EXPECT_EQ(Checks(), c.checks);
  EXPECT_EQ(Enablement(), c.enabled);
  EXPECT_EQ(Text(IDC_USER_AGENT), "") << "the User-Agent is not the defaults' business";
  EXPECT_EQ(ReadFile(SettingsFile()), before);
}

// The stored SimulateCache=0 is ignored: every case restores the cache box to 1. A listed script
// type turns the new-user default off, and with it Clear cache's availability. With
// WebRecorderVersion=4 in the file, "Cache URLs" defaults to on, which also makes Advanced
// available.
const DefaultsCase kDefaultsCases[] = {
    {"PlainScript",
     "[WEB]\nSimulateCache=0\n",
     "",
     {{IDC_SIMULATE_CACHE, 1},
      {IDC_SEARCH_FOR_IMAGES, 1},
      {IDC_RESET_CONTEXT, 1},
      {IDC_CLEAR_CACHE, 1},
      {IDC_CACHE_HTML_PAGES, 0},
      {IDC_CHECK_NEWER_PAGES, 0}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, false}, {IDC_CLEAR_CACHE, true}}},
    {"ListedScriptType",
     "[WEB]\nSimulateCache=0\n",
     "HTTP,WebAjax",
     {{IDC_SIMULATE_CACHE, 1},
      {IDC_SEARCH_FOR_IMAGES, 1},
      {IDC_RESET_CONTEXT, 0},
      {IDC_CLEAR_CACHE, 1},
      {IDC_CACHE_HTML_PAGES, 0},
      {IDC_CHECK_NEWER_PAGES, 0}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, false}, {IDC_CLEAR_CACHE, false}}},
    {"RecentRecorder",
     "[WEB]\nWebRecorderVersion=4\n",
     "",
     {{IDC_SIMULATE_CACHE, 1},
      {IDC_SEARCH_FOR_IMAGES, 1},
      {IDC_RESET_CONTEXT, 1},
      {IDC_CLEAR_CACHE, 1},
      {IDC_CACHE_HTML_PAGES, 1},
      {IDC_CHECK_NEWER_PAGES, 0}},
     {{IDC_CACHE_HTML_PAGES, true}, {IDC_CHECK_NEWER_PAGES, true}, {IDC_ADVANCED, true}, {IDC_CLEAR_CACHE, true}}},
};
INSTANTIATE_TEST_SUITE_P(Scripts, DefaultsOfTheTab, ::testing::ValuesIn(kDefaultsCases), tessaly::test::CaseName());

using Rows = std::vector<std::tuple<int, std::string, std::string>>;

// Copies each summary record into a (flag, title, value) tuple in list order and deletes the
// record. The list is then emptied so it holds no dangling pointers; CObList does not delete its
// elements itself.
Rows TakeSummary(CObList& list) {
  Rows rows;
  // GetNext returns the current element and moves the position on; the position becomes null after
  // the tail.
  for (POSITION at = list.GetHeadPosition(); at;) {
    SummaryItem* item = SummaryItemOf(list.GetNext(at));
    rows.emplace_back(item->flag, item->title.Str(), item->value.Str());
    delete item;  // the host owns the records
  }
  list.RemoveAll();
  return rows;
}

// Create builds the page without its window. With no boxes, GetSummary reports false and adds
// nothing.
TEST_F(BrowserEmuPage, WithoutItsWindowHasNoSummaryAndStoresNothing) {
  WriteSettings("[WEB]\nSimulateCache=1\n");
  Create();
  CObList list;
  EXPECT_FALSE(Tab().GetSummary(&list));
  EXPECT_TRUE(list.IsEmpty());
  Tab().SaveSettings();
  // The file still has its LF-only line, which shows that SaveSettings did not rewrite it; a save
  // with a window writes CRLF.
  EXPECT_EQ(ReadFile(SettingsFile()), "[WEB]\nSimulateCache=1\n") << "no boxes, so no options to store";
}

// One summary scenario: the file, whether to clear the controls before asking, and the rows
// expected after whatever the list already held.
struct SummaryCase {
  const char* name;
  const char* settings;
  bool clear;
  Rows rows;
};

class Summaries : public BrowserEmuPage, public ::testing::WithParamInterface<SummaryCase> {};

// The list is seeded with one object of its own, to show that GetSummary appends after existing
// entries instead of replacing them.
TEST_P(Summaries, AppendsOneRecordPerRowAfterWhatTheListHeld) {
  const SummaryCase& c = GetParam();
  WriteSettings(c.settings);
  Open();
  if (c.clear) Tab().ClearControls();
  CObList list;
  // A stack object that the test owns. It is left out of the copy below so that TakeSummary never
  // deletes it.
  CObject held;
  list.AddTail(&held);
  ASSERT_TRUE(Tab().GetSummary(&list));
  ASSERT_EQ(list.GetHead(), &held);
  // Steps past the seeded head and moves only the appended records into a separate list for
  // TakeSummary.
  POSITION at = list.GetHeadPosition();
  list.GetNext(at);
  CObList appended;
  while (at) appended.AddTail(list.GetNext(at));
  EXPECT_EQ(TakeSummary(appended), c.rows);
}

// The cache row has flag 0 and the rows under it have flag 1. When the cache is off, the "Cache
// HTML pages" row is left out, so CacheOff has three rows and CacheOn has four. After
// ClearControls every box reports "Yes".
const SummaryCase kSummaryCases[] = {
    {"CacheOff",
     "[WEB]\nSimulateCache=0\nCacheHtmlPages=Yes\nSearchForImages=False\n",
     false,
     {{0, "Browser cache", "No"},
      {1, "Download non-HTML resources", "No"},
      {1, "Simulate a new user each iteration", "Yes"}}},
    {"CacheOn",
     "[WEB]\nResetContext=False\n",
     false,
     {{0, "Browser cache", "Yes"},
      {1, "Cache HTML pages", "No"},
      {1, "Download non-HTML resources", "Yes"},
      {1, "Simulate a new user each iteration", "No"}}},
    {"ClearedBoxesCountAsOn",
     "[WEB]\nSimulateCache=0\nSearchForImages=False\nResetContext=False\n",
     true,
     {{0, "Browser cache", "Yes"},
      {1, "Cache HTML pages", "Yes"},
      {1, "Download non-HTML resources", "Yes"},
      {1, "Simulate a new user each iteration", "Yes"}}},
};
INSTANTIATE_TEST_SUITE_P(Boxes, Summaries, ::testing::ValuesIn(kSummaryCases), tessaly::test::CaseName());

class HoveringOnTheTab : public BrowserEmuPage, public ::testing::WithParamInterface<HoverCase> {};

// The preparatory control must differ from the one under test; otherwise no change of hint could
// be seen. That is why the download box, which would otherwise be the preparatory control, swaps
// to the cache box.
TEST_P(HoveringOnTheTab, ShowsTheControlsPair650MillisecondsAfterThePointerCame) {
  const HoverCase& c = GetParam();
  // Everything is made available and a first hint shown, so that any new one can be seen.
  WriteSettings("[WEB]\nCacheHtmlPages=Yes\n");
  Open();
  ExpectHintAfterDwell(c.id == IDC_SEARCH_FOR_IMAGES ? IDC_SIMULATE_CACHE : IDC_SEARCH_FOR_IMAGES, c.id, c.hint);
}

// The User-Agent box, the background (id 0) and the hint panel have no text of their own, so
// hovering over them shows the start hint again.
const HoverCase kHoverCases[] = {
    {"Change", IDC_CHANGE_USER_AGENT, "Change / Specify browser details such as browser type, version or language"},
    {"SimulateCache", IDC_SIMULATE_CACHE,
     "Simulate browser cache / Instructs the Emulant to simulate a browser with a cache. By default, cache simulation "
     "is enabled. If you disable this option, all Emulants emulate a browser with no cache available."},
    {"Download", IDC_SEARCH_FOR_IMAGES,
     "Download non-HTML resources / Instructs Emulants to load graphic images when accessing a Web page during "
     "replay. When real users access a Web page, they wait for the images to load. Enable this option if you are "
     "trying to test the entire system, including end-user time. To increase performance and not emulate real users, "
     "disable this option."},
    {"NewUser", IDC_RESET_CONTEXT,
     "Simulate a new user each iteration / Instructs Quillet to reset all HTTP contexts between iterations to their "
     "states at the end of the init section. This allows the Emulant to more accurately emulate a new user beginning "
     "a browsing session. This option is enabled by default."},
    {"CacheUrlsTitleHasTheHigherId", IDC_CACHE_HTML_PAGES,
     "Cache URLs requiring content (HTMLs) / Instructs the browser to cache URL content (e.g. for HTML parsing, "
     "verification, or correlation). Other URLs are cached without content in order to reduce memory footprint. "
     "Click on Advanced to define URLs other than HTMLs that require content."},
    {"CheckNewer", IDC_CHECK_NEWER_PAGES,
     "Check for newer resources when simulating browser cache / Instructs the browser to check for newer resources "
     "than those stored in the cache for the specified URL. This is done by adding the If-Modified-Since attribute to "
     "the header. By default, browsers do not automatically check for newer resources."},
    {"Advanced", IDC_ADVANCED,
     "Advanced / Use this option to be able to specify content types of URLs that require content in addition to "
     "HTML pages, e.g. for verification or correlation."},
    {"ClearCache", IDC_CLEAR_CACHE,
     "Clear cache on each iteration / Check this box when each iteration simulates a user freshly visiting the site.  "
     "Uncheck this box when each iteration simulates a user that has recently visited the site, so that the browser "
     "still retains pages from prior visits (using cached pages from previous iterations)"},
    {"UserAgentBox", IDC_USER_AGENT, kStartHint},
    {"Background", 0, kStartHint},
    {"HintPanel", IDC_HINT_TEXT, kStartHint},
};
INSTANTIATE_TEST_SUITE_P(Controls, HoveringOnTheTab, ::testing::ValuesIn(kHoverCases), tessaly::test::CaseName());

// Worked timing: the pointer rests 300 ms on the cache box, then moves to the download box. At 400
// ms after that move, no hint has appeared, although 700 ms have passed since the first hover. At
// 650 ms after the move, the download hint shows.
TEST_F(BrowserEmuPage, CrossingControlsShowsOnlyTheLastOneAndStayingRequestsNothingNew) {
  Open();
  Hover(IDC_SIMULATE_CACHE);
  Wait(300);
  Hover(IDC_SEARCH_FOR_IMAGES);
  Wait(400);
  EXPECT_EQ(Hint(), kStartHint) << "1041 was left before its hint was due";
  Wait(250);
  // Only the title and its " / " separator are compared; the first 30 characters cover exactly
  // that title.
  EXPECT_EQ(Hint().substr(0, 30), "Download non-HTML resources / ");
  // A second hover on the same control 400 ms later does not restart the delay, so its hint is due
  // 250 ms after that second hover.
  Hover(IDC_RESET_CONTEXT);
  Wait(400);
  Hover(IDC_RESET_CONTEXT);
  Wait(250);
  EXPECT_EQ(Hint().substr(0, 37), "Simulate a new user each iteration / ") << "moving within 1043 kept its delay";
}

// F1 on the tab is handled, and both editions open the same topic number by different routes. The
// Earlier edition makes a single compiled-help call with the command and data shown, to a file
// with that name. The other edition spawns one process whose command line ends with the web help
// invoker and the topic id.
TEST_F(BrowserEmuPage, HelpKeyOpensTheTopicOfTheTab) {
  Open();
  ASSERT_EQ(platform::window::input::Key(Page(), VK_F1, {}), platform::window::input::Outcome::Done);
  if constexpr (kEarlier) {
    ASSERT_EQ(CompiledHelp().size(), 1u);
    EXPECT_EQ(CompiledHelp()[0].command, 15u);
    EXPECT_EQ(CompiledHelp()[0].data, 131221u);
    EXPECT_TRUE(CompiledHelp()[0].file.ends_with("QUILLET.CHM")) << CompiledHelp()[0].file;
    EXPECT_TRUE(Spawns().empty());
  } else {
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_TRUE(Spawns()[0].commandLine.ends_with("/help/WebHelp/Old_CSH_Invoker.htm?topicId=131221\""))
        << Spawns()[0].commandLine;
    EXPECT_TRUE(CompiledHelp().empty());
  }
}

// Each tab writes only to its own settings file, and switching away from the first tab is never
// refused.
TEST_F(BrowserEmuPage, TwoPagesWorkOnTheirOwnFilesAndLeavingOneIsAllowed) {
  Open();
  const std::string otherFile = Folder() / "other.cfg";
  CPropertyPage* other = Tessaly::Loaded().CreateTab(otherFile.c_str(), nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  Sheet().AddPage(other);
  // Only the first tab's cache box is clicked, so it stores 0 while the second tab keeps its
  // default of 1.
  Click(IDC_SIMULATE_CACHE);
  EXPECT_TRUE(Sheet().SetActivePage(1)) << "the tab never refuses to be left";
  // The second tab's window exists only because activating the tab created it.
  EXPECT_NE(other->m_hWnd, nullptr);
  Tab().SaveSettings();
  // CreateTab hands back a CPropertyPage pointer; the cast reaches SaveSettings on the tab class.
  static_cast<CCfgTab*>(other)->SaveSettings();
  EXPECT_EQ(Stored("SimulateCache"), "0");
  char value[16];
  // The second file is read through the platform's profile call, because Stored reads the
  // fixture's own settings file; 16 bytes are ample for "0" or "1".
  platform::profile::GetPrivateProfileStringA("WEB", "SimulateCache", "", value, sizeof value, otherFile.c_str());
  EXPECT_STREQ(value, "1");
  delete other;
}

}  // namespace
