/*
 * Implements the recording front end's scripted input and its formatted records. Then queues
 * steps, and WaitForInput answers one step per call on the innermost modal dialog, or leaves the
 * wait to the layer while nothing was ever scripted.
 */
#include "tests/support/recording_front_end.h"

#include "platform/window/message_loop.h"

namespace tessaly::test {

void RecordingFrontEnd::Then(std::function<void(HWND)> step) {
  // Once set, the flag stays set even after the queue empties.
  m_bScripted = true;
  m_steps.push(std::move(step));
}

void RecordingFrontEnd::Then(std::function<void()> step) {
  // Wraps a step that does not need the dialog.
  Then(std::function<void(HWND)>([step = std::move(step)](HWND) { step(); }));
}

void RecordingFrontEnd::OnModalBegin(HWND, UINT templateId) {
  modalRuns.push_back("begin " + std::to_string(templateId));
}

void RecordingFrontEnd::OnModalEnd(HWND, UINT templateId, INT_PTR result) {
  modalRuns.push_back("end " + std::to_string(templateId) + " " + std::to_string(result));
}

std::optional<LRESULT> RecordingFrontEnd::OnFrameMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  frameMessages.push_back({frame, message, wParam, lParam});
  return frameAnswer ? frameAnswer(message) : std::nullopt;
}

std::optional<bool> RecordingFrontEnd::WaitForInput() {
  // Unscripted: nullopt lets the layer wait for real input.
  if (!m_bScripted) return std::nullopt;
  if (m_steps.empty()) return false;
  // The step is popped before it runs. A step that opens another modal dialog calls WaitForInput
  // again, and that call must get the next step, not this one.
  auto step = std::move(m_steps.front());
  m_steps.pop();
  step(platform::window::ActiveModalDialog());
  return true;
}

std::optional<int> RecordingFrontEnd::OnMessageBox(HWND owner, std::string_view text, std::string_view caption,
                                                   UINT type, UINT helpId) {
  messageBoxes.push_back({owner, std::string(text), std::string(caption), type, helpId});
  return messageBoxAnswer;
}

}  // namespace tessaly::test
