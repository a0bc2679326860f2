// The tab's six options: how stored texts read, which defaults apply, what a store writes.

#include <gtest/gtest.h>

#include <string>

#include "settings/browser_emu_settings.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::BrowserEmuOption;
using tessaly::BrowserEmuOptions;
using tessaly::CBrowserEmuSettings;
using tessaly::SummaryRow;
using tessaly::test::ReadFile;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;
using Option = BrowserEmuOption;

// The options as a word per option in load order, "1" on and "0" off: "111100".
std::string Flags(const BrowserEmuOptions& options) {
  std::string flags;
  // kLoadOrder fixes each character's position: SimulateCache, SearchForImages, ResetContext,
  // ClearCache, CheckNewer, CacheHtml.
  for (Option option : tessaly::kLoadOrder) flags += options[option] ? '1' : '0';
  return flags;
}

// name becomes the test name through CaseName. web is appended after "[WEB]\n", and scriptTypes
// goes to Load.
struct ReadCase {
  const char* name;
  const char* web;  // lines of section WEB
  const char* scriptTypes;
  const char* expected;  // SimulateCache SearchForImages ResetContext ClearCache CheckNewer CacheHtml
};

class LoadOptions : public ::testing::TestWithParam<ReadCase> {};

// Each case writes its file in a fresh temp dir, so no case sees another's file.
TEST_P(LoadOptions, ReadsEachTextByItsOwnRule) {
  const ReadCase& c = GetParam();
  TempDir dir;
  WriteFile(dir / "default.cfg", std::string("[WEB]\n") + c.web);
  // From the table: an empty file gives 111100. A listed script type turns ResetContext off unless
  // it is stored True. A recorder version of 4 or more, or a negative one, turns CacheHtml on
  // unless it is stored No. SimulateCache is on for 2 or -1 but off for 0x1, yes or empty.
  // ResetContext=1 is off, SearchForImages=7 is on, and CacheHtmlPages needs yes in any case.
  EXPECT_EQ(Flags(CBrowserEmuSettings(dir / "default.cfg").Load(c.scriptTypes)), c.expected);
}

