/*
 * Keeps the layer's list of attached front ends in the shared context, under its lock. Attach
 * appends a front end unless it is listed already. An Attachment guard removes its entry on Reset,
 * on destruction or when it is move-assigned over. Attached returns a copy taken under the lock.
 */
#include "platform/front_end/front_end.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/context/layer_context.h"
#include "platform/debug/debug_output.h"
#include "platform/front_end/front_ends.h"

namespace platform {

namespace {

void Detach(FrontEnd* frontEnd) {
  std::lock_guard guard(Context().frontEndLock);
  // Erasing a pointer that is no longer listed does nothing.
  std::erase(Context().frontEnds, frontEnd);
}

}  // namespace

namespace front_end {
std::vector<FrontEnd*> Attached() {
  std::lock_guard guard(Context().frontEndLock);
  return Context().frontEnds;
}
}  // namespace front_end

Attachment::Attachment(Attachment&& other) noexcept : m_pFrontEnd(std::exchange(other.m_pFrontEnd, nullptr)) {}

Attachment& Attachment::operator=(Attachment&& other) noexcept {
  if (this != &other) {
    // The front end this guard held is detached before it takes over the other's.
    Reset();
    m_pFrontEnd = std::exchange(other.m_pFrontEnd, nullptr);
  }
  return *this;
}

void Attachment::Reset() {
  if (FrontEnd* frontEnd = std::exchange(m_pFrontEnd, nullptr)) Detach(frontEnd);
}

Attachment Attach(FrontEnd& frontEnd) {
  // The system's debug output reaches a front end only through a listener (Windows).
  debug::ListenToDebugOutput();
  std::lock_guard guard(Context().frontEndLock);
  auto& frontEnds = Context().frontEnds;
  // A duplicate gets an empty guard, so only the first guard ever detaches it.
  if (std::find(frontEnds.begin(), frontEnds.end(), &frontEnd) != frontEnds.end()) return Attachment();
  frontEnds.push_back(&frontEnd);
  return Attachment(&frontEnd);
}

}  // namespace platform
