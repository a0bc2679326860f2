// The dialog extension: the read-only presentation, the class fonts of a Japanese system,
// the reserved range, and the 200-window limit of its walks.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/window.h"
#include "resources/resource_ids.h"
#include "tests/framework/framework_test_support.h"
#include "tests/platform/window_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/scoped_env.h"

namespace {

using namespace tessaly::res;

using tessaly::test::FrameworkTest;
using tessaly::test::ScopedEnv;

// Checks the dialog extension of CBasePropertyPage on pages made from the in-memory test
// templates. The read-only pass is driven by m_bReadOnly together with m_bCloseOnly,
// m_bAllControls, the restriction list and feature bit 1. It is judged by each child's enabled and
// visible state, the edit's read-only style and the OK caption. Under a Japanese locale a Western
// template gives text controls a Japanese font, whose face name is the byte string kept here.
// Other tests check the walk and restriction bounds, the fonts' lifetime and the reserved id
// range.
constexpr const char* kJapaneseFace = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

// Adds nothing to the base page except the choice of template; the second base argument is always
// 0 here.
class CTestPage : public CBasePropertyPage {
 public:
  explicit CTestPage(UINT templateId) : CBasePropertyPage(templateId, 0) {}
};

// Reads at most 63 characters of a window's text.
std::string TextOf(HWND window) {
  char text[64] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Returns the record of whatever font the window reports for WM_GETFONT, or a zero-filled record
// when FontRecord has none.
LOGFONTA FontOf(HWND window) {
  return platform::gdi::FontRecord(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)))
      .value_or(LOGFONTA{});
}

// Inputs for one read-only run, followed by the ids expected disabled, the ids expected hidden and
// the expected OK caption.
struct ReadOnlyCase {
  const char* name;
  int closeOnly;
  int allControls;
  std::vector<int> restrictIds;
  int features;
  bool hostHasCaption;
  std::set<int> disabled;
  std::set<int> hidden;
  std::string okCaption;
};

class ReadOnlyPresentation : public FrameworkTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyPresentation, LocksTheControlsItCovers) {
  const ReadOnlyCase& c = GetParam();
  // Removing the test host from the resource chain takes away string 20430, the Close caption, so
  // OK must keep its own text.
  if (!c.hostHasCaption) platform::LeaveResourceChain(tessaly::test::TestHost());
  CTestPage page(tessaly::test::kReadOnlyTemplate);
  page.m_bReadOnly = 1;
  page.m_bCloseOnly = c.closeOnly;
  page.m_bAllControls = c.allControls;
  page.m_nFeatures = c.features;
  page.m_nRestrictCount = static_cast<int>(c.restrictIds.size());
  std::copy(c.restrictIds.begin(), c.restrictIds.end(), page.m_nRestrictIds);
  Show(page);
  // Every child is checked both ways: listed ids must be disabled or hidden, and every other
  // child, the labels with id -1 included, must stay enabled and visible.
  for (HWND child = GetTopWindow(page.m_hWnd); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    EXPECT_EQ(IsWindowEnabled(child) == FALSE, c.disabled.count(id) == 1) << "enabled state of " << id;
    EXPECT_EQ((GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) == 0, c.hidden.count(id) == 1) << "visibility of " << id;
  }
  // A locked edit must be both disabled and given ES_READONLY; an edit left alone keeps its
  // template style, which here lacks ES_READONLY.
  const bool editLocked = c.disabled.count(IDC_USER_AGENT) == 1;
  EXPECT_EQ((GetWindowLongA(GetDlgItem(page.m_hWnd, IDC_USER_AGENT), GWL_STYLE) & ES_READONLY) != 0, editLocked);
  EXPECT_EQ(TextOf(GetDlgItem(page.m_hWnd, IDOK)), c.okCaption);
}

constexpr int kAllFeatures = 7;
// Locking every control covers the edit, the Change button, the check box, the combo box and the
// check list, but not the label, the group box, OK or Help; Cancel is handled separately by
// close-only.
const std::set<int> kLockedByAll = {IDC_USER_AGENT, IDC_CHANGE_USER_AGENT, IDC_SIMULATE_CACHE, IDC_BROWSER_TYPE,
                                    IDC_CONTENT_TYPE_LIST};

