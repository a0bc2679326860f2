#pragma once

// How the attached front ends hear that a profile write made through the library's profile
// calls (a single key's WritePrivateProfileStringA, or several keys as one change) failed, so
// that they can tell their user which file was not stored and why: the library's own callers,
// as a Windows library's do, take no notice of a write's result.

#include <string_view>
#include <system_error>

namespace platform::profile {

// Called by the writes when they fail: every attached front end hears OnStoreFailed.
void NotifyStoreFailed(std::string_view file, std::error_code error);

}  // namespace platform::profile
