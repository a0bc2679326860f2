#pragma once

// The layer's side of the front-end port: how its sources tell the attached front ends of an
// event and ask them a question. Only the layer's own sources use it.

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/front_end/front_end.h"

namespace platform::front_end {

// The attached front ends in the order they were attached. A copy: a front end may attach or
// detach another (or itself) while it is being told.
std::vector<FrontEnd*> Attached();

// Tells every attached front end, in the order they were attached.
template <typename Event>
void Tell(Event&& event) {
  for (FrontEnd* frontEnd : Attached()) event(*frontEnd);
}

// Asks the latest attached front end first, then the earlier ones, until one answers (a
// question answers with a std::optional or a pointer); empty when none does.
template <typename Question>
auto Ask(Question&& question) -> std::invoke_result_t<Question&, FrontEnd&> {
  const std::vector<FrontEnd*> frontEnds = Attached();
  for (auto latest = frontEnds.rbegin(); latest != frontEnds.rend(); ++latest)
    if (auto answer = question(**latest)) return answer;
  return {};
}

}  // namespace platform::front_end
