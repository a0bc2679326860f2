/*
 * Follows the window layer and several platform hooks and writes each occurrence as one JSON line
 * to DriveOutput. The constructor registers this object as window observer and message box
 * presenter, and as the callback for process spawns, debug output, HTML Help calls and failed
 * profile stores. The destructor clears each of these registrations. Message boxes are answered
 * IDOK without anything being shown.
 */
#include "host/drive/drive_events.h"

#include "host/drive/drive_output.h"
#include "platform/debug/debug_output.h"
#include "platform/help/html_help.h"
#include "platform/process/process.h"
#include "platform/profile/store_failed.h"
#include "platform/win32/messages.h"

namespace tessaly::host {

using nlohmann::ordered_json;

DriveEvents::DriveEvents(DriveOutput& output) : m_output(output) {
  platform::window::AddObserver(this);
  platform::window::SetMessageBoxPresenter(this);
  // Program paths and command lines may be UTF-8 or code-page text, and PathTextUtf8 keeps valid
  // UTF-8 as it is.
  platform::process::SetSpawnObserver([this](const platform::process::SpawnRecord& spawn) {
    m_output.Write({{"event", "spawn"},
                    {"program", PathTextUtf8(spawn.program)},
                    {"cmdline", PathTextUtf8(spawn.commandLine)},
                    {"cwd", PathTextUtf8(spawn.workingFolder)},
                    {"started", spawn.started}});
  });
  platform::debug::SetDebugObserver([this](std::string_view text) {
    m_output.Write({{"event", "debug"}, {"text", PathTextUtf8(text)}});
  });
  platform::help::SetHtmlHelpObserver([this](const platform::help::HtmlHelpRecord& call) {
    m_output.Write({{"event", "htmlhelp"},
                    {"file", PathTextUtf8(call.file)},
                    {"command", call.command},
                    {"data", static_cast<std::uint64_t>(call.data)}});
  });
  platform::profile::SetStoreFailedObserver([this](const platform::profile::StoreFailure& failure) {
    m_output.Write(
        {{"event", "store-failed"}, {"file", PathTextUtf8(failure.file)}, {"error", failure.error.message()}});
  });
}

// The registrations are cleared in the reverse order of the constructor's.
DriveEvents::~DriveEvents() {
  platform::profile::SetStoreFailedObserver({});
  platform::help::SetHtmlHelpObserver({});
  platform::debug::SetDebugObserver({});
  platform::process::SetSpawnObserver({});
  platform::window::SetMessageBoxPresenter(nullptr);
  platform::window::RemoveObserver(this);
}

void DriveEvents::OnModalBegin(HWND, UINT templateId) {
  m_output.Write({{"event", "modal-begin"}, {"template", templateId}});
}

void DriveEvents::OnModalEnd(HWND, UINT templateId, INT_PTR result) {
  m_output.Write({{"event", "modal-end"}, {"template", templateId}, {"result", result}});
}

int DriveEvents::Present(HWND, std::string_view text, std::string_view, UINT, UINT helpId) {
  // The message text is window text in the thread's code page, so it is always converted, unlike a
  // path.
  m_output.Write({{"event", "messagebox"}, {"text", WindowTextUtf8(text)}, {"help", helpId}});
  return IDOK;
}

std::optional<LRESULT> DriveEvents::OnMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  // wParam is written unsigned and lParam signed, matching their Win32 types.
  m_output.Write({{"event", "message"},
                  {"to", "top-level"},
                  {"msg", message},
                  {"wparam", static_cast<std::uint64_t>(wParam)},
                  {"lparam", static_cast<std::int64_t>(lParam)}});
  // Every message is logged before the frame decides whether to answer it.
  if (message == WM_COMMANDHELP) return TRUE;
  return std::nullopt;
}

}  // namespace tessaly::host
