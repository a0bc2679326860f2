// The User-Agent dialog's model: what a settings file loads into the lists, what OK writes,
// and the text the page shows.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "platform/context/layer_context.h"
#include "platform/process/module_path.h"
#include "settings/browser_selection.h"
#include "settings/memory_browser_lists.h"
#include "settings/settings_file.h"
#include "settings/user_agent_composer.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::CBrowserSelection;
using tessaly::kEdition;
using tessaly::test::ReadFile;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;
using Texts = std::vector<std::string>;

// The edition is fixed when the program is built, and every edition-dependent expectation below
// picks its value through this flag. One run therefore checks only one edition's catalogue.
constexpr bool kEarlier = kEdition == tessaly::Edition::Earlier;
// The custom text the selection holds when no CustomUserAgent key is stored. The no-key load
// cases, the Store tests and the failed-write test all expect it.
const std::string kDefaultCustom = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT)";

// Joins the texts with "|" between them, e.g. {"6.0", "5.0"} gives "6.0|5.0". Both an empty vector
// and a vector holding one empty text give "", so an unfilled version list with its single empty
// entry compares equal to the expected "".
std::string Joined(const Texts& texts) {
  std::string joined;
  // The separator depends on whether anything has been joined so far, not on the index. A leading
  // empty text therefore adds no separator: {"", "a"} gives "a", not "|a".
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "|") + text;
  return joined;
}

// An installation with a small catalogue, a settings file, and the dialog's lists.
class Dialog : public ::testing::Test {
 protected:
  // Builds bin and dat folders and points the executable path into bin. The language catalogue
  // holds three code;name lines plus a final ";" line whose code and name are both empty. Tests
  // that need another catalogue overwrite or delete this file before opening.
  void SetUp() override {
    tessaly::test::MakeFolder(m_dir / "bin");
    tessaly::test::MakeFolder(m_dir / "dat");
    WriteFile(m_dir / "dat/lang_code.txt",
              "en-us;English (United States)\nde-de;German (Germany)\nfr-fr;French (France)\n;\n");
    platform::process::SetExecutablePath(m_dir / "bin/host");
  }
  void TearDown() override { platform::ResetLayerContext(); }

  // Writes a [WEB] section only when web is non-empty, so Opened("") loads from a fresh folder
  // with no settings file. The template entries are filled before Load, the order every test here
  // uses.
  CBrowserSelection& Opened(const std::string& web) {
    if (!web.empty()) WriteFile(m_settings, "[WEB]\n" + web);
    m_selection.FillTemplateEntries();
    m_selection.Load();
    return m_selection;
  }

  // Reads one key of the web section straight from the file. nullopt means the key is absent,
  // while "" means it is present but empty; the BrowserType and Browser_Type checks below depend
  // on that difference.
  std::optional<std::string> Stored(std::string_view key) const {
    return tessaly::ReadWholeText(m_settings, tessaly::kWebSection, key);
  }

  // Selects a list entry by its text. ASSERT_TRUE inside a void helper returns only from the
  // helper: a missing entry fails the test, but the caller keeps running.
  void Choose(tessaly::CPickList& list, std::string_view entry) {
    const std::optional<std::size_t> index = list.IndexOf(entry);
    ASSERT_TRUE(index) << entry;
    list.Select(index);
  }

  TempDir m_dir;
  std::string m_settings = m_dir / "settings.ini";
  tessaly::MemoryBrowserLists m_lists;
  // Built from m_settings and the bound lists, so it must stay declared after both; members are
  // initialised in declaration order.
  CBrowserSelection m_selection{m_settings, m_lists.Bind()};
};

// One stored [WEB] section and what the dialog shows after loading it. useCustom is an int because
// the loaded flag keeps values other than 0 and 1: "7abc" loads as 7 and "yes" as 0.
struct LoadCase {
  const char* name;
  std::string web;
  const char* browser;
  const char* versions;
  const char* version;
  const char* platform;
  const char* language;
  std::string custom;
  int useCustom;
};