// In these cases Cancel is hidden with close-only and disabled without it. A restriction list
// locks just its listed ids, and clearing bit 1 of the features does nothing at all. OK becomes
// Close only when close-only is set, the pass is on and the host string is found.
const ReadOnlyCase kReadOnlyCases[] = {
    {"EveryControlCloseOnly", 1, 1, {}, kAllFeatures, true, kLockedByAll, {IDCANCEL}, "Close"},
    {"CancelDisabledNotHiddenWithoutCloseOnly",
     0,
     1,
     {},
     kAllFeatures,
     true,
     {IDC_USER_AGENT, IDC_CHANGE_USER_AGENT, IDC_SIMULATE_CACHE, IDC_BROWSER_TYPE, IDC_CONTENT_TYPE_LIST, IDCANCEL},
     {},
     "OK"},
    {"EmptyRestrictionOnlyRecaptionsOk", 1, 0, {}, kAllFeatures, true, {}, {}, "Close"},
    {"RestrictedToListedIds",
     1,
     0,
     {IDC_USER_AGENT, IDC_SIMULATE_CACHE, IDCANCEL},
     kAllFeatures,
     true,
     {IDC_USER_AGENT, IDC_SIMULATE_CACHE},
     {IDCANCEL},
     "Close"},
    {"NothingAskedNothingDone", 0, 0, {}, kAllFeatures, true, {}, {}, "OK"},
    {"PassSwitchedOff", 1, 1, {}, kAllFeatures & ~1, true, {}, {}, "OK"},
    {"OkKeepsItsCaptionWithoutTheHostsString", 1, 1, {}, kAllFeatures, false, kLockedByAll, {IDCANCEL}, "OK"},
};
INSTANTIATE_TEST_SUITE_P(Variants, ReadOnlyPresentation, ::testing::ValuesIn(kReadOnlyCases),
                         tessaly::test::CaseName());

class DialogExtension : public FrameworkTest {};

// Without m_bReadOnly, no child is disabled.
TEST_F(DialogExtension, ReadOnlyIsOffUnlessTheHolderAsks) {
  CTestPage page(tessaly::test::kReadOnlyTemplate);
  Show(page);
  for (HWND child = GetTopWindow(page.m_hWnd); child; child = GetWindow(child, GW_HWNDNEXT))
    EXPECT_TRUE(IsWindowEnabled(child));
}

TEST_F(DialogExtension, WalksVisitOnlyTheFirst200Windows) {
  ScopedEnv locale("LC_ALL", "ja_JP.UTF-8");
  CTestPage page(tessaly::test::kManyTemplate);
  page.m_bReadOnly = 1;
  Show(page);
  for (int i = 0; i < tessaly::test::kManyCount; ++i) {
    const HWND edit = GetDlgItem(page.m_hWnd, tessaly::test::kManyFirstId + i);
    // The template holds kManyCount edits, and only those with an index below kMaxWalk are
    // disabled and given the Shift-JIS font, so both walks stop at the same bound.
    const bool visited = i < CDlgExt::kMaxWalk;
    EXPECT_EQ(IsWindowEnabled(edit) == FALSE, visited) << "edit " << i;
    EXPECT_EQ(FontOf(edit).lfCharSet == SHIFTJIS_CHARSET, visited) << "font of edit " << i;
  }
}

TEST_F(DialogExtension, RestrictionListBeyondItsSizeIsReadNoFurther) {
  CTestPage page(tessaly::test::kReadOnlyTemplate);
  page.m_bReadOnly = 1;
  page.m_bAllControls = 0;
  // The count claims far more entries than the array holds, and the pass reads only
  // kMaxRestrictIds of them. So the id in the last slot is locked, and the Change button, listed
  // nowhere, stays enabled.
  page.m_nRestrictCount = 100000;
  page.m_nRestrictIds[CDlgExt::kMaxRestrictIds - 1] = IDC_SIMULATE_CACHE;
  Show(page);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page.m_hWnd, IDC_SIMULATE_CACHE)));
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page.m_hWnd, IDC_CHANGE_USER_AGENT)));
}

