/*
 * Implements the Browser Emulation settings by walking one constant table with a row for each
 * option. The rows are kept in enum order, so an option's value is the index of its row. Load
 * reads each key of section WEB, supplying a default text from the row's default rule. It turns
 * the stored text into a bool with the row's read rule and reports it through the optional
 * callback. Store turns each value back into the row's on or off text and hands all six writes to
 * WriteKeys together.
 */
#include "settings/browser_emu_settings.h"

#include <algorithm>

#include "platform/crt/text.h"
#include "settings/settings_file.h"

namespace tessaly {

namespace {

using Option = BrowserEmuOption;

// How a stored text reads as on: a nonzero leading integer; "True" in any case or a nonzero
// leading integer; or only "True", or only "Yes", in any case.
enum class ReadRule { NonZeroInteger, TrueOrNonZeroInteger, EqualsTrue, EqualsYes };
// Where a missing key's value comes from. The last two rules depend on the script type list and on
// the stored recorder version.
enum class DefaultRule { On, Off, OffForListedScriptTypes, OnFromRecorderVersion4 };

// One row per option, in load order. Each key has its own pair of stored texts; a missing key
// reads as the stored text of the option's default.
struct OptionRow {
  Option option;
  std::string_view key;
  std::string_view onText;
  std::string_view offText;
  ReadRule read;
  DefaultRule byDefault;
  // Options that must all be on for this one to be changed; an empty list means the option is
  // always available.
  std::span<const Option> needs;
};

constexpr Option kNeedsCache[] = {Option::SimulateCache};
constexpr Option kNeedsNewUser[] = {Option::ResetContext};

// The static_assert below checks that row order equals kLoadOrder. Since kLoadOrder follows the
// enum's declaration order, row i belongs to the option with value i, which RowOf relies on.
constexpr std::array<OptionRow, kBrowserEmuOptionCount> kOptions{{
    {Option::SimulateCache, "SimulateCache", "1", "0", ReadRule::NonZeroInteger, DefaultRule::On, {}},
    {Option::SearchForImages, "SearchForImages", "True", "False", ReadRule::TrueOrNonZeroInteger, DefaultRule::On, {}},
    {Option::ResetContext,
     "ResetContext",
     "True",
     "False",
     ReadRule::EqualsTrue,
     DefaultRule::OffForListedScriptTypes,
     {}},
    {Option::ClearCacheForSimulateNewUser, "ClearCacheForSimulateNewUser", "True", "False", ReadRule::EqualsTrue,
     DefaultRule::On, kNeedsNewUser},
    {Option::CacheAlwaysCheckForNewerPages, "CacheAlwaysCheckForNewerPages", "Yes", "No", ReadRule::EqualsYes,
     DefaultRule::Off, kNeedsCache},
    {Option::CacheHtmlPages, "CacheHtmlPages", "Yes", "No", ReadRule::EqualsYes, DefaultRule::OnFromRecorderVersion4,
     kNeedsCache},
}};

// The summary's rows in order with their flags; a row shows while its option may be changed.
struct SummaryEntry {
  Option option;
  // Passed unchanged to SummaryRow.flag for the host.
  int flag;
};
// Of these four, only CacheHtmlPages has needs, so the summary has three rows while SimulateCache
// is off and four while it is on.
constexpr SummaryEntry kSummary[] = {
    {Option::SimulateCache, 0},
    {Option::CacheHtmlPages, 1},
    {Option::SearchForImages, 1},
    {Option::ResetContext, 1},
};

constexpr unsigned kReadBuffer = 256;

// Indexes by enum value, which is correct only because the table is in enum order.
const OptionRow& RowOf(Option option) { return kOptions[static_cast<std::size_t>(option)]; }

// Example: under EqualsTrue the text "1" reads as off, while under TrueOrNonZeroInteger both
// "TRUE" and "1" read as on.
bool ReadsAsOn(ReadRule rule, std::string_view text) {
  switch (rule) {
    case ReadRule::NonZeroInteger:
      return platform::crt::LeadingInteger(text) != 0;
    case ReadRule::TrueOrNonZeroInteger:
      return platform::crt::EqualsIgnoringCase(text, "True") || platform::crt::LeadingInteger(text) != 0;
    case ReadRule::EqualsTrue:
      return platform::crt::EqualsIgnoringCase(text, "True");
    case ReadRule::EqualsYes:
      return platform::crt::EqualsIgnoringCase(text, "Yes");
  }
  // Reached only for a value outside the enum; it reads as off.
  return false;
}

std::string_view StoredText(const OptionRow& row, bool on) { return on ? row.onText : row.offText; }

}  // namespace

// Breaks the build if a row is added or moved out of load order.
static_assert(std::ranges::equal(kOptions, kLoadOrder, {}, &OptionRow::option), "the table is in load order");

std::string_view KeyOf(BrowserEmuOption option) { return RowOf(option).key; }

std::span<const BrowserEmuOption> NeedsOf(BrowserEmuOption option) { return RowOf(option).needs; }

bool BrowserEmuOptions::AllOn(std::span<const BrowserEmuOption> options) const {
  // An empty span gives true, so options without needs are always available and always listed in
  // the summary.
  return std::ranges::all_of(options, [this](BrowserEmuOption option) { return (*this)[option]; });
}

bool NamesListedScriptType(std::string_view scriptTypes) {
  static constexpr std::array<std::string_view, 8> kListed{"Siebel_Web", "PS8WebJS",   "OracleWebJS", "SapJS",
                                                           "WebAjax",    "Oracle_NCA", "WebJS",       "SAP_Web"};
  // Plain substring search, with case told apart: "Web;WebJS" matches, and so does "PS8WebJS",
  // which contains "WebJS" too, but "webjs" does not.
  for (std::string_view name : kListed)
    if (scriptTypes.find(name) != std::string_view::npos) return true;
  return false;
}

CBrowserEmuSettings::CBrowserEmuSettings(std::string settingsFile) : m_settingsFile(std::move(settingsFile)) {}

bool CBrowserEmuSettings::RecorderVersionAtLeast4() const {
  // A missing key gives "0", which counts as below 4.
  const std::string version = ReadText(m_settingsFile, kWebSection, "WebRecorderVersion", "0", kReadBuffer);
  // Taken as unsigned, so that a negative version counts as a recent one.
  return static_cast<std::uint32_t>(platform::crt::LeadingInteger(version)) >= 4u;
}

// Only the last two rules look beyond the table: one at the script type list passed in, the other
// at a read of the file.
bool CBrowserEmuSettings::DefaultOf(BrowserEmuOption option, std::string_view scriptTypes) const {
  switch (RowOf(option).byDefault) {
    case DefaultRule::On:
      return true;
    case DefaultRule::Off:
      return false;
    case DefaultRule::OffForListedScriptTypes:
      return !NamesListedScriptType(scriptTypes);
    case DefaultRule::OnFromRecorderVersion4:
      return RecorderVersionAtLeast4();
  }
  return false;
}

// The recorder version, where a default needs it, is read just before the key it decides.
BrowserEmuOptions CBrowserEmuSettings::Load(std::string_view scriptTypes, const OptionRead& onRead) const {
  BrowserEmuOptions options;
  for (const OptionRow& row : kOptions) {
    // Example: with a recorder version of 3, CacheHtmlPages defaults to off, so a missing key
    // reads as "No", which EqualsYes turns into off.
    const std::string_view defaultText = StoredText(row, DefaultOf(row.option, scriptTypes));
    options[row.option] = ReadsAsOn(row.read, ReadText(m_settingsFile, kWebSection, row.key, defaultText, kReadBuffer));
    // An empty callback is skipped, so callers may pass none.
    if (onRead) onRead(row.option, options[row.option]);
  }
  return options;
}

std::error_code CBrowserEmuSettings::Store(const BrowserEmuOptions& options) const {
  // All six texts are collected first, so that WriteKeys can apply them as one change.
  std::vector<KeyWrite> writes;
  for (BrowserEmuOption option : kStoreOrder)
    writes.push_back({KeyOf(option), std::string(StoredText(RowOf(option), options[option]))});
  return WriteKeys(m_settingsFile, kWebSection, writes);
}

BrowserEmuOptions CBrowserEmuSettings::Defaults(std::string_view scriptTypes) const {
  BrowserEmuOptions options;
  // Unlike Load, no option key is read; only CacheHtmlPages's rule reads the recorder version.
  for (const OptionRow& row : kOptions) options[row.option] = DefaultOf(row.option, scriptTypes);
  return options;
}

BrowserEmuAvailability CBrowserEmuSettings::Availability(const BrowserEmuOptions& options) {
  BrowserEmuAvailability available;
  // Example: with SimulateCache off, CacheAlwaysCheckForNewerPages and CacheHtmlPages are
  // unavailable, while ClearCacheForSimulateNewUser follows ResetContext alone.
  for (const OptionRow& row : kOptions)
    available.options[static_cast<std::size_t>(row.option)] = options.AllOn(row.needs);
  // The content types button needs both the cache and HTML caching on.
  available.advancedButton = options.AllOn(kContentTypesButtonNeeds);
  return available;
}

std::vector<SummaryRow> CBrowserEmuSettings::Summary(const BrowserEmuOptions& options) {
  std::vector<SummaryRow> rows;
  for (const SummaryEntry& entry : kSummary)
    if (options.AllOn(NeedsOf(entry.option))) rows.push_back({entry.flag, entry.option, options[entry.option]});
  return rows;
}

}  // namespace tessaly
