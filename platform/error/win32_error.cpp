/*
 * Turns Win32 error numbers into std::error_code. Numbers with a matching std::errc meaning become
 * that portable code. All others keep their number in a "win32" category, whose message is the
 * system's text with trailing line ends and periods removed, or a numbered fallback.
 */
#include "platform/error/win32_error.h"

#include <string>

namespace platform {

namespace {

class Win32Category final : public std::error_category {
 public:
  const char* name() const noexcept override { return "win32"; }

  std::string message(int value) const override {
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(value), 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    // When the system has no text, the message becomes, for example, "Windows error 12345".
    std::string message = length && text ? std::string(text, length) : "Windows error " + std::to_string(value);
    // The buffer was allocated by FormatMessageA because of FORMAT_MESSAGE_ALLOCATE_BUFFER, so
    // LocalFree releases it.
    if (text) LocalFree(text);
    // For example, "text.\r\n" becomes "text".
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
      message.pop_back();
    return message;
  }
};

const std::error_category& Category() {
  // There is a single instance, so codes of this category compare equal by category identity.
  static const Win32Category category;
  return category;
}

}  // namespace

std::error_code Win32Error(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_DIRECTORY:
      return std::make_error_code(std::errc::not_a_directory);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::make_error_code(std::errc::filename_too_long);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return std::make_error_code(std::errc::not_enough_memory);
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
      return std::make_error_code(std::errc::invalid_argument);
    default:
      return {static_cast<int>(error), Category()};
  }
}

// This must run before any other call that may reset the thread's last error.
std::error_code LastWin32Error() { return Win32Error(GetLastError()); }

}  // namespace platform
