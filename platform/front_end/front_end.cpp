#include "platform/front_end/front_end.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/front_end/front_ends.h"

namespace platform {

namespace {

// The events of other threads (debug output, programs started) reach the list too.
struct AttachedList {
  std::mutex lock;
  std::vector<FrontEnd*> frontEnds;
};

AttachedList& List() {
  static auto* list = new AttachedList;  // front ends may hear the last windows go at exit
  return *list;
}

void Detach(FrontEnd* frontEnd) {
  std::lock_guard guard(List().lock);
  std::erase(List().frontEnds, frontEnd);
}

}  // namespace

namespace front_end {
std::vector<FrontEnd*> Attached() {
  std::lock_guard guard(List().lock);
  return List().frontEnds;
}
}  // namespace front_end

Attachment::Attachment(Attachment&& other) noexcept : m_pFrontEnd(std::exchange(other.m_pFrontEnd, nullptr)) {}

Attachment& Attachment::operator=(Attachment&& other) noexcept {
  if (this != &other) {
    Reset();
    m_pFrontEnd = std::exchange(other.m_pFrontEnd, nullptr);
  }
  return *this;
}

void Attachment::Reset() {
  if (FrontEnd* frontEnd = std::exchange(m_pFrontEnd, nullptr)) Detach(frontEnd);
}

Attachment Attach(FrontEnd& frontEnd) {
  std::lock_guard guard(List().lock);
  auto& frontEnds = List().frontEnds;
  if (std::find(frontEnds.begin(), frontEnds.end(), &frontEnd) != frontEnds.end()) return Attachment();
  frontEnds.push_back(&frontEnd);
  return Attachment(&frontEnd);
}

}  // namespace platform
