/*
 * Holds, as compile-time tables, the library's three dialog templates: the Browser Emulation page,
 * which is a child window, and two modal dialogs, the User-Agent dialog and the content types
 * dialog. Each template lists its controls in creation order, and each control has an id, a window
 * class, a style, a text and a position. Places and sizes that differ by edition are chosen at
 * compile time from kEdition. The combo boxes of the User-Agent dialog take their first entries
 * from browser_lists.h. LibraryDialogs hands out the whole table as a span over static storage.
 */
#include "resources/dialog_templates.h"

#include <array>

#include "edition/edition.h"
#include "resources/browser_lists.h"
#include "resources/resource_ids.h"
#include "win32/user32.h"
#include "win32/windef.h"

namespace tessaly::res {

namespace {

using platform::DialogControl;
using platform::DialogTemplate;

// True in the earlier edition; every edition-dependent place, size and list choice below follows
// it.
constexpr bool kEarlier = kEdition == Edition::Earlier;
// The id of controls that nothing addresses by id, such as headings, labels, icons and the etched
// line; -1 is the usual static id of Win32 templates.
constexpr int kNoId = -1;
// Every control starts visible; the templates' own styles do not include it.
constexpr DWORD kShown = WS_VISIBLE;
// Because each template has DS_SETFONT, the dialog manager uses this face and the point size below
// for every control and for the dialog units that all places are measured in.
constexpr const char kFont[] = "MS Sans Serif";
constexpr int kPoints = 8;
// The hint panel's title and body at creation; both windows that have a hint panel use the same
// pair.
constexpr const char kHintTitle[] = "Help Title";
constexpr const char kHintText[] = "This is item description, with operational instructions";

// The edition's places of the tab's controls that differ.
constexpr short kButtonLeft = kEarlier ? 265 : 272;
// Widths of three check boxes that change by edition, e.g. the download box is 161 units wide in
// the current edition and 136 in the earlier one.
constexpr short kDownloadWidth = kEarlier ? 136 : 161;
constexpr short kNewUserWidth = kEarlier ? 133 : 161;
constexpr short kClearCacheWidth = kEarlier ? 109 : 146;
// Left edge of the etched line beside the "Browser properties" heading at x 13; the line is 225
// units long in both editions.
constexpr short kLineLeft = kEarlier ? 105 : 98;

// Creation order is also tab order. The check boxes at x 73 sit under boxes at x 49 for the
// options they need in browser_emu_settings.cpp, e.g. cache HTML under simulate cache, clear cache
// under new user. The icon static takes IDI_BROWSER_EMU in its ninth field.
constexpr DialogControl kBrowserEmuControls[] = {
    {kNoId, "Static", kShown | WS_GROUP, "User-Agent (browser to be emulated):", 49, 21, 119, 10},
    {IDC_USER_AGENT, "Edit", kShown | ES_MULTILINE | ES_READONLY, "", 70, 33, 192, 18},
    {IDC_CHANGE_USER_AGENT, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "&Change...", kButtonLeft, 27, 53, 15},
    {IDC_SIMULATE_CACHE, "Button", kShown | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, "Simulate &browser cache", 49, 50,
     138, 10},
    {IDC_CACHE_HTML_PAGES, "Button", kShown | WS_TABSTOP | BS_AUTOCHECKBOX, "Cach&e URLs requiring content (HTMLs)", 73,
     64, 141, 10},
    {IDC_ADVANCED, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "Ad&vanced...", kButtonLeft, 62, 53, 14},
    {IDC_CHECK_NEWER_PAGES, "Button", kShown | WS_TABSTOP | BS_AUTOCHECKBOX,
     "Check for newer ve&rsions of stored pages every visit to the page", 73, 78, 239, 10},
    {IDC_SEARCH_FOR_IMAGES, "Button", kShown | WS_TABSTOP | BS_AUTOCHECKBOX, "&Download non-HTML resources", 49, 94,
     kDownloadWidth, 10},
    {IDC_RESET_CONTEXT, "Button", kShown | WS_TABSTOP | BS_AUTOCHECKBOX, "Simulate a &new user on each iteration", 49,
     109, kNewUserWidth, 10},
    {IDC_CLEAR_CACHE, "Button", kShown | WS_TABSTOP | BS_AUTOCHECKBOX, "Cle&ar cache on each iteration", 73, 123,
     kClearCacheWidth, 10},
    {IDC_HINT_TITLE, "Button", kShown | BS_GROUPBOX, kHintTitle, 7, kEarlier ? short{145} : short{144},
     kEarlier ? short{323} : short{336}, kEarlier ? short{59} : short{110}},
    {IDC_HINT_TEXT, "Static", kShown | WS_GROUP, kHintText, 13, kEarlier ? short{156} : short{155},
     kEarlier ? short{311} : short{323}, kEarlier ? short{41} : short{94}},
    {kNoId, "Static", kShown | SS_ICON, "", 13, 21, 20, 20, IDI_BROWSER_EMU},
    {kNoId, "Static", kShown | WS_GROUP, "Browser properties", 13, 4, 59, 8},
    {kNoId, "Static", kShown | SS_ETCHEDHORZ | SS_SUNKEN, "", kLineLeft, 8, 225, 1},
};

// Drop-down lists without an edit field, with a scroll bar when the list is long; sorting is added
// per control.
constexpr DWORD kDropDownList = kShown | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;

// The group box has WS_GROUP, and the next control with WS_GROUP is the "Browser &type" label, so
// the two auto radio buttons between them form one group and checking one clears the other. Each
// combo box follows its label, so the label's mnemonic moves focus to it. A combo box's height
// includes its dropped list, e.g. 71 units for the browser types. The tenth field gives a list's
// first entries; the language list gets none.
constexpr DialogControl kBrowserTypeControls[] = {
    {kNoId, "Button", kShown | WS_GROUP | BS_GROUPBOX, "", 15, 10, 250, 90},
    {IDC_USE_BROWSER, "Button", kShown | BS_AUTORADIOBUTTON, "Use &browser", 20, 7, 67, 15},
    {IDC_USE_CUSTOM, "Button", kShown | BS_AUTORADIOBUTTON, "Use &custom browser", 20, 107, 86, 15},
    {kNoId, "Static", kShown | WS_GROUP, "Browser &type", 25, 27, 50, 10},
    {IDC_BROWSER_TYPE, "ComboBox", kDropDownList | (kBrowserTypeListSorts ? CBS_SORT : 0), "", 78, 26, 132, 71, 0,
     kBrowserTypeEntries},
    {kNoId, "Static", kShown | WS_GROUP, "Browser &version", 25, 45, 50, 10},
    {IDC_BROWSER_VERSION, "ComboBox", kDropDownList, "", 78, 44, 132, 51, 0, kInitialVersionEntries},
    {kNoId, "Static", kShown | WS_GROUP, "&Platform", 25, 63, 45, 10},
    {IDC_BROWSER_PLATFORM, "ComboBox", kDropDownList | CBS_SORT, "", 78, 62, 132, 48, 0, kPlatformEntries},
    {kNoId, "Static", kShown | WS_GROUP, "&Language", 25, 81, 50, 10},
    {IDC_BROWSER_LANGUAGE, "ComboBox", kDropDownList | CBS_SORT, "", 78, 80, 132, 70},
    {IDC_CUSTOM_USER_AGENT, "Edit", kShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "", 110, 108, 155, 15},
    {IDOK, "Button", kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 92, 129, 50, 14},
    {IDCANCEL, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "Cancel", 145, 129, 50, 14},
};

// The list uses the window class "TessalyCheckList", which has to be registered before the dialog
// is created, or creation fails. Use Defaults is created before Restore List although it sits
// lower, so Tab reaches it first.
constexpr DialogControl kContentTypesControls[] = {
    {IDC_SPECIFY_TYPES, "Button", kShown | WS_TABSTOP | BS_AUTOCHECKBOX,
     "&Specify URLs requiring content in addition to HTML pages", 37, 14, 199, 10},
    {IDOK, "Button", kShown | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", 241, 9, 50, 14},
    {IDCANCEL, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "Cancel", 241, 26, 50, 14},
    {IDC_CONTENT_TYPE_LIST, "TessalyCheckList", kShown | WS_GROUP | WS_TABSTOP, "", 49, 28, 181, 88},
    {IDC_HINT_TITLE, "Button", kShown | BS_GROUPBOX, kHintTitle, 7, 120, 284, 45},
    {IDC_HINT_TEXT, "Static", kShown, kHintText, 11, 129, 273, 34},
    {IDC_USE_DEFAULTS, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "&Use Defaults", 241, 69, 50, 14},
    {IDC_RESTORE_LIST, "Button", kShown | WS_TABSTOP | BS_PUSHBUTTON, "&Restore List", 241, 51, 50, 14},
    {kNoId, "Static", kShown | SS_ICON, "", 7, 11, 21, 20, IDI_CONTENT_TYPES},
};

// Style shared by the two modal dialogs: a popup with a caption, a system menu and a modal frame,
// plus DS_SETFONT so that kFont applies.
constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// One entry per dialog: its id, style, caption, font face, point size, character set, width and
// height in dialog units, and its controls; e.g. the page is 337 by 209 units in the earlier
// edition and 360 by 280 in the current one.
constexpr DialogTemplate kDialogs[] = {
    {IDD_BROWSER_EMU, WS_CHILD | WS_CAPTION | DS_SETFONT, "Browser Emulation", kFont, kPoints, ANSI_CHARSET,
     kEarlier ? short{337} : short{360}, kEarlier ? short{209} : short{280}, kBrowserEmuControls},
    {IDD_BROWSER_TYPE, kModalStyle, "User-Agent", kFont, kPoints, ANSI_CHARSET, 284, 150, kBrowserTypeControls},
    {IDD_CONTENT_TYPES, kModalStyle, "Cache URL requiring content - advanced", kFont, kPoints, ANSI_CHARSET, 298, 172,
     kContentTypesControls},
};

}  // namespace

// The span points into the static table, so callers may keep it; the order is the page, the
// User-Agent dialog, then the content types dialog.
std::span<const platform::DialogTemplate> LibraryDialogs() { return kDialogs; }

}  // namespace tessaly::res
