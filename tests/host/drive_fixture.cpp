/*
 * Runs the host program in drive mode with a script on standard input, turns each line it prints
 * into a JSON value, and offers helpers that pick lines, events and controls out of that result.
 * Drive puts --drive, --library and the double's path ahead of the caller's arguments, and
 * DriveLibrary puts only --drive; both go through RunProgram and then Parse. The fixture's
 * constructor sets XDG_CONFIG_HOME to the test's own temporary folder. This works because m_dir is
 * declared before m_config, so the folder exists first.
 */
#include "tests/host/drive_fixture.h"

#include <sstream>

namespace tessaly::test {

namespace {

// Each output line is parsed without exceptions (the false argument). A line that is not JSON
// fails the test, but its discarded value is still pushed, so the indices of lines keep matching
// the host's output.
DriveResult Parse(const ProgramResult& ran) {
  DriveResult result{ran.exitCode, {}, ran.err};
  std::istringstream out(ran.out);
  for (std::string line; std::getline(out, line);) {
    const Json parsed = Json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
    result.lines.push_back(parsed);
  }
  return result;
}

}  // namespace

std::string HostProgram() { return BuiltProgram("tessaly-host"); }

std::string DoubleLibrary() { return std::string(TESSALY_BINARY_DIR) + "/tests/libtab_double.so"; }

std::vector<Json> LinesWith(const DriveResult& result, const std::string& key) {
  std::vector<Json> found;
  for (const Json& line : result.lines)
    if (line.is_object() && line.contains(key)) found.push_back(line);
  return found;
}

std::vector<Json> Events(const DriveResult& result, const std::string& kind) {
  std::vector<Json> found;
  for (const Json& line : LinesWith(result, "event"))
    if (line["event"] == kind) found.push_back(line);
  return found;
}

// Returns a null JSON value in two cases: when the dump has no "controls" array, and when no
// control's id equals `id`. Callers indexing the result then see null rather than a control.
Json ControlOf(const Json& dump, int id) {
  if (!dump.contains("controls")) return nullptr;
  for (const Json& control : dump["controls"])
    if (control["id"] == id) return control;
  return nullptr;
}

// An empty `rest` adds no trailing blank, so the line ends right after the id.
std::string OnControl(const std::string& command, int id, const std::string& rest) {
  return command + " " + std::to_string(id) + (rest.empty() ? "" : " " + rest) + "\n";
}

// The registry stand-in of each test is its own.
DriveTest::DriveTest() : m_config("XDG_CONFIG_HOME", m_dir.Path().c_str()) {}

DriveResult DriveTest::Drive(const std::string& script, std::vector<std::string> arguments) {
  // The fixed flags go first, so the caller's arguments follow --drive as the host reads them.
  arguments.insert(arguments.begin(), {"--drive", "--library", DoubleLibrary()});
  return Parse(RunProgram(HostProgram(), arguments, script));
}

DriveResult DriveTest::DriveLibrary(const std::string& script, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "--drive");
  return Parse(RunProgram(HostProgram(), arguments, script));
}

}  // namespace tessaly::test