// clang-format off
const ReadCase kReadCases[] = {
    {"EmptyFileTakesDefaultTexts", "", "", "111100"},
    {"ListedScriptTypeTurnsNewUserOff", "", "WebJS", "110100"},
    {"StoredTrueStillWinsForListedScript", "ResetContext=True\n", "WebJS", "111100"},
    {"ListedNamesAnywhereInTheList", "", "PS8WebJS", "110100"},
    {"ListAfterAComma", "", "Siebel_Web,Oracle_NCA", "110100"},
    {"LowerCaseNamesNothing", "", "webjs", "111100"},
    {"PartOfANameNamesNothing", "", "Web", "111100"},
    {"RecorderVersion3", "WebRecorderVersion=3\n", "", "111100"},
    {"RecorderVersion4", "WebRecorderVersion=4\n", "", "111101"},
    {"RecorderVersion12", "WebRecorderVersion=12\n", "", "111101"},
    {"NegativeRecorderVersionCountsAsNew", "WebRecorderVersion=-1\n", "", "111101"},
    {"RecorderVersionWithoutDigits", "WebRecorderVersion=abc\n", "", "111100"},
    {"StoredCacheHtmlWinsOverVersion", "WebRecorderVersion=9\nCacheHtmlPages=No\n", "", "111100"},
    {"SimulateCacheTwo", "SimulateCache=2\n", "", "111100"},
    {"SimulateCacheMinusOne", "SimulateCache=-1\n", "", "111100"},
    {"SimulateCacheHexIsZero", "SimulateCache=0x1\n", "", "011100"},
    {"SimulateCacheYesIsZero", "SimulateCache=yes\n", "", "011100"},
    {"EmptySimulateCacheIsOff", "SimulateCache=\n", "", "011100"},
    {"EmptyResetContextIsOff", "ResetContext=\n", "", "110100"},
    {"ResetContextOneIsOff", "ResetContext=1\n", "", "110100"},
    {"SearchForImagesUpperTrue", "SearchForImages=TRUE\n", "", "111100"},
    {"SearchForImagesOne", "SearchForImages=1\n", "", "111100"},
    {"SearchForImagesSeven", "SearchForImages=7\n", "", "111100"},
    {"SearchForImagesYesIsOff", "SearchForImages=Yes\n", "", "101100"},
    {"SearchForImagesZeroIsOff", "SearchForImages=0\n", "", "101100"},
    {"CacheHtmlLowerYes", "CacheHtmlPages=yes\n", "", "111101"},
    {"CacheHtmlTrueIsOff", "WebRecorderVersion=5\nCacheHtmlPages=True\n", "", "111100"},
    {"CacheHtmlYesBangIsOff", "WebRecorderVersion=5\nCacheHtmlPages=Yes!\n", "", "111100"},
    {"CheckNewerYes", "CacheAlwaysCheckForNewerPages=YES\n", "", "111110"},
    {"ClearCacheFalse", "ClearCacheForSimulateNewUser=false\n", "", "111000"},
    {"StoredValuesAllOff",
     "SimulateCache=0\nSearchForImages=False\nResetContext=False\nClearCacheForSimulateNewUser=False\n"
     "CacheAlwaysCheckForNewerPages=No\nCacheHtmlPages=No\n", "", "000000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, LoadOptions, ::testing::ValuesIn(kReadCases), tessaly::test::CaseName{});

// none.cfg is never written, so defaults are read, and the callback still hears all six keys, each
// right after its read.
TEST(LoadOrder, ReportsEachOptionRightAfterItsRead) {
  TempDir dir;
  std::string order;
  CBrowserEmuSettings(dir / "none.cfg").Load("", [&](Option option, bool) {
    order += std::string(tessaly::KeyOf(option)) + " ";
  });
  EXPECT_EQ(order,
            "SimulateCache SearchForImages ResetContext ClearCacheForSimulateNewUser CacheAlwaysCheckForNewerPages "
            "CacheHtmlPages ");
}

// 255 zeros followed by 1: the read stops at 255 characters, sees only zeros, and SimulateCache is
// off.
TEST(LoadCut, AValueLongerThanTheReadIsSeenCut) {
  TempDir dir;
  // Only the first 255 characters are read: the final 1 is never seen.
  WriteFile(dir / "default.cfg", "[WEB]\nSimulateCache=" + std::string(255, '0') + "1\n");
  EXPECT_FALSE(CBrowserEmuSettings(dir / "default.cfg").Load("")[Option::SimulateCache]);
}

// Defaults ignores stored option values: SimulateCache=0 and CheckNewer=Yes leave 111101, where
// version 7 alone turns CacheHtml on. "x,WebAjax" also turns ResetContext off. After the file is
// rewritten with version 3, the same object gives 111100, so the file is read again on each call.
TEST(Defaults, FollowTheScriptTypesAndTheRecorderVersionOnly) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  const std::string content = "[WEB]\nSimulateCache=0\nCacheAlwaysCheckForNewerPages=Yes\nWebRecorderVersion=7\n";
  WriteFile(file, content);
  const CBrowserEmuSettings settings(file);
  EXPECT_EQ(Flags(settings.Defaults("")), "111101");
  EXPECT_EQ(Flags(settings.Defaults("x,WebAjax")), "110101");
  WriteFile(file, "[WEB]\nWebRecorderVersion=3\n");
  EXPECT_EQ(Flags(settings.Defaults("")), "111100");
  // Defaults leaves the file untouched.
  EXPECT_EQ(ReadFile(file), "[WEB]\nWebRecorderVersion=3\n");
}

// Store answers false on success. Keys are written with CRLF in a fixed order that puts ClearCache
// last, unlike the load order. SimulateCache is written 0 or 1, CheckNewer and CacheHtml Yes or
// No, the others True or False.
TEST(Store, WritesTheSixKeysInOrderWithTheirOwnTexts) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  BrowserEmuOptions options;
  options[Option::SearchForImages] = true;
  options[Option::CacheHtmlPages] = true;
  ASSERT_FALSE(CBrowserEmuSettings(file).Store(options));
  EXPECT_EQ(ReadFile(file),
            "[WEB]\r\nSimulateCache=0\r\nSearchForImages=True\r\nResetContext=False\r\n"
            "CacheAlwaysCheckForNewerPages=No\r\nCacheHtmlPages=Yes\r\nClearCacheForSimulateNewUser=False\r\n");
  // Flipping every option checks the other text of each key.
  for (Option option : tessaly::kLoadOrder) options[option] = !options[option];
  ASSERT_FALSE(CBrowserEmuSettings(file).Store(options));
  EXPECT_EQ(ReadFile(file),
            "[WEB]\r\nSimulateCache=1\r\nSearchForImages=False\r\nResetContext=True\r\n"
            "CacheAlwaysCheckForNewerPages=Yes\r\nCacheHtmlPages=No\r\nClearCacheForSimulateNewUser=True\r\n");
}