// A locale, a template, and whether the text controls should get the Japanese class font.
struct FontCase {
  const char* name;
  const char* locale;
  UINT templateId;
  bool classFonts;
};

class ClassFonts : public FrameworkTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(ClassFonts, JapaneseFontOnTextControlsOnlyForAWesternTemplateOnAJapaneseSystem) {
  const FontCase& c = GetParam();
  ScopedEnv locale("LC_ALL", c.locale);
  CTestPage page(c.templateId);
  Show(page);
  const LOGFONTA templateFont = FontOf(page.m_hWnd);
  // The edit, the static, the combo box and list box 1070 take the class font (the Japanese face,
  // height 13, SHIFTJIS_CHARSET) or else share the page's template font.
  for (int id : {IDC_USER_AGENT, IDC_HINT_TEXT, IDC_BROWSER_TYPE, 1070}) {
    const LOGFONTA font = FontOf(GetDlgItem(page.m_hWnd, id));
    if (c.classFonts) {
      EXPECT_STREQ(font.lfFaceName, kJapaneseFace) << id;
      EXPECT_EQ(font.lfHeight, 13) << id;
      EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << id;
    } else {
      EXPECT_STREQ(font.lfFaceName, templateFont.lfFaceName) << id;
      EXPECT_EQ(font.lfHeight, templateFont.lfHeight) << id;
    }
  }
  for (int id : {IDC_CHANGE_USER_AGENT, IDC_SIMULATE_CACHE, IDC_HINT_TITLE, IDC_BROWSER_VERSION})
    EXPECT_STREQ(FontOf(GetDlgItem(page.m_hWnd, id)).lfFaceName, templateFont.lfFaceName)
        << "buttons, group boxes and other classes keep the template font: " << id;
  // rfind from position 0 tests for a ja prefix: m_fontLocal and m_pEditFont are made on a
  // Japanese system whatever the template.
  const bool japanese = std::string(c.locale).rfind("ja", 0) == 0;
  EXPECT_EQ(page.m_fontLocal.GetSafeHandle() != nullptr, japanese);
  EXPECT_EQ(page.m_pEditFont != nullptr, japanese);
  // m_nFontLanguage follows the template's font: 3 for the Shift-JIS template and 1 otherwise,
  // even under the C locale.
  EXPECT_EQ(page.m_nFontLanguage, c.templateId == tessaly::test::kShiftJisPageTemplate ? 3 : 1);
}

const FontCase kFontCases[] = {
    {"JapaneseSystemWesternTemplate", "ja_JP.UTF-8", tessaly::test::kPageTemplate, true},
    {"JapaneseSystemShiftJisTemplate", "ja_JP.UTF-8", tessaly::test::kShiftJisPageTemplate, false},
    {"WesternSystemWesternTemplate", "en_US.UTF-8", tessaly::test::kPageTemplate, false},
    {"WesternSystemShiftJisTemplate", "C", tessaly::test::kShiftJisPageTemplate, false},
};
INSTANTIATE_TEST_SUITE_P(Systems, ClassFonts, ::testing::ValuesIn(kFontCases), tessaly::test::CaseName());

