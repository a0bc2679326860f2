/*
 * Reads and writes the content-types dialog's list text and its in-use switch in section "WEB" of
 * the settings file. The enabled-types key is written from the same list text at store time.
 */
#include "settings/content_type_settings.h"

#include "settings/content_type_list.h"
#include "settings/settings_file.h"

namespace tessaly {

namespace {
constexpr unsigned kReadBuffer = 256;
}

CContentTypeSettings::CContentTypeSettings(std::string settingsFile, int scriptType)
    : m_strIniFile(std::move(settingsFile)), m_nScriptType(scriptType) {}

CContentTypeSettings::~CContentTypeSettings() = default;

void CContentTypeSettings::ReadSettings() {
  m_listTypes.m_str = ReadText(m_strIniFile, kWebSection, kContentTypesKey, kDefaultContentTypesText, kReadBuffer);
  // A read that fills the buffer (255 characters) may be cut, so the whole value is read again. If
  // that read gives nothing, the cut text is kept.
  if (m_listTypes.m_str.size() == kReadBuffer - 1) {
    m_listTypes.m_str = ReadWholeText(m_strIniFile, kWebSection, kContentTypesKey).value_or(m_listTypes.m_str);
  }
  // A list of a lone ";" is replaced by the defaults of script-type index 0.
  if (m_listTypes.m_str == ";") m_listTypes.LoadDefaults(0);
  // The stored key means "ignore", so it is inverted here. A missing key reads as 1, which turns
  // the switch off.
  m_bSpecifyTypes = ReadWholeNumber(m_strIniFile, kWebSection, kIgnoreContentTypesKey, 1) == 0 ? 1 : 0;
}

std::error_code CContentTypeSettings::WriteSettings() {
  const KeyWrite writes[] = {
      {kContentTypesKey, m_listTypes.m_str},
      {kEnabledContentTypesKey, GetEnabledTypes()},
      {kIgnoreContentTypesKey, m_bSpecifyTypes ? "0" : "1"},
  };
  return WriteKeys(m_strIniFile, kWebSection, writes);
}

std::string CContentTypeSettings::GetEnabledTypes() const { return EnabledTypesOf(m_listTypes.m_str); }

}  // namespace tessaly