// Load then Store rewrites SearchForImages=1 as True. Other keys in the section stay in place, and
// since the searched strings end in a bare newline, lines already in the file keep their line
// ends.
TEST(Store, RewritesALenientValueInItsOwnForm) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, "[WEB]\nSearchForImages=1\nWebRecorderVersion=5\nBrowserType=x\n");
  const CBrowserEmuSettings settings(file);
  ASSERT_FALSE(settings.Store(settings.Load("")));
  const std::string stored = ReadFile(file);
  EXPECT_NE(stored.find("SearchForImages=True\n"), std::string::npos);
  EXPECT_NE(stored.find("WebRecorderVersion=5\nBrowserType=x\n"), std::string::npos);
}

TEST(Store, ReportsAFailedStore) {
  TempDir dir;
  // The directory missing doesn't exist, so the write fails and Store answers true.
  EXPECT_TRUE(CBrowserEmuSettings(dir / "missing/default.cfg").Store({}));
}

// CacheHtml, CheckNewer and the advanced button need SimulateCache, and ClearCache needs
// ResetContext. The advanced button also needs CacheHtml itself, so turning CacheHtml off disables
// it again.
TEST(Availability, DependantsFollowTheirOption) {
  BrowserEmuOptions options;
  options[Option::CacheHtmlPages] = true;
  options[Option::ClearCacheForSimulateNewUser] = true;
  auto available = CBrowserEmuSettings::Availability(options);
  EXPECT_FALSE(available[Option::CacheHtmlPages]);
  EXPECT_FALSE(available[Option::CacheAlwaysCheckForNewerPages]);
  EXPECT_FALSE(available.advancedButton);
  EXPECT_FALSE(available[Option::ClearCacheForSimulateNewUser]);
  EXPECT_TRUE(available[Option::SimulateCache] && available[Option::SearchForImages] &&
              available[Option::ResetContext]);
  options[Option::SimulateCache] = true;
  options[Option::ResetContext] = true;
  available = CBrowserEmuSettings::Availability(options);
  EXPECT_TRUE(available[Option::CacheHtmlPages] && available[Option::CacheAlwaysCheckForNewerPages]);
  EXPECT_TRUE(available.advancedButton);
  EXPECT_TRUE(available[Option::ClearCacheForSimulateNewUser]);
  options[Option::CacheHtmlPages] = false;
  EXPECT_FALSE(CBrowserEmuSettings::Availability(options).advancedButton);
}

// Each row holds 0 for SimulateCache or 1 for the options listed under it, then the option and its
// value. The CacheHtml row appears, right after SimulateCache, only while SimulateCache is on.
// ClearCache and CheckNewer never get a row here.
TEST(Summary, HasACacheHtmlRowOnlyWhileCacheIsOn) {
  BrowserEmuOptions options;
  options[Option::SearchForImages] = true;
  options[Option::CacheHtmlPages] = true;
  EXPECT_EQ(CBrowserEmuSettings::Summary(options), (std::vector<SummaryRow>{{0, Option::SimulateCache, false},
                                                                            {1, Option::SearchForImages, true},
                                                                            {1, Option::ResetContext, false}}));
  options[Option::SimulateCache] = true;
  EXPECT_EQ(CBrowserEmuSettings::Summary(options), (std::vector<SummaryRow>{{0, Option::SimulateCache, true},
                                                                            {1, Option::CacheHtmlPages, true},
                                                                            {1, Option::SearchForImages, true},
                                                                            {1, Option::ResetContext, false}}));
}

}  // namespace
