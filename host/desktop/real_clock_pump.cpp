/*
 * Keeps one single-shot precise Qt timer aimed at the layer's next due timer on the steady clock,
 * calling the turn callback when it fires.
 */
#include "host/desktop/real_clock_pump.h"

#include <algorithm>
#include <limits>

#include "platform/window/message_loop.h"

namespace tessaly::desktop {

RealClockPump::RealClockPump(std::function<void()> turn) {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_timer, &QTimer::timeout, [turn = std::move(turn)] { turn(); });
}

RealClockPump::~RealClockPump() { m_timer.stop(); }

void RealClockPump::Reschedule() {
  const std::optional<std::uint64_t> due = platform::window::NextTimerDue();
  if (!due) {
    m_timer.stop();
    return;
  }
  const std::uint64_t now = m_clock.NowMs();
  // A due time already past waits zero, firing on the next loop pass; waits beyond int range are
  // capped at its maximum.
  const std::uint64_t wait = *due > now ? *due - now : 0;
  m_timer.start(static_cast<int>(std::min<std::uint64_t>(wait, std::numeric_limits<int>::max())));
}

}  // namespace tessaly::desktop
