// tessaly ini get|get-int|set|delete: the profile functions on any file.

#include <algorithm>
#include <vector>

#include "cli/cli_support.h"
#include "platform/profile/profile.h"

namespace tessaly::cli {

namespace {

// One instance is shared by all the ini subcommands; only the fields of the subcommand that was
// parsed are filled.
struct IniArguments {
  std::string file, section, key, value, defaultText;
  // The default matches the "(256)" given in the --size help.
  DWORD size = 256;
  int defaultNumber = 0;
};

void AddTarget(CLI::App& command, IniArguments& args) {
  command.add_option("FILE", args.file, "Profile file")->required();
  command.add_option("SECTION", args.section, "Section name")->required();
  command.add_option("KEY", args.key, "Key name")->required();
}

void Get(const IniArguments& args) {
  RequireReadable(args.file);
  // The result never exceeds the file or the default, so a huge --size needs no huge buffer.
  platform::profile::FileText content;
  (void)platform::profile::ReadFile(args.file, content);
  // Example: a file of 1000 bytes, the default "abcde" and --size 1000000 give a limit of 1007, so
  // the buffer has 1008 bytes instead of a million.
  const std::size_t longest = content.text.size() + args.defaultText.size() + 2;
  // The buffer holds one byte more than the size the read is told of.
  std::vector<char> buffer(std::min<std::size_t>(args.size, longest) + 1);
  const DWORD size = static_cast<DWORD>(std::min<std::size_t>(args.size, longest));
  const DWORD length = GetPrivateProfileStringA(args.section.c_str(), args.key.c_str(), args.defaultText.c_str(),
                                                buffer.data(), size, args.file.c_str());
  // Exactly the returned count of bytes is printed, not the text up to a terminating zero.
  std::cout.write(buffer.data(), length) << '\n';
}

void GetInt(const IniArguments& args) {
  RequireReadable(args.file);
  const UINT value =
      GetPrivateProfileIntA(args.section.c_str(), args.key.c_str(), args.defaultNumber, args.file.c_str());
  // GetPrivateProfileIntA returns an unsigned value; the cast prints a negative number in the file
  // as negative again, so -5 reads back as -5, not 4294967291.
  std::cout << static_cast<std::int32_t>(value) << '\n';
}

void Set(const IniArguments& args, bool remove) {
  // Delete passes no value, which Write takes as removing the key; set passes the given text, even
  // an empty one.
  RequireWritten(args.file,
                 platform::profile::Write(args.file, args.section, args.key,
                                          remove ? std::nullopt : std::optional<std::string_view>(args.value)));
}

}  // namespace

void AddIniCommands(CLI::App& app) {
  // Each callback holds a copy of the shared pointer, so the fields the options are bound to
  // outlive this function for as long as the app keeps the callbacks.
  auto args = std::make_shared<IniArguments>();
  CLI::App* ini = app.add_subcommand("ini", "Profile (INI) files, read and written as the library does");
  // Exactly one of get, get-int, set or delete must follow "ini".
  ini->require_subcommand(1);

  CLI::App* get = ini->add_subcommand("get", "Print the text that a read with this default and buffer size gives");
  AddTarget(*get, *args);
  get->add_option("--default", args->defaultText, "Default text");
  get->add_option("--size", args->size, "Buffer size in bytes (256)");
  get->callback([args] { Get(*args); });

  CLI::App* getInt = ini->add_subcommand("get-int", "Print the integer that a read gives");
  AddTarget(*getInt, *args);
  getInt->add_option("--default", args->defaultNumber, "Default number (0)");
  getInt->callback([args] { GetInt(*args); });

  CLI::App* set = ini->add_subcommand("set", "Write a value");
  AddTarget(*set, *args);
  set->add_option("VALUE", args->value, "Value")->required();
  set->callback([args] { Set(*args, false); });

  CLI::App* remove = ini->add_subcommand("delete", "Delete a key");
  AddTarget(*remove, *args);
  remove->callback([args] { Set(*args, true); });
}

}  // namespace tessaly::cli
