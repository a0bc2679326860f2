#pragma once

// The platform's compiled-help call on Linux. There is no compiled-help viewer here: each call
// is reported to the front ends (front_end.h), and when TESSALY_HTMLHELP_VIEWER names a
// program, that program is started with the help file (and, for a context request, the context
// id) as its arguments. On Windows HtmlHelpA is the system's.

#include <string>

#include "platform/front_end/front_end_events.h"
#include "win32/hhctrl.h"

namespace platform::help {

// The command line the viewer gets for a request, or empty when the request shows nothing
// (a command other than topic display and context help, or no file).
std::string ViewerCommandLine(const HtmlHelpRecord& request);

}  // namespace platform::help
