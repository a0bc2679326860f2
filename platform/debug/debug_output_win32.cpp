// The debugger output on Windows is the system's OutputDebugStringA. The platform listens to
// it in the process, as a debugger would: the system raises each text as an exception, which a
// vectored handler sees first and passes on. The text then goes to standard error when
// TESSALY_DEBUG is set, and to the front ends.

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/debug/debug_output.h"
#include "platform/front_end/front_ends.h"

namespace platform::debug {

namespace {

// Windows 10 raises a text first in its wide form, with the narrow one beside it, and then,
// when nobody took that, in its narrow form alone: the narrow raise of a text already heard
// in its wide form is the same text.
constexpr DWORD kWideTextRaised = 0x4001000A;  // DBG_PRINTEXCEPTION_WIDE_C
thread_local const char* t_pHeardInWideForm = nullptr;

bool ToStandardError() {
  const char* setting = std::getenv("TESSALY_DEBUG");
  return setting && *setting;
}

void Deliver(std::string_view text) {
  if (ToStandardError()) {
    std::string line(text);
    if (line.empty() || line.back() != '\n') line += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  }
  front_end::Tell([&](FrontEnd& frontEnd) { frontEnd.OnDebugOutput(text); });
}

// The text of a raise: its length counts the NUL.
std::string_view TextOf(ULONG_PTR length, ULONG_PTR address) {
  const char* text = reinterpret_cast<const char*>(address);
  if (!text) return {};
  return std::string_view(text, length ? static_cast<std::size_t>(length - 1) : std::strlen(text));
}

LONG CALLBACK HearDebugOutput(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD* raised = exception->ExceptionRecord;
  if (raised->ExceptionCode == kWideTextRaised && raised->NumberParameters >= 4) {
    t_pHeardInWideForm = reinterpret_cast<const char*>(raised->ExceptionInformation[3]);
    Deliver(TextOf(raised->ExceptionInformation[2], raised->ExceptionInformation[3]));
  } else if (raised->ExceptionCode == DBG_PRINTEXCEPTION_C && raised->NumberParameters >= 2) {
    const char* text = reinterpret_cast<const char*>(raised->ExceptionInformation[1]);
    if (text && text == t_pHeardInWideForm) {
      t_pHeardInWideForm = nullptr;
    } else {
      Deliver(TextOf(raised->ExceptionInformation[0], raised->ExceptionInformation[1]));
    }
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

// A program that asks for the debug lines hears them from the start.
const bool g_bListeningForStandardError = [] {
  if (ToStandardError()) ListenToDebugOutput();
  return true;
}();

}  // namespace

void ListenToDebugOutput() {
  static std::once_flag once;
  std::call_once(once, [] { AddVectoredExceptionHandler(1, HearDebugOutput); });
}

}  // namespace platform::debug
