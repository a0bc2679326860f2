#pragma once

// The six options of the Browser Emulation tab in section "WEB" of the settings file. Each is
// one row of a table (browser_emu_settings.cpp): its key, its stored texts, how a stored text
// reads, its default and the options it needs on to be changed. Load, Defaults, Store,
// Availability and the summary all follow that table.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tessaly {

enum class BrowserEmuOption {
  SimulateCache,
  SearchForImages,
  ResetContext,
  ClearCacheForSimulateNewUser,
  CacheAlwaysCheckForNewerPages,
  CacheHtmlPages,
};
inline constexpr std::size_t kBrowserEmuOptionCount = 6;

// The options in the order the tab loads them, which is also the order a user sees.
inline constexpr std::array<BrowserEmuOption, kBrowserEmuOptionCount> kLoadOrder{
    BrowserEmuOption::SimulateCache,
    BrowserEmuOption::SearchForImages,
    BrowserEmuOption::ResetContext,
    BrowserEmuOption::ClearCacheForSimulateNewUser,
    BrowserEmuOption::CacheAlwaysCheckForNewerPages,
    BrowserEmuOption::CacheHtmlPages,
};

// The order of the writes of Store.
inline constexpr std::array<BrowserEmuOption, kBrowserEmuOptionCount> kStoreOrder{
    BrowserEmuOption::SimulateCache,  BrowserEmuOption::SearchForImages,
    BrowserEmuOption::ResetContext,   BrowserEmuOption::CacheAlwaysCheckForNewerPages,
    BrowserEmuOption::CacheHtmlPages, BrowserEmuOption::ClearCacheForSimulateNewUser,
};

// The key of an option in section "WEB", which is also its name.
std::string_view KeyOf(BrowserEmuOption option);

// The options that must be on for an option to be changed (none for most).
std::span<const BrowserEmuOption> NeedsOf(BrowserEmuOption option);
// The same for the content types button.
inline constexpr std::array<BrowserEmuOption, 2> kContentTypesButtonNeeds{BrowserEmuOption::SimulateCache,
                                                                          BrowserEmuOption::CacheHtmlPages};

class BrowserEmuOptions {
 public:
  bool operator[](BrowserEmuOption option) const { return m_values[static_cast<std::size_t>(option)]; }
  bool& operator[](BrowserEmuOption option) { return m_values[static_cast<std::size_t>(option)]; }
  bool operator==(const BrowserEmuOptions&) const = default;
  // Whether every one of `options` is on.
  bool AllOn(std::span<const BrowserEmuOption> options) const;

 private:
  std::array<bool, kBrowserEmuOptionCount> m_values{};
};

// Which options, and the content types button, may be changed. An option that may not
// keeps its value and is still stored.
struct BrowserEmuAvailability {
  std::array<bool, kBrowserEmuOptionCount> options{};
  bool advancedButton = false;
  bool operator[](BrowserEmuOption option) const { return options[static_cast<std::size_t>(option)]; }
};

// One summary row, by what it means: a flag for the host, the option it describes and whether
// that option is on. The page names them with its strings.
struct SummaryRow {
  int flag;
  BrowserEmuOption option;
  bool on;
  bool operator==(const SummaryRow&) const = default;
};

class CBrowserEmuSettings {
 public:
  // Called with each option right after its key is read, in the order of the reads.
  using OptionRead = std::function<void(BrowserEmuOption, bool)>;

  explicit CBrowserEmuSettings(std::string settingsFile);

  // Reads "SimulateCache", "SearchForImages", "ResetContext", "ClearCacheForSimulateNewUser",
  // "CacheAlwaysCheckForNewerPages", "WebRecorderVersion" and "CacheHtmlPages", in this order;
  // two defaults follow the script type list and the recorder version.
  BrowserEmuOptions Load(std::string_view scriptTypes, const OptionRead& onRead = {}) const;

  // Writes the six keys in the store order, each whatever its availability, as one change of
  // the file: all six or, on a failure (which is returned), none.
  std::error_code Store(const BrowserEmuOptions& options) const;

  // The default of each option; reads only "WebRecorderVersion" and writes nothing.
  BrowserEmuOptions Defaults(std::string_view scriptTypes) const;

  // An option may be changed while the options it needs are on.
  static BrowserEmuAvailability Availability(const BrowserEmuOptions& options);
  // The cache, whether HTML pages keep their content (only while the cache is available to
  // it), the downloads and the new user.
  static std::vector<SummaryRow> Summary(const BrowserEmuOptions& options);

  const std::string& SettingsFile() const { return m_settingsFile; }

 private:
  bool RecorderVersionAtLeast4() const;
  bool DefaultOf(BrowserEmuOption option, std::string_view scriptTypes) const;

  std::string m_settingsFile;
};

// Whether the script type list names one of the script types whose new user default is off:
// any of eight texts found anywhere in the list, with case told apart.
bool NamesListedScriptType(std::string_view scriptTypes);

}  // namespace tessaly
