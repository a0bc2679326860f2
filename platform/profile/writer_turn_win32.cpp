#include "platform/profile/writer_turn_win32.h"

#include <cerrno>
#include <cstdint>
#include <cwctype>

#include "platform/profile/file_faults.h"
#include "platform/profile/profile_errors.h"

namespace platform::profile {

namespace {

// One name per file however its path is spelled: the full path, in capitals (Windows file
// names ignore case), hashed to fit a kernel object's name. Two files that share a hash only
// take turns that they did not need.
WideString TurnName(const WideString& target) {
  WideString full(GetFullPathNameW(target.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length = GetFullPathNameW(target.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  full.resize(length < full.size() ? length : 0);
  if (full.empty()) full = target;
  std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
  for (WCHAR c : full) {
    hash ^= static_cast<std::uint64_t>(std::towupper(static_cast<wint_t>(c == L'/' ? L'\\' : c)));
    hash *= 0x100000001b3u;
  }
  WideString name = L"Local\\Tessaly.ProfileWriter.";
  for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789ABCDEF"[(hash >> shift) & 0xF];
  return name;
}

}  // namespace

WriterTurn::~WriterTurn() {
  if (m_bOwned) ReleaseMutex(m_hMutex);
  if (m_hMutex) CloseHandle(m_hMutex);
}

std::error_code WriterTurn::Take(const WideString& target, std::chrono::steady_clock::time_point deadline) {
  if (!faults::Step()) return {errno, std::generic_category()};
  m_hMutex = CreateMutexW(nullptr, FALSE, TurnName(target).c_str());
  if (!m_hMutex) return {};
  for (;;) {
    // Rounded up and waited again: the system's timer may end a wait a little early, and the
    // write must not give up before its bound.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const DWORD result = WaitForSingleObject(m_hMutex, left.count() > 0 ? static_cast<DWORD>(left.count()) : 0);
    // An abandoned turn is ours: its writer ended, and its file is as the file's lock left it.
    m_bOwned = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    if (m_bOwned || result != WAIT_TIMEOUT) return {};
    if (std::chrono::steady_clock::now() >= deadline) return ProfileError::LockTimedOut;
  }
}

}  // namespace platform::profile
