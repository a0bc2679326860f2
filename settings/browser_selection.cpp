/*
 * Loads the User-Agent dialog's pick lists, custom text and use-custom flag from section "WEB" of
 * a settings file, and stores them back. Load only selects within the browser-type and platform
 * lists, so those lists need their entries first, as FillTemplateEntries gives them; the versions
 * list is refilled from the chosen browser type before a version is selected. Store gathers every
 * key into one ordered batch, deletes the older combined key, composes the agent text when the
 * custom text is not in use, and writes the batch at once. DisplayText reads the same keys through
 * a settings-file path alone, with no loaded object.
 */
#include "settings/browser_selection.h"

#include <vector>

#include "resources/browser_lists.h"
#include "settings/settings_file.h"
#include "settings/user_agent_composer.h"
#include "settings/user_agent_keys.h"

namespace tessaly {

namespace keys = user_agent_keys;

namespace {

// Space plus '\t' through '\r' (tab, line feed, vertical tab, form feed, carriage return), tested
// directly rather than through the locale.
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void FillWith(CPickList& list, std::span<const std::string_view> entries) {
  list.Reset();
  for (std::string_view entry : entries) list.Add(entry);
}

}  // namespace

CBrowserSelection::CBrowserSelection(std::string settingsFile, const BrowserPickLists& lists)
    : m_strSettingsFile(std::move(settingsFile)), m_lists(lists) {}

void CBrowserSelection::FillTemplateEntries() {
  FillWith(m_lists.browserTypes, kBrowserTypeEntries);
  // These are only the initial version entries; FillVersions replaces them with the chosen browser
  // type's versions.
  FillWith(m_lists.versions, kInitialVersionEntries);
  FillWith(m_lists.platforms, kPlatformEntries);
  m_lists.languages.Reset();
}

void CBrowserSelection::Load() {
  LoadBrowserAndVersion();
  m_lists.platforms.SelectByBeginning(ReadDialogText(m_strSettingsFile, keys::kPlatform, keys::kDefaultPlatform));
  m_languages.Load(m_strSettingsFile, m_lists.languages);
  m_strCustom = ReadDialogText(m_strSettingsFile, keys::kCustomAgent, keys::kDefaultCustomAgent);
  m_nUseCustom = ReadWholeNumber(m_strSettingsFile, kWebSection, keys::kUseCustomAgent, keys::kDefaultUseCustom);
}

void CBrowserSelection::LoadBrowserAndVersion() {
  // A non-empty combined key decides both lists, and the separate browser type and version keys
  // are then not read at all.
  if (LoadCombinedBrowser()) return;
  m_lists.browserTypes.SelectByBeginning(
      ReadDialogText(m_strSettingsFile, keys::kBrowserType, keys::kDefaultBrowserType));
  FillVersions();
  m_lists.versions.SelectByWholeText(ReadDialogText(m_strSettingsFile, keys::kBrowserVersion, keys::kDefaultVersion));
}

// The older layout kept "<browser> <version>" in one key, which wins while it is there.
bool CBrowserSelection::LoadCombinedBrowser() {
  const std::string combined = ReadDialogText(m_strSettingsFile, keys::kCombinedBrowser, "");
  if (combined.empty()) return false;
  // The search starts at index 1, so a name cannot be empty. For "Netscape 4.7", digit is 9, name
  // is "Netscape" and the version text is "4.7". Without any digit the key still counts as loaded,
  // and the lists keep their current selection.
  const std::size_t digit = combined.find_first_of("0123456789", 1);
  if (digit == std::string::npos) return true;
  // The character before the version is the separator, whatever it is.
  std::string_view name = std::string_view(combined).substr(0, digit - 1);
  while (!name.empty() && IsWhiteSpace(name.back())) name.remove_suffix(1);
  // The name is trimmed of trailing white space: for "Netscape  4.7", digit is 10, the cut gives
  // "Netscape " and the loop trims it to "Netscape".
  m_lists.browserTypes.SelectByBeginning(name);
  FillVersions();
  m_lists.versions.SelectByWholeText(std::string_view(combined).substr(digit));
  return true;
}

void CBrowserSelection::FillVersions() {
  const std::optional<std::size_t> position = m_lists.browserTypes.Selection();
  // With no browser type selected, or a position past the table, the versions list keeps its
  // entries and its first entry is still selected.
  if (position && *position < kVersionsByPosition.size()) FillWith(m_lists.versions, kVersionsByPosition[*position]);
  m_lists.versions.Select(0);
}

std::string CBrowserSelection::LanguageCode() const {
  // A kept code exists only when the catalogue file could not be opened, so the stored code is
  // written back unchanged.
  if (m_languages.KeptCode()) return *m_languages.KeptCode();
  // Without a selection there is no name to look up, even if a line has an empty one.
  if (!m_lists.languages.Selection()) return {};
  return m_languages.CodeFor(m_lists.languages.Text());
}

BrowserSelectionStored CBrowserSelection::Store() const {
  const std::string browserType = m_lists.browserTypes.Text();
  const std::string version = m_lists.versions.Text();
  const std::string platform = m_lists.platforms.Text();
  const std::string languageCode = LanguageCode();
  const bool custom = m_nUseCustom != 0;
  // Deleting the combined key keeps it from overriding the separate keys on the next Load. The two
  // agent flags are always written as opposites.
  std::vector<KeyWrite> writes{
      {keys::kCombinedBrowser, std::nullopt},
      {keys::kBrowserType, browserType},
      {keys::kBrowserVersion, version},
      {keys::kPlatform, platform},
      {keys::kLanguage, languageCode},
      {keys::kCustomAgent, m_strCustom},
      {keys::kUseCustomAgent, custom ? "1" : "0"},
      {keys::kUseBrowserAgent, custom ? "0" : "1"},
  };
  // In the custom case the result stays kUserAgentComposed and the page gets the custom text;
  // otherwise the text starts empty.
  BrowserSelectionStored stored{kUserAgentComposed, custom ? m_strCustom : std::string(), {}};
  if (!custom) {
    // The composer only computes, so it may run first; a refusal stores the selection keys
    // and leaves "BrowserUserAgent" as it was.
    std::string composed;
    stored.result =
        ComposeUserAgent(platform.c_str(), browserType.c_str(), version.c_str(), languageCode.c_str(), composed);
    if (stored.result == kUserAgentComposed) {
      writes.push_back({keys::kBrowserAgent, composed});
      stored.userAgent = std::move(composed);
    }
  }
  // A refusal from the composer still reaches this write, so the selection keys are stored either
  // way.
  stored.writeError = WriteKeys(m_strSettingsFile, kWebSection, writes);
  return stored;
}

std::string CBrowserSelection::DisplayText(const std::string& settingsFile) {
  std::string_view key = keys::kCustomAgent;
  // A use-custom value of 0 picks the composed text when the browser-agent flag is set, and the
  // combined key when it is not. Any other value picks the custom text.
  if (ReadWholeNumber(settingsFile, kWebSection, keys::kUseCustomAgent, keys::kDefaultUseCustom) == 0) {
    const bool browserAgent = ReadWholeNumber(settingsFile, kWebSection, keys::kUseBrowserAgent, 0) != 0;
    key = browserAgent ? keys::kBrowserAgent : keys::kCombinedBrowser;
  }
  std::string text = ReadText(settingsFile, kWebSection, key, "", keys::kPageReadBuffer);
  // An empty stored text is replaced by a fixed composition. If the composer refuses it, the text
  // stays empty, because the composer only replaces its output on success.
  if (text.empty()) ComposeUserAgent("Windows", "Microsoft Internet Explorer", "6.0", "English (United States)", text);
  return text;
}

}  // namespace tessaly
