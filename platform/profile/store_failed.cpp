/*
 * Passes a failed write's file and error to the front ends' OnStoreFailed through front_end::Tell.
 */
#include "platform/profile/store_failed.h"

#include "platform/front_end/front_ends.h"

namespace platform::profile {

void NotifyStoreFailed(std::string_view file, std::error_code error) {
  front_end::Tell([&](FrontEnd& frontEnd) { frontEnd.OnStoreFailed(file, error); });
}

}  // namespace platform::profile
