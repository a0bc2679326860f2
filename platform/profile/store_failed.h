#pragma once

// How a front end hears that a profile write made through the library's profile calls (a
// single key's WritePrivateProfileStringA, or several keys as one change) failed, so that it
// can tell its user which file was not stored and why: the library's own callers, as a
// Windows library's do, take no notice of a write's result.

#include <functional>
#include <string>
#include <system_error>

namespace platform::profile {

struct StoreFailure {
  std::string file;  // as the caller named it
  std::error_code error;
};

using StoreFailedObserver = std::function<void(const StoreFailure&)>;

// Every later failed write goes to `observer` (an empty one stops that).
void SetStoreFailedObserver(StoreFailedObserver observer);

// Called by the writes when they fail.
void NotifyStoreFailed(const StoreFailure& failure);

}  // namespace platform::profile
