#pragma once

// Whether a file of the user's own configuration can be trusted: nobody else may have
// written it. As ssh does with its configuration, a file that fails this is not read.

#include <optional>
#include <string>

namespace platform::registry {

// Why the file may not be trusted: another user owns it, others may write it (mode o+w), or
// a group that has members besides the user may (g+w). Nothing when it may be, or when it is
// missing.
std::optional<std::string> DistrustOf(const std::string& file);

}  // namespace platform::registry
