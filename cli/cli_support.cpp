/*
 * Turns each way a command can fail into a Failure carrying its exit code, which main catches to
 * print one line and exit. The file checks route error codes through FailFile, which also chooses
 * between the usage code and the failure code. UnknownCommand walks the command line against the
 * CLI11 tree of subcommands after a parse error, so main can report a mistyped command word.
 */
#include "cli/cli_support.h"

#include "platform/profile/profile.h"

namespace tessaly::cli {

void FailUsage(const std::string& message) { throw Failure(kExitUsage, message); }

void FailFile(std::string_view action, const std::string& file, std::error_code error) {
  // Text that cannot be written is the caller's argument, not the file's fault.
  const int code = error == platform::profile::ProfileError::TextNotWritable ? kExitUsage : kExitFailure;
  // For example, reading a.cfg fails as "cannot read 'a.cfg': " followed by the error code's own
  // message.
  throw Failure(code, "cannot " + std::string(action) + " '" + file + "': " + error.message());
}

void RequireReadable(const std::string& file) {
  // Only a file that exists but cannot be read stops here; a missing file passes and later reads
  // as empty.
  if (const std::error_code error = platform::profile::CheckReadable(file)) FailFile("read", file, error);
}

// The text comes back by value, read once, so a command can make all its lookups on it without
// touching the file again.
platform::profile::FileText ReadOrFail(const std::string& file) {
  platform::profile::FileText content;
  if (const std::error_code error = platform::profile::ReadFile(file, content)) FailFile("read", file, error);
  return content;
}

void RequireWritten(const std::string& file, std::error_code error) {
  if (error) FailFile("write", file, error);
}

void PrintPair(std::string_view name, std::string_view value) { std::cout << name << '=' << value << '\n'; }

// Example: for "tessaly ini frob", "ini" matches a subcommand of the app and becomes current, then
// "frob" matches none of ini's subcommands, so "ini frob" is returned.
std::optional<std::string> UnknownCommand(const CLI::App& app, int argc, const char* const* argv) {
  const CLI::App* current = &app;
  std::string path;
  for (int index = 1; index < argc; ++index) {
    const std::string word = argv[index];
    // Once an option or an empty word comes, the line is not of the shape this reports, and the
    // parse error stands as it is.
    if (word.empty() || word.front() == '-') return std::nullopt;
    const auto named = current->get_subcommands([&](const CLI::App* command) { return command->check_name(word); });
    path += (path.empty() ? "" : " ") + word;
    if (named.empty()) {
      // A command with no subcommands takes its remaining words as positional arguments, so an
      // unmatched word there is no unknown command.
      if (current->get_subcommands({}).empty()) return std::nullopt;  // an argument, not a command
      return path;
    }
    current = named.front();
  }
  // Every word matched a command, so the parse error lies elsewhere.
  return std::nullopt;
}

}  // namespace tessaly::cli
