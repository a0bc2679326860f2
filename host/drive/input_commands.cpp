// The user's input to the active window (the innermost modal dialog, else the current page),
// the clock, and dump.

#include <cctype>
#include <climits>

#include "host/drive/control_json.h"
#include "host/drive/drive_command.h"
#include "host/drive/drive_output.h"
#include "host/sheet/tab_host.h"
#include "platform/window/input.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"

namespace tessaly::host {

namespace {

using platform::window::input::Outcome;

// The window the user acts on, and in it the control of `idWord` (0: the window itself).
CommandError Target(DriveContext& context, const std::string& idWord, HWND& target) {
  // The ID is parsed before the active window is looked up, so a bad number is reported even when
  // no page is shown.
  const auto id = ParseNumber(idWord, INT_MIN, INT_MAX);
  if (!id) return NotANumber("ID", idWord);
  const HWND active = context.host.Sheet().ActiveWindow();
  if (!active) return "no window to act on: show a page first";
  target = *id == 0 ? active : platform::window::FindDescendant(active, static_cast<int>(*id));
  if (!target) return "no control " + idWord + " in the active window";
  return std::nullopt;
}

// Only Done counts as success; every other outcome becomes its described text as the command's
// error.
CommandError Result(Outcome outcome) {
  if (outcome == Outcome::Done) return std::nullopt;
  return platform::window::input::Describe(outcome);
}

CommandError Hover(DriveContext& context, Arguments arguments) {
  HWND target = nullptr;
  if (CommandError error = Target(context, arguments[0], target)) return error;
  return Result(platform::window::input::PointerOnto(target));
}

CommandError Click(DriveContext& context, Arguments arguments) {
  HWND target = nullptr;
  if (CommandError error = Target(context, arguments[0], target)) return error;
  return Result(platform::window::input::Click(target));
}

CommandError Select(DriveContext& context, Arguments arguments) {
  HWND target = nullptr;
  if (CommandError error = Target(context, arguments[0], target)) return error;
  return Result(platform::window::input::Choose(target, arguments[1]));
}

CommandError Type(DriveContext& context, Arguments arguments) {
  HWND target = nullptr;
  if (CommandError error = Target(context, arguments[0], target)) return error;
  return Result(platform::window::input::Type(target, arguments[1]));
}

CommandError Command(DriveContext& context, Arguments arguments) {
  // Command IDs are limited to 0 through 0xFFFF, unlike control IDs, and go straight to the active
  // window without finding a control.
  const auto id = ParseNumber(arguments[0], 0, 0xFFFF);
  if (!id) return NotANumber("ID", arguments[0]);
  const HWND active = context.host.Sheet().ActiveWindow();
  if (!active) return "no window to act on: show a page first";
  return Result(platform::window::input::Command(active, static_cast<int>(*id)));
}

// Sets the named flag and leaves the others as they are, so repeating a modifier changes nothing;
// any other word is an error.
CommandError Modifier(const std::string& word, platform::window::input::Modifiers& modifiers) {
  if (word == "shift")
    modifiers.shift = true;
  else if (word == "ctrl")
    modifiers.ctrl = true;
  else if (word == "alt")
    modifiers.alt = true;
  else
    return "unknown modifier \"" + word + "\": shift, ctrl or alt";
  return std::nullopt;
}

// The keys by name; a letter or digit is its own (upper-case) virtual key.
struct NamedKey {
  const char* name;
  int key;
};
// Lookup is by exact, case-sensitive name, so only the spellings listed here work; for example
// "Tab" is not listed and, being longer than one character, is rejected.
constexpr NamedKey kKeys[] = {{"F1", VK_F1},     {"f1", VK_F1},         {"escape", VK_ESCAPE}, {"Escape", VK_ESCAPE},
                              {"tab", VK_TAB},   {"return", VK_RETURN}, {"space", VK_SPACE},   {"up", VK_UP},
                              {"down", VK_DOWN}, {"left", VK_LEFT},     {"right", VK_RIGHT}};

int KeyNamed(const std::string& name) {
  for (const NamedKey& named : kKeys)
    if (name == named.name) return named.key;
  // A single letter or digit maps to its upper-case character code, so "a" and "A" both give 65;
  // zero means no such key.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  return 0;
}

// "key alt LETTER" names the modifier first, as the user says it; other keys take theirs after.
CommandError Key(DriveContext& context, Arguments arguments) {
  platform::window::input::Modifiers modifiers;
  std::size_t at = 0;
  // alt is taken as a leading modifier only when a key name follows it; a lone "alt" is looked up
  // as a key name and rejected.
  if (arguments[0] == "alt" && arguments.size() > 1) {
    modifiers.alt = true;
    at = 1;
  }
  const std::string& name = arguments[at];
  const int key = KeyNamed(name);
  if (key == 0)
    return "unknown key \"" + name +
           "\": F1, escape, tab, return, space, up, down, left, right, a letter or alt LETTER";
  // Words after the key name are modifiers; with the leading alt, "key alt x shift" sets both alt
  // and shift.
  for (const std::string& word : arguments.subspan(at + 1))
    if (CommandError error = Modifier(word, modifiers)) return error;
  // The active window is checked only after the words parse, so wrong key or modifier words are
  // reported first.
  const HWND active = context.host.Sheet().ActiveWindow();
  if (!active) return "no window to act on: show a page first";
  return Result(platform::window::input::Key(active, key, modifiers));
}

CommandError ListAdd(DriveContext& context, Arguments arguments) {
  // STATE is parsed before the target is resolved, so a bad number is reported ahead of a missing
  // control.
  const auto state = ParseNumber(arguments[2], INT_MIN, INT_MAX);
  if (!state) return NotANumber("STATE", arguments[2]);
  HWND target = nullptr;
  if (CommandError error = Target(context, arguments[0], target)) return error;
  const auto added = platform::window::input::ListAdd(target, arguments[1], static_cast<int>(*state));
  // A refused item is reported in the list's own words, as the desktop shows them.
  if (added.outcome == Outcome::Refused) return added.refusal;
  return Result(added.outcome);
}

CommandError ListSet(DriveContext& context, Arguments arguments) {
  // Only a negative index is refused here; no upper bound is checked before the call.
  const auto index = ParseNumber(arguments[1], 0, INT_MAX);
  if (!index) return NotANumber("INDEX", arguments[1]);
  const auto state = ParseNumber(arguments[2], INT_MIN, INT_MAX);
  if (!state) return NotANumber("STATE", arguments[2]);
  HWND target = nullptr;
  if (CommandError error = Target(context, arguments[0], target)) return error;
  return Result(platform::window::input::ListSet(target, static_cast<int>(*index), static_cast<int>(*state)));
}

CommandError Wait(DriveContext&, Arguments arguments) {
  // Any non-negative millisecond count is taken; when the clock is not the virtual one the command
  // fails.
  const auto ms = ParseNumber(arguments[0], 0, INT64_MAX);
  if (!ms) return NotANumber("MS", arguments[0]);
  if (!platform::window::AdvanceClock(static_cast<std::uint64_t>(*ms))) return "the clock is not the virtual one";
  return std::nullopt;
}

CommandError Dump(DriveContext& context, Arguments arguments) {
  // Without an ID the whole active window is printed; with one (0 included) the found control is
  // printed with the active window passed alongside.
  if (arguments.empty()) {
    const HWND active = context.host.Sheet().ActiveWindow();
    if (!active) return "no window to dump: show a page first";
    context.output.Write(WindowJson(active));
    return std::nullopt;
  }
  HWND target = nullptr;
  if (CommandError error = Target(context, arguments[0], target)) return error;
  context.output.Write(ControlJson(target, context.host.Sheet().ActiveWindow()));
  return std::nullopt;
}

// Each entry gives name, usage text and the minimum and maximum argument counts the driver checks
// before calling the handler, which is why handlers index their arguments unchecked; key allows up
// to four for the name plus three modifiers.
constexpr DriveCommand kCommands[] = {
    {"hover", "hover ID", 1, 1, Hover},
    {"click", "click ID", 1, 1, Click},
    {"select", "select ID TEXT", 2, 2, Select},
    {"type", "type ID TEXT", 2, 2, Type},
    {"key", "key F1|escape|tab|return|space|up|down|left|right [shift] [ctrl] [alt] | key alt LETTER", 1, 4, Key},
    {"command", "command ID", 1, 1, Command},
    {"list-add", "list-add ID TEXT STATE", 3, 3, ListAdd},
    {"list-set", "list-set ID INDEX STATE", 3, 3, ListSet},
    {"wait", "wait MS", 1, 1, Wait},
    {"dump", "dump [ID]", 0, 1, Dump},
};

}  // namespace

// The driver searches this table after the sheet commands.
std::span<const DriveCommand> InputCommands() { return kCommands; }

}  // namespace tessaly::host
