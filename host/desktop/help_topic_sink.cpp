/*
 * Answers the framework dialogs' help message by showing the topic for the help id in wParam. Any
 * other message is declined, so the frame's default processing runs.
 */
#include "host/desktop/help_topic_sink.h"

#include "help/help_launcher.h"
#include "platform/win32/messages.h"

namespace tessaly::desktop {

HelpTopicSink::HelpTopicSink(ShowTopic show) : m_pfnShow(std::move(show)) {
  // When no way of showing is given, the help launcher opens the topic.
  if (!m_pfnShow) m_pfnShow = [](int helpId) { tessaly::LaunchHelp(helpId); };
}

std::optional<LRESULT> HelpTopicSink::OnMessage(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMANDHELP) return std::nullopt;
  m_pfnShow(static_cast<int>(static_cast<DWORD>(wParam)));
  return TRUE;
}

}  // namespace tessaly::desktop
