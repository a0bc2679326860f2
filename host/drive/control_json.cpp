/*
 * Turns windows into ordered JSON for the driver's dump: one object per control, built from a
 * snapshot taken against the window, and a window object that lists every descendant together with
 * the template id and the focused control's id. An optional field of the snapshot becomes a member
 * only when it is set.
 */
#include "host/drive/control_json.h"

#include "platform/window/dialog_manager.h"
#include "platform/window/snapshot.h"
#include "platform/window/window.h"

namespace tessaly::host {

using nlohmann::ordered_json;

namespace {

ordered_json ItemsJson(const platform::window::WindowSnapshot& shot) {
  ordered_json items = ordered_json::array();
  // Items with a per-item state become [text, state] pairs, otherwise plain texts; the caller
  // calls this only when one of the two is set, and listItems wins when both are.
  if (shot.listItems)
    for (const auto& [text, state] : *shot.listItems) items.push_back(ordered_json::array({text, state}));
  else
    for (const std::string& text : *shot.items) items.push_back(text);
  return items;
}

}  // namespace

ordered_json ControlJson(HWND control, HWND window) {
  const platform::window::WindowSnapshot shot = platform::window::Snapshot(control, window);
  ordered_json object{{"id", shot.id},           {"class", shot.className}, {"text", shot.text},
                      {"enabled", shot.enabled}, {"visible", shot.visible}, {"style", shot.style}};
  // check and readonly are written even when false or zero; a missing member means the control has
  // no such field.
  if (shot.check) object["check"] = *shot.check;
  if (shot.readOnly) object["readonly"] = *shot.readOnly;
  if (shot.items || shot.listItems) object["items"] = ItemsJson(shot);
  if (shot.selection) object["selection"] = *shot.selection;
  if (shot.font)
    object["font"] = {{"face", shot.font->face},
                      {"height", shot.font->height},
                      {"weight", shot.font->weight},
                      {"charset", shot.font->charSet}};
  object["rect"] = {
      {"left", shot.rect.left}, {"top", shot.rect.top}, {"right", shot.rect.right}, {"bottom", shot.rect.bottom}};
  return object;
}

ordered_json WindowJson(HWND window) {
  ordered_json controls = ordered_json::array();
  for (const HWND control : platform::window::Descendants(window)) controls.push_back(ControlJson(control, window));
  // The focus is a control of the window, or nothing of it (0).
  const HWND focus = GetFocus();
  // IsChild keeps out a focus in another window: for example, the focus on a control with id 1001
  // inside the window gives 1001, and the focus anywhere else gives 0.
  const int focusId = focus && IsChild(window, focus) ? GetDlgCtrlID(focus) : 0;
  return {
      {"window", platform::window::DialogTemplateId(window)}, {"focus", focusId}, {"controls", std::move(controls)}};
}

}  // namespace tessaly::host
