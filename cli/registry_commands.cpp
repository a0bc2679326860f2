// tessaly registry get|set: the per-user registry (the stand-in on Linux, the system's on Windows).

#include "cli/cli_support.h"
#include "platform/profile/profile.h"
#include "platform/registry/registry.h"

namespace tessaly::cli {

namespace {

// Shared by registry get and set; the default text is read only by get.
struct RegistryArguments {
  std::string key, name, value, defaultText;
};

// Example: a key that starts with no known root gets no canonical path and ends the command with
// the usage exit code.
std::string CanonicalKey(const std::string& key) {
  const auto path = platform::registry::CanonicalKeyPath(key);
  if (!path) FailUsage("'" + key + "' names no registry root (HKEY_CURRENT_USER, HKEY_CLASSES_ROOT, ...)");
  return *path;
}

void Get(const RegistryArguments& args) {
  const std::string key = CanonicalKey(args.key);
  // The store's name is the name that the read and write errors report.
  const std::string store = platform::registry::StoreOf(key);
  // A store that cannot be read stops the command through FailFile, with the store named in the
  // message.
  if (const std::error_code error = platform::registry::CheckStoreReadable()) FailFile("read", store, error);
  // The warning goes to standard error, so standard output still carries just the one line of the
  // value.
  if (const auto distrust = platform::registry::DistrustOfStore())
    std::cerr << "tessaly: warning: not reading " << store << ": " << *distrust << '\n';
  // A missing value prints the --default text, which is an empty line when no default was given.
  std::cout << platform::registry::GetValue(key, args.name).value_or(args.defaultText) << '\n';
}

void Set(const RegistryArguments& args) {
  const std::string key = CanonicalKey(args.key);
  // A failed write is reported against the store's name, not the key's.
  RequireWritten(platform::registry::StoreOf(key), platform::registry::SetValue(key, args.name, args.value));
}

}  // namespace

void AddRegistryCommands(CLI::App& app) {
  // The callbacks keep this shared pointer alive, as the ini commands do.
  auto args = std::make_shared<RegistryArguments>();
  CLI::App* registry = app.add_subcommand("registry", "The per-user registry");
  registry->require_subcommand(1);

  CLI::App* get = registry->add_subcommand("get", "Print a value, or the default when it is missing");
  get->add_option("KEY", args->key, "Key path with its root")->required();
  get->add_option("NAME", args->name, "Value name (@ for the default value)")->required();
  get->add_option("--default", args->defaultText, "Default text");
  get->callback([args] { Get(*args); });

  CLI::App* set = registry->add_subcommand("set", "Write a value");
  set->add_option("KEY", args->key, "Key path with its root")->required();
  set->add_option("NAME", args->name, "Value name (@ for the default value)")->required();
  set->add_option("VALUE", args->value, "Value")->required();
  set->callback([args] { Set(*args); });
}

}  // namespace tessaly::cli
