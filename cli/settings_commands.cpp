// tessaly settings show|defaults|summary|set and tessaly product-default: the tab's options.

#include "cli/cli_support.h"
#include "pages/summary_strings.h"
#include "resources/library_resources.h"
#include "settings/browser_emu_settings.h"
#include "settings/product_default.h"

namespace tessaly::cli {

namespace {

// One instance serves every settings command and product-default; product is set only by
// product-default, changes only by set.
struct SettingsArguments {
  std::string file, scriptTypes;
  std::vector<std::string> changes;
  int product = 0;
};

// The output is the six options as on or off in load order, then the advanced button's state, then
// whether each option is available, all as name=value lines.
void PrintOptions(const BrowserEmuOptions& options) {
  for (BrowserEmuOption option : kLoadOrder) PrintPair(KeyOf(option), options[option] ? "on" : "off");
  const BrowserEmuAvailability available = CBrowserEmuSettings::Availability(options);
  PrintPair("advanced", available.advancedButton ? "enabled" : "disabled");
  for (BrowserEmuOption option : kLoadOrder)
    PrintPair("available." + std::string(KeyOf(option)), available[option] ? "yes" : "no");
}

// Every command that loads the options first stops on a file that exists but cannot be read.
BrowserEmuOptions Loaded(const SettingsArguments& args) {
  RequireReadable(args.file);
  return CBrowserEmuSettings(args.file).Load(args.scriptTypes);
}

void Show(const SettingsArguments& args) { PrintOptions(Loaded(args)); }

// Only the script types shape the defaults; the file's values are not loaded.
void Defaults(const SettingsArguments& args) {
  RequireReadable(args.file);
  PrintOptions(CBrowserEmuSettings(args.file).Defaults(args.scriptTypes));
}

// Each row prints its flag, its title and its value text, separated by tabs; the texts come from
// the library's resources, which main joined before parsing.
void Summary(const SettingsArguments& args) {
  for (const SummaryRow& row : CBrowserEmuSettings::Summary(Loaded(args))) {
    std::cout << row.flag << '\t' << res::LibraryString(SummaryTitleId(row.option)) << '\t'
              << res::LibraryString(SummaryValueId(row.on)) << '\n';
  }
}

// Example: "SimulateCache=on" turns that option on; "SimulateCache" alone has no "=", so its value
// is empty and it fails as not KEY=on or KEY=off; "Frob=on" passes that check and fails as none of
// the options.
void ApplyChange(BrowserEmuOptions& options, const std::string& change) {
  const std::size_t equals = change.find('=');
  const std::string key = change.substr(0, equals);
  const std::string value = equals == std::string::npos ? std::string() : change.substr(equals + 1);
  if (value != "on" && value != "off") FailUsage("'" + change + "' is not KEY=on or KEY=off");
  for (BrowserEmuOption option : kLoadOrder) {
    if (KeyOf(option) == key) {
      options[option] = value == "on";
      return;
    }
  }
  FailUsage("'" + key + "' is none of the tab's options");
}

// Changes apply in the order given, so a later change of the same key wins; any bad change stops
// the command before anything is stored, and the store is a single write.
void Set(const SettingsArguments& args) {
  BrowserEmuOptions options = Loaded(args);
  for (const std::string& change : args.changes) ApplyChange(options, change);
  RequireWritten(args.file, CBrowserEmuSettings(args.file).Store(options));
}

void ProductDefault(const SettingsArguments& args) {
  RequireReadable(args.file);
  // The write error of the product default's result decides whether the command fails.
  RequireWritten(args.file, ApplyProductDefault(args.product, args.file).writeError);
}

// The command is returned so that the caller can add its own options and callback.
CLI::App* AddFileCommand(CLI::App& parent, const char* name, const char* help, SettingsArguments& args) {
  CLI::App* command = parent.add_subcommand(name, help);
  command->add_option("FILE", args.file, "Settings file")->required();
  command->add_option("--script-types", args.scriptTypes, "Script type list of the script");
  return command;
}

}  // namespace

void AddSettingsCommands(CLI::App& app) {
  auto args = std::make_shared<SettingsArguments>();
  CLI::App* settings = app.add_subcommand("settings", "The six options of the Browser Emulation tab");
  settings->require_subcommand(1);
  AddFileCommand(*settings, "show", "The options as the tab loads them, with their availability", *args)
      ->callback([args] { Show(*args); });
  AddFileCommand(*settings, "defaults", "The default options, with their availability", *args)->callback([args] {
    Defaults(*args);
  });
  AddFileCommand(*settings, "summary", "The summary rows of the loaded options", *args)->callback([args] {
    Summary(*args);
  });
  CLI::App* set = AddFileCommand(*settings, "set", "Change options and store the six keys as the tab does", *args);
  set->add_option("CHANGES", args->changes, "KEY=on or KEY=off")->required();
  set->callback([args] { Set(*args); });

  // product-default sits at the top level, beside "settings", yet binds into the same shared
  // arguments.
  CLI::App* product = app.add_subcommand("product-default", "Adjust a settings file to a product default");
  product->add_option("FILE", args->file, "Settings file")->required();
  product->add_option("--product", args->product, "Product code")->required();
  product->callback([args] { ProductDefault(*args); });
}

}  // namespace tessaly::cli