TEST_F(DialogExtension, FontsFollowTheChosenFaceAndAreMadeOncePerObject) {
  ScopedEnv locale("LC_ALL", "ja_JP.UTF-8");
  CTestPage page(tessaly::test::kPageTemplate);
  Show(page);
  const LOGFONTA bold = platform::gdi::FontRecord(page.m_fontBold).value();
  const LOGFONTA normal = platform::gdi::FontRecord(page.m_fontNormal).value();
  const LOGFONTA large = platform::gdi::FontRecord(page.m_fontLarge).value();
  // The three extension fonts: bold at height 8 and weight 900, normal at weight 400, and large at
  // height 13 with weight 0 and the Japanese face.
  EXPECT_EQ(bold.lfHeight, 8);
  EXPECT_EQ(bold.lfWeight, 900);
  EXPECT_EQ(normal.lfWeight, 400);
  EXPECT_EQ(large.lfHeight, 13);
  EXPECT_EQ(large.lfWeight, 0);
  EXPECT_STREQ(large.lfFaceName, kJapaneseFace) << "a Western template on a Japanese system takes the Japanese face";
  const HGDIOBJ first = page.m_fontLocal.GetSafeHandle();
  // Destroying the window and showing the same object again keeps the m_fontLocal handle, so that
  // font is made once per object, while the new controls still receive the class fonts.
  page.DestroyWindow();
  Show(page);
  EXPECT_EQ(page.m_fontLocal.GetSafeHandle(), first);
  EXPECT_STREQ(FontOf(GetDlgItem(page.m_hWnd, IDC_USER_AGENT)).lfFaceName, kJapaneseFace)
      << "a window made again still gets the class fonts";
}

TEST_F(DialogExtension, WindowWithoutFontTakesItsLanguageFromTheSystem) {
  ScopedEnv locale("LC_ALL", "ja_JP.UTF-8");
  CTestPage page(tessaly::test::kNoFontTemplate);
  Show(page);
  // kNoFontTemplate lacks DS_SETFONT, so the language is taken from the Japanese locale, giving 3
  // and a Shift-JIS bold font.
  EXPECT_EQ(page.m_nFontLanguage, 3);
  EXPECT_STREQ(platform::gdi::FontRecord(page.m_fontBold).value().lfFaceName, kJapaneseFace);
  EXPECT_EQ(platform::gdi::FontRecord(page.m_fontBold).value().lfCharSet, SHIFTJIS_CHARSET);
}

TEST_F(DialogExtension, FontThatCannotBeMadeIsTriedAgainNextTime) {
  CTestPage page(tessaly::test::kPageTemplate);
  platform::gdi::faults::SetFontCreationFails(true);
  page.InitExtension();
  platform::gdi::faults::SetFontCreationFails(false);
  // A failed creation leaves m_fontLarge without a handle and is not remembered, so the next
  // InitExtension, with creation working again, makes the font.
  EXPECT_EQ(page.m_fontLarge.GetSafeHandle(), nullptr);
  page.InitExtension();
  EXPECT_NE(page.m_fontLarge.GetSafeHandle(), nullptr);
}

TEST_F(DialogExtension, ReservedRangeIsShownOrHiddenTogetherWithTheLargeFont) {
  // Under both SW_HIDE and SW_SHOW, ids 20500 through 20549 follow m_nReservedShow and use
  // m_fontLarge, while the neighbours 20499 and 20550 stay visible with another font.
  for (int show : {SW_HIDE, SW_SHOW}) {
    CTestPage page(tessaly::test::kReservedTemplate);
    page.m_nReservedShow = show;
    Show(page);
    for (int id : {20500, 20549}) {
      const HWND control = GetDlgItem(page.m_hWnd, id);
      EXPECT_EQ((GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0, show == SW_SHOW) << id;
      EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)), page.m_fontLarge.GetSafeHandle());
    }
    for (int id : {20499, 20550}) {
      const HWND control = GetDlgItem(page.m_hWnd, id);
      EXPECT_TRUE(GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) << id;
      EXPECT_NE(reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)), page.m_fontLarge.GetSafeHandle());
    }
  }
}

TEST_F(DialogExtension, FontsGoWithTheObject) {
  const int before = platform::gdi::LiveObjectCount();
  {
    ScopedEnv locale("LC_ALL", "ja_JP.UTF-8");
    CTestPage page(tessaly::test::kPageTemplate);
    Show(page);
  }
  // The extension's font objects are released when the page goes out of scope, which brings the
  // live GDI object count back.
  EXPECT_EQ(platform::gdi::LiveObjectCount(), before);
}

}  // namespace
