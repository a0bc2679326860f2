/*
 * Implements CString's longer calls, working on its std::string in place. Texts come from the
 * resource chain. Positions and counts are ints, as the framework's are: out-of-range values are
 * clamped, or answered with -1 or an empty string.
 */
#include "platform/afx/afx_string.h"

#include <algorithm>
#include <cstring>

#include "platform/resource/resource_chain.h"

BOOL CString::LoadString(UINT id) {
  const auto text = platform::FindString(id);
  if (!text) return FALSE;
  m_str = std::string(*text);
  return TRUE;
}

CString& CString::MakeUpper() {
  for (char& c : m_str)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return *this;
}

int CString::Replace(std::string_view from, std::string_view to) {
  if (from.empty()) return 0;
  int count = 0;
  // The next search starts after the inserted text, so text inserted by a replacement is never
  // searched again. For example, "a" to "aa" in "aa" gives "aaaa" and a count of 2.
  for (std::size_t at = m_str.find(from); at != std::string::npos; at = m_str.find(from, at + to.size())) {
    m_str.replace(at, from.size(), to);
    ++count;
  }
  return count;
}

int CString::Find(std::string_view part, int start) const {
  if (start < 0 || static_cast<std::size_t>(start) > m_str.size()) return -1;
  const std::size_t at = m_str.find(part, static_cast<std::size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
  return CString(m_str.substr(0, count > 0 ? static_cast<std::size_t>(count) : 0));
}

CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (static_cast<std::size_t>(first) >= m_str.size()) return CString();
  return CString(
      m_str.substr(static_cast<std::size_t>(first), count < 0 ? std::string::npos : static_cast<std::size_t>(count)));
}

char* CString::GetBufferSetLength(int length) {
  m_str.assign(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  return m_str.data();
}

void CString::ReleaseBuffer(int length) {
  // Without a length, the text ends at the first NUL the Win32 call wrote. The min keeps a given
  // length from growing the string.
  const std::size_t end = length < 0 ? std::strlen(m_str.c_str()) : static_cast<std::size_t>(length);
  m_str.resize(std::min(end, m_str.size()));
}
