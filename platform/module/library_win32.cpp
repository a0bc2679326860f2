#include "platform/error/win32_error.h"
#include "platform/module/library.h"

namespace platform::module {

// The system's loader keeps its reason in the thread's last error.
std::string LastLoadError() { return LastWin32Error().message(); }

}  // namespace platform::module