class DialogLoad : public Dialog, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DialogLoad, ChoosesFromTheStoredKeys) {
  const LoadCase& c = GetParam();
  const CBrowserSelection& selection = Opened(c.web);
  EXPECT_EQ(m_lists.browserTypes.Text(), c.browser);
  EXPECT_EQ(Joined(m_lists.versions.Entries()), c.versions);
  EXPECT_EQ(m_lists.versions.Text(), c.version);
  EXPECT_EQ(m_lists.platforms.Text(), c.platform);
  EXPECT_EQ(m_lists.languages.Text(), c.language);
  EXPECT_EQ(selection.CustomText(), c.custom);
  EXPECT_EQ(selection.UseCustom(), c.useCustom);
}

constexpr const char* kIeVersions = "10.0|9.0|8.0|7.0|6.0";
// 294 characters long: 13 before the run of x, 280 x and the closing bracket. That is longer than
// the 255 that the page display keeps in the CutAt255 case, so loading and storing must keep more
// than the page shows.
const std::string kLongCustom = "Mozilla/5.0 (" + std::string(280, 'x') + ")";

// clang-format off
const std::vector<LoadCase> kCurrentLoadCases{
    {"NoKeys", "", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kDefaultCustom, 1},
    {"SeparateKeys", "Browser_Type=Google Chrome\nBrowserVer=14.0.794.0\nBrowserPlatform=Linux\nBrowserLanguage=de-de\nCustomUserAgent=mine\nUseCustomAgent=0\n",
     "Google Chrome", "15.0.860.0|14.0.794.0", "14.0.794.0", "Linux", "German (Germany)", "mine", 0},
    // the older combined key
    {"CombinedKeyWins", "BrowserType=Mozilla Firefox 5.0\nBrowser_Type=Google Chrome\nBrowserVer=15.0.860.0\n",
     "Mozilla Firefox", "6.0|5.0", "5.0", "Windows", "", kDefaultCustom, 1},
    {"CombinedWithoutBlankDropsACharacter", "BrowserType=Microsoft Internet Explorer6.0\n",
     "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kDefaultCustom, 1},
    {"CombinedTwoDigitVersion", "BrowserType=Microsoft Internet Explorer 10.0\n",
     "Microsoft Internet Explorer", kIeVersions, "10.0", "Windows", "", kDefaultCustom, 1},
    {"CombinedTrailingWhiteSpaceRemoved", "BrowserType=Google Chrome \t 14.0.794.0\n",
     "Google Chrome", "15.0.860.0|14.0.794.0", "14.0.794.0", "Windows", "", kDefaultCustom, 1},
    {"CombinedNameChoosesByBeginning", "BrowserType=mozilla 6.0\n", "Mozilla Firefox", "6.0|5.0", "6.0", "Windows", "", kDefaultCustom, 1},
    {"CombinedWithoutDigit", "BrowserType=Netscape\nBrowser_Type=Google Chrome\n", "", "", "", "Windows", "", kDefaultCustom, 1},
    {"CombinedDigitOnlyFirst", "BrowserType=6 Netscape\n", "", "", "", "Windows", "", kDefaultCustom, 1},
    {"CombinedUnknownBrowser", "BrowserType=Netscape Navigator 4.76\n", "", "", "", "Windows", "", kDefaultCustom, 1},
    {"CombinedUnknownVersion", "BrowserType=Google Chrome 16.0\n", "Google Chrome", "15.0.860.0|14.0.794.0", "", "Windows", "", kDefaultCustom, 1},
    // choosing by beginning and by whole text
    {"BrowserTypeCaseIgnored", "Browser_Type=mozilla firefox\nBrowserVer=10\n", "Mozilla Firefox", "6.0|5.0", "", "Windows", "", kDefaultCustom, 1},
    {"EmptyBrowserTypeChoosesFirst", "Browser_Type=\nBrowserVer=\n", "Microsoft Internet Explorer", kIeVersions, "", "Windows", "", kDefaultCustom, 1},
    {"EarlierEditionsBrowser", "Browser_Type=Netscape Navigator\nBrowserVer=4.76\n", "", "", "", "Windows", "", kDefaultCustom, 1},
    {"EarlierEditionsVersion", "Browser_Type=Mozilla Firefox\nBrowserVer=1.5.0.6\n", "Mozilla Firefox", "6.0|5.0", "", "Windows", "", kDefaultCustom, 1},
    {"PlatformByBeginning", "BrowserPlatform=windows 7\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows 7", "", kDefaultCustom, 1},
    {"PlatformPrefixChoosesFirstSorted", "BrowserPlatform=Win\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Win32", "", kDefaultCustom, 1},
    {"EmptyPlatformChoosesFirstSorted", "BrowserPlatform=\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Kestrix", "", kDefaultCustom, 1},
    {"UnknownPlatform", "BrowserPlatform=Macintosh\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "", "", kDefaultCustom, 1},
    // language, custom text and flag
    {"LanguageCodeCaseDiffers", "BrowserLanguage=DE-DE\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kDefaultCustom, 1},
    {"EmptyLanguageCodeChoosesEmptyCodeLine", "BrowserLanguage=\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kDefaultCustom, 1},
    {"EmptyCustomText", "CustomUserAgent=\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", "", 1},
    {"LongCustomTextKeptWhole", "CustomUserAgent=" + kLongCustom + "\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kLongCustom, 1},
    {"UseCustomLeadingInteger", "UseCustomAgent=7abc\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kDefaultCustom, 7},
    {"UseCustomNotANumber", "UseCustomAgent=yes\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kDefaultCustom, 0},
    {"UseCustomEmptyTakesDefault", "UseCustomAgent=\n", "Microsoft Internet Explorer", kIeVersions, "6.0", "Windows", "", kDefaultCustom, 1},
};

// The earlier edition's version list for the first browser, newest first. In this edition, keys
// naming a browser or platform found only in the current catalogue select nothing.
constexpr const char* kEarlierIeVersions = "7.0|6.0|5.5|5.01|5.0|4.0";
const std::vector<LoadCase> kEarlierLoadCases{
    {"NoKeys", "", "Microsoft Internet Explorer", kEarlierIeVersions, "6.0", "Windows", "", kDefaultCustom, 1},
    {"NavigatorIsThirdShown", "Browser_Type=Netscape Navigator\nBrowserVer=4.76\nBrowserPlatform=SunOs\n",
     "Netscape Navigator", "6.2|6.0|4.76|4.6|4.5|4.0", "4.76", "SunOs", "", kDefaultCustom, 1},
    {"FirefoxIsSecondShown", "Browser_Type=Mozilla Firefox\nBrowserVer=1.5.0.6\n",
     "Mozilla Firefox", "1.5.0.6|1.5.0.4|1.5|1.0.7|1.0.6|1.0", "1.5.0.6", "Windows", "", kDefaultCustom, 1},
    {"CombinedKeyWins", "BrowserType=Netscape Navigator 4.76\nBrowser_Type=Mozilla Firefox\n",
     "Netscape Navigator", "6.2|6.0|4.76|4.6|4.5|4.0", "4.76", "Windows", "", kDefaultCustom, 1},
    {"CombinedWithoutDigit", "BrowserType=Netscape\n", "", "", "", "Windows", "", kDefaultCustom, 1},
    {"CurrentEditionsBrowser", "Browser_Type=Google Chrome\nBrowserVer=15.0.860.0\n", "", "", "", "Windows", "", kDefaultCustom, 1},
    {"CurrentEditionsPlatform", "BrowserPlatform=Windows 7\n", "Microsoft Internet Explorer", kEarlierIeVersions, "6.0", "", "", kDefaultCustom, 1},
    {"EmptyBrowserTypeChoosesFirst", "Browser_Type=\n", "Microsoft Internet Explorer", kEarlierIeVersions, "6.0", "Windows", "", kDefaultCustom, 1},
    {"LanguageAndCustom", "BrowserLanguage=fr-fr\nCustomUserAgent=mine\nUseCustomAgent=0\n",
     "Microsoft Internet Explorer", kEarlierIeVersions, "6.0", "Windows", "French (France)", "mine", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Edition, DialogLoad, ::testing::ValuesIn(kEarlier ? kEarlierLoadCases : kCurrentLoadCases),
                         tessaly::test::CaseName{});

// Before Load, the browser list holds the edition's browsers in catalogue order, not sorted. The
// platform list is sorted ignoring case, e.g. "Win32" before "Windows" and "Windows Vista" before
// "WinNT". The version list holds one empty entry, the language list is empty until Load reads the
// catalogue, and no browser is selected.
TEST_F(Dialog, TemplateEntriesOfTheEdition) {
  m_selection.FillTemplateEntries();
  const Texts browsers = kEarlier ? Texts{"Microsoft Internet Explorer", "Mozilla Firefox", "Netscape Navigator"}
                                  : Texts{"Microsoft Internet Explorer", "Google Chrome", "Mozilla Firefox"};
  const Texts platforms = kEarlier
                              ? Texts{"Kestrix", "Linux", "SunOs", "Win32", "Windows", "WinNT", "WinXP"}
                              : Texts{"Kestrix",      "Linux",     "SunOs",         "Win32", "Windows", "Windows 2003",
                                      "Windows 2008", "Windows 7", "Windows Vista", "WinNT", "WinXP"};
  EXPECT_EQ(m_lists.browserTypes.Entries(), browsers);
  EXPECT_EQ(m_lists.versions.Entries(), Texts{""});
  EXPECT_EQ(m_lists.platforms.Entries(), platforms);
  EXPECT_EQ(m_lists.languages.Count(), 0u);
  EXPECT_EQ(m_lists.browserTypes.Selection(), std::nullopt);
}

// FillVersions refills the list for the newly chosen browser and selects its first, newest entry.
// Switching back to the first browser gives "10.0" in the current edition, not the "7.0" loaded
// before, so an earlier version choice is not kept.
TEST_F(Dialog, FillVersionsChoosesTheFirstOfTheNewBrowser) {
  Opened("BrowserVer=7.0\n");
  ASSERT_EQ(m_lists.versions.Text(), "7.0");
  Choose(m_lists.browserTypes, "Mozilla Firefox");
  m_selection.FillVersions();
  EXPECT_EQ(m_lists.versions.Text(), kEarlier ? "1.5.0.6" : "6.0");
  Choose(m_lists.browserTypes, "Microsoft Internet Explorer");
  m_selection.FillVersions();
  EXPECT_EQ(m_lists.versions.Text(), kEarlier ? "7.0" : "10.0");
}

// A browser missing from the catalogue leaves no browser selected. FillVersions then keeps the
// single empty version entry and selects it at index 0, even though the selection was cleared just
// before.
TEST_F(Dialog, FillVersionsWithoutBrowserKeepsTheEntries) {
  Opened("Browser_Type=Opera\n");
  m_lists.versions.Select(std::nullopt);
  m_selection.FillVersions();
  EXPECT_EQ(m_lists.versions.Entries(), Texts{""});
  EXPECT_EQ(m_lists.versions.Selection(), std::optional<std::size_t>(0));
}

// With no file, Store creates one with "\r\n" line ends and writes the keys in a fixed order.
// UseBrowserAgent is 0 because the custom flag is on, no BrowserUserAgent key is written, and the
// returned agent is the custom text.
TEST_F(Dialog, StoreWritesTheKeysInOrder) {
  Opened("");
  const tessaly::BrowserSelectionStored stored = m_selection.Store();
  EXPECT_EQ(stored.result, tessaly::kUserAgentComposed);
  EXPECT_EQ(stored.userAgent, kDefaultCustom);
  EXPECT_FALSE(stored.writeError);
  EXPECT_EQ(ReadFile(m_settings),
            "[WEB]\r\nBrowser_Type=Microsoft Internet Explorer\r\nBrowserVer=6.0\r\nBrowserPlatform=Windows\r\n"
            "BrowserLanguage=\r\nCustomUserAgent=" +
                kDefaultCustom + "\r\nUseCustomAgent=1\r\nUseBrowserAgent=0\r\n");
}

// The file already exists with "\n" line ends, and the new keys follow with "\n" too.
// UseCustomAgent keeps its place near the top, so the tail from CustomUserAgent holds only the
// newly added UseBrowserAgent and BrowserUserAgent, the composed agent last. The language name
// chosen in the list is stored as its code "en-us".
TEST_F(Dialog, StoreComposesAndWritesTheBrowserAgentLast) {
  Opened("UseCustomAgent=0\n");
  Choose(m_lists.browserTypes, "Mozilla Firefox");
  m_selection.FillVersions();
  Choose(m_lists.versions, kEarlier ? "1.5" : "5.0");
  Choose(m_lists.platforms, kEarlier ? "WinNT" : "Windows Vista");
  Choose(m_lists.languages, "English (United States)");
  const tessaly::BrowserSelectionStored stored = m_selection.Store();
  const std::string expected =
      kEarlier ? "Mozilla/5.0 (Windows; U; Windows NT 5.0; en-us; rv:1.8) Gecko/20051111 Firefox/1.5"
               : "Mozilla/5.0 (Windows NT 6.0; rv:5.0; en-us) Gecko/20110619 Firefox/5.0";
  EXPECT_EQ(stored.result, tessaly::kUserAgentComposed);
  EXPECT_EQ(stored.userAgent, expected);
  EXPECT_EQ(Stored("BrowserUserAgent"), expected);
  EXPECT_EQ(Stored("BrowserLanguage"), "en-us");
  EXPECT_EQ(Stored("UseCustomAgent"), "0");
  EXPECT_EQ(Stored("UseBrowserAgent"), "1");
  const std::string file = ReadFile(m_settings);
  EXPECT_EQ(file.substr(file.find("CustomUserAgent=")),
            "CustomUserAgent=" + kDefaultCustom + "\nUseBrowserAgent=1\nBrowserUserAgent=" + expected + "\n");
}

// The combined key selects the first browser, and with platform Linux, Store refuses with
// kUserAgentIeOnUnix and an empty agent. The separate keys are still written from the selection,
// the combined key is removed and UseBrowserAgent becomes 1, but BrowserUserAgent keeps "old"
// because nothing was composed.
TEST_F(Dialog, RefusalLeavesTheSelectionWrittenAndTheBrowserAgentAsItWas) {
  Opened(
      "BrowserType=Microsoft Internet Explorer 6.0\nBrowserPlatform=Linux\nUseCustomAgent=0\n"
      "UseBrowserAgent=0\nBrowserUserAgent=old\n");
  const tessaly::BrowserSelectionStored stored = m_selection.Store();
  EXPECT_EQ(stored.result, tessaly::kUserAgentIeOnUnix);
  EXPECT_EQ(stored.userAgent, "");
  EXPECT_EQ(Stored("BrowserType"), std::nullopt);
  EXPECT_EQ(Stored("Browser_Type"), "Microsoft Internet Explorer");
  EXPECT_EQ(Stored("BrowserVer"), "6.0");
  EXPECT_EQ(Stored("BrowserPlatform"), "Linux");
  EXPECT_EQ(Stored("CustomUserAgent"), kDefaultCustom);
  EXPECT_EQ(Stored("UseCustomAgent"), "0");
  EXPECT_EQ(Stored("UseBrowserAgent"), "1");
  EXPECT_EQ(Stored("BrowserUserAgent"), "old");
}

// The stored browser comes from the other edition's catalogue, and "Amiga" is no platform, so
// nothing is selected. Store writes the empty browser, version and platform texts, refuses with
// kUserAgentBrowserNotSupported and writes no BrowserUserAgent.
TEST_F(Dialog, UnchosenBrowserIsRefusedWithItsEmptyTextsWritten) {
  Opened(std::string("Browser_Type=") + (kEarlier ? "Google Chrome" : "Netscape Navigator") +
         "\nBrowserVer=4.76\nBrowserPlatform=Amiga\nUseCustomAgent=0\n");
  EXPECT_EQ(m_selection.Store().result, tessaly::kUserAgentBrowserNotSupported);
  EXPECT_EQ(Stored("Browser_Type"), "");
  EXPECT_EQ(Stored("BrowserVer"), "");
  EXPECT_EQ(Stored("BrowserPlatform"), "");
  EXPECT_EQ(Stored("BrowserUserAgent"), std::nullopt);
}

// The combined key outranks Browser_Type, and Store replaces it with its parts. In the earlier
// edition "5.0" is not among that browser's versions, so BrowserVer is written empty.
TEST_F(Dialog, StoreWritesTheCombinedKeysParts) {
  Opened("BrowserType=Mozilla Firefox 5.0\nBrowser_Type=Google Chrome\n");
  m_selection.Store();
  EXPECT_EQ(Stored("BrowserType"), std::nullopt);
  EXPECT_EQ(Stored("Browser_Type"), "Mozilla Firefox");
  EXPECT_EQ(Stored("BrowserVer"), kEarlier ? "" : "5.0");
}

// The browser is matched ignoring case but written with the list's spelling. The version "10"
// matches no whole entry, so BrowserVer is written empty.
TEST_F(Dialog, StoreSpellsTheBrowserAsTheListDoes) {
  Opened("Browser_Type=mozilla firefox\nBrowserVer=10\n");
  m_selection.Store();
  EXPECT_EQ(Stored("Browser_Type"), "Mozilla Firefox");
  EXPECT_EQ(Stored("BrowserVer"), "");
}

// Any non-zero flag means custom and is written back as "1", e.g. 5 here. An empty custom text is
// returned and stored as it is, not replaced by the default, and BrowserUserAgent is left as it
// was.
TEST_F(Dialog, CustomCaseReturnsTheCustomTextEvenEmpty) {
  Opened("UseCustomAgent=0\nBrowserUserAgent=old\n");
  m_selection.SetCustomText("");
  m_selection.SetUseCustom(5);
  const tessaly::BrowserSelectionStored stored = m_selection.Store();
  EXPECT_EQ(stored.result, tessaly::kUserAgentComposed);
  EXPECT_EQ(stored.userAgent, "");
  EXPECT_EQ(Stored("CustomUserAgent"), "");
  EXPECT_EQ(Stored("UseCustomAgent"), "1");
  EXPECT_EQ(Stored("UseBrowserAgent"), "0");
  EXPECT_EQ(Stored("BrowserUserAgent"), "old");
}

// This catalogue has an entry "xx" with an empty name and lacks "de-de", so Load selects no
// language. Store writes "", not the code of the empty-named entry.
TEST_F(Dialog, NoLanguageChosenStoresNoCodeEvenWithAnEmptyName) {
  WriteFile(m_dir / "dat/lang_code.txt", "xx;\nen-us;English (United States)\n");
  Opened("BrowserLanguage=de-de\nUseCustomAgent=0\n");
  ASSERT_EQ(m_lists.languages.Selection(), std::nullopt);
  m_selection.Store();
  EXPECT_EQ(Stored("BrowserLanguage"), "");
}

// Without a catalogue nobody can choose a language: the stored one is kept, not wiped.
TEST_F(Dialog, MissingCatalogueKeepsTheStoredLanguage) {
  ::unlink((m_dir / "dat/lang_code.txt").c_str());
  // With the catalogue deleted, OpenFailure holds a message and the language list cannot be
  // filled. Store then keeps the stored code "de-de", both in the key and in the composed agent.
  Opened("BrowserLanguage=de-de\nUseCustomAgent=0\nBrowserPlatform=WinXP\nBrowserVer=7.0\n");
  EXPECT_NE(m_selection.Languages().OpenFailure(), "");
  const tessaly::BrowserSelectionStored stored = m_selection.Store();
  std::string expected;
  // The expected agent comes from ComposeUserAgent with the first browser, which Load selects when
  // no browser key is stored. This shows that Store passes the kept code through, and the next
  // check shows the code really appears in the text.
  tessaly::ComposeUserAgent("WinXP", "Microsoft Internet Explorer", "7.0", "de-de", expected);
  EXPECT_EQ(stored.userAgent, expected);
  EXPECT_NE(expected.find("de-de"), std::string::npos);
  EXPECT_EQ(Stored("BrowserLanguage"), "de-de");
}

// With no catalogue and no stored code, the agent is composed without a language part and
// BrowserLanguage is written empty.
TEST_F(Dialog, MissingCatalogueAndNoStoredLanguageComposesWithoutLanguage) {
  ::unlink((m_dir / "dat/lang_code.txt").c_str());
  Opened("UseCustomAgent=0\nBrowserPlatform=WinXP\nBrowserVer=7.0\n");
  const tessaly::BrowserSelectionStored stored = m_selection.Store();
  EXPECT_EQ(stored.userAgent, "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1)");
  EXPECT_EQ(Stored("BrowserLanguage"), "");
}

// A 150-character code and the 294-character custom text both pass through Load and Store without
// being cut.
TEST_F(Dialog, LongValuesSurviveLoadAndStoreUnchanged) {
  const std::string code(150, 'c');
  WriteFile(m_dir / "dat/lang_code.txt", code + ";Long\n");
  Opened("CustomUserAgent=" + kLongCustom + "\nBrowserLanguage=" + code + "\n");
  m_selection.Store();
  EXPECT_EQ(Stored("CustomUserAgent"), kLongCustom);
  EXPECT_EQ(Stored("BrowserLanguage"), code);
}

// The settings path lies in a folder that does not exist, so the writes fail. Store still returns
// the composed result and the default custom agent, with writeError set.
TEST_F(Dialog, FailedWritesAreReportedAndTheResultStillGiven) {
  CBrowserSelection selection(m_dir / "missing/settings.ini", m_lists.Bind());
  selection.FillTemplateEntries();
  selection.Load();
  const tessaly::BrowserSelectionStored stored = selection.Store();
  EXPECT_TRUE(stored.writeError);
  EXPECT_EQ(stored.result, tessaly::kUserAgentComposed);
  EXPECT_EQ(stored.userAgent, kDefaultCustom);
}

// One stored [WEB] section and the text the page shows for it.
struct DisplayCase {
  const char* name;
  std::string web;
  // Empty: the page's fallback.
  std::string shown;
};

class PageDisplay : public Dialog, public ::testing::WithParamInterface<DisplayCase> {};

// DisplayText is static and reads the file itself, with no Load or filled lists. The fallback
// differs by edition: only the current edition's fallback carries a language name.
TEST_P(PageDisplay, ShowsTheKeyTheFlagsName) {
  const DisplayCase& c = GetParam();
  WriteFile(m_settings, "[WEB]\n" + c.web);
  const std::string fallback = kEarlier ? "Mozilla/4.0 (compatible; MSIE 6.0; Windows)"
                                        : "Mozilla/4.0 (compatible; MSIE 6.0; Windows; English (United States))";
  EXPECT_EQ(CBrowserSelection::DisplayText(m_settings), c.shown.empty() ? fallback : c.shown);
}

// clang-format off
const DisplayCase kDisplayCases[] = {
    {"NoKeys", "", ""},
    {"CustomByDefault", "CustomUserAgent=mine\nBrowserUserAgent=composed\n", "mine"},
    {"CustomFlagEmptyTakesDefault", "UseCustomAgent=\nCustomUserAgent=mine\n", "mine"},
    {"EmptyCustomFallsBack", "UseCustomAgent=1\nCustomUserAgent=\n", ""},
    {"ComposedAgent", "UseCustomAgent=0\nUseBrowserAgent=1\nBrowserUserAgent=composed\nCustomUserAgent=mine\n", "composed"},
    {"EmptyComposedAgentFallsBack", "UseCustomAgent=0\nUseBrowserAgent=1\nBrowserUserAgent=\n", ""},
    {"OlderKeyWithoutBrowserFlag", "UseCustomAgent=0\nBrowserType=Microsoft Internet Explorer 6.0\nBrowserUserAgent=composed\n",
     "Microsoft Internet Explorer 6.0"},
    {"OlderKeyWithBothFlagsOff", "UseCustomAgent=0\nUseBrowserAgent=0\nBrowserType=Microsoft Internet Explorer 6.0\n",
     "Microsoft Internet Explorer 6.0"},
    {"FlagNotANumberIsOff", "UseCustomAgent=on\nUseBrowserAgent=2\nBrowserUserAgent=composed\n", "composed"},
    {"EarlierEditionsComposedFile", "UseCustomAgent=0\nUseBrowserAgent=1\nBrowser_Type=Netscape Navigator\nBrowserUserAgent=Mozilla/4.76 (WinNT; U)\n",
     "Mozilla/4.76 (WinNT; U)"},
    {"CutAt255", "CustomUserAgent=" + std::string(255, 'a') + std::string(45, 'b') + "\n", std::string(255, 'a')},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, PageDisplay, ::testing::ValuesIn(kDisplayCases), tessaly::test::CaseName{});

// With no file, only the beginning that both editions' fallbacks share is checked. rfind with
// start 0 returns 0 only when the text starts with it.
TEST_F(Dialog, PageShowsTheFallbackWithoutAFile) {
  EXPECT_EQ(CBrowserSelection::DisplayText(m_dir / "absent.ini").rfind("Mozilla/4.0 (compatible; MSIE 6.0; Windows", 0),
            0u);
}

}  // namespace
