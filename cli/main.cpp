// tessaly: the library's settings and models from the command line, with the same code the
// library runs.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "cli/cli_support.h"
#include "cli/output_mode.h"
#include "platform/resource/resource_chain.h"
#include "resources/library_resources.h"

int main(int argc, char** argv) {
  using namespace tessaly::cli;
  // Done before anything is written, so no byte leaves in text mode.
  WriteOutputAsBytes();
  // Joined before parsing, because command callbacks such as the settings summary look strings up
  // in the library's resources.
  platform::JoinResourceChain(tessaly::res::LibraryModule());

  CLI::App app{"Reads and writes the Browser Emulation settings of a script's settings file.", "tessaly"};
  app.require_subcommand(1);
  AddIniCommands(app);
  AddRegistryCommands(app);
  AddSettingsCommands(app);
  AddContentTypesCommands(app);
  AddUaCommands(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    // A parse error caused by an unknown command word gets a short message naming that word and
    // the commands before it, instead of the parser's own text.
    if (const auto unknown = UnknownCommand(app, argc, argv)) {
      std::cerr << "tessaly: unknown command '" << *unknown << "'\n";
      return kExitUsage;
    }
    std::cerr << "tessaly: " << error.what() << '\n';
    return kExitUsage;
  } catch (const Failure& failure) {
    // Whatever the command printed leaves first, so its output comes before the error line when
    // both streams go to the same place.
    std::cout.flush();
    std::cerr << "tessaly: " << failure.what() << '\n';
    return failure.Code();
  }
  // Cleared so that strerror below can only report an error set by the final flush.
  errno = 0;
  std::cout.flush();
  // The stream's state also catches earlier failed writes, such as a full disk or a closed pipe,
  // and then the tool exits with kExitFailure.
  if (std::cout) return 0;
  std::cerr << "tessaly: cannot write the output" << (errno ? std::string(": ") + std::strerror(errno) : "") << '\n';
  return kExitFailure;
}
