// The tessaly tool end to end, where files and the registry stand-in are POSIX's: output to a
// full device, directories, modes, FIFOs and links, sparse files, the stand-in's trust.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/cli/cli_files_fixture.h"

namespace {

using tessaly::test::BuiltProgram;
using tessaly::test::ReadFile;
using tessaly::test::RunProgram;
using tessaly::test::WriteFile;

class CliPosixFiles : public tessaly::test::CliFiles {};

TEST_F(CliPosixFiles, OutputThatCannotBeWrittenExitsOneWithOneLine) {
  // The shell redirects standard output to /dev/full and then execs the tool, so the tool's output
  // really goes to /dev/full. With -c, the first extra argument becomes $0 and the rest become
  // "$@", so the tool runs as "tessaly languages". Every write to /dev/full fails with ENOSPC.
  const auto ran = RunProgram("/bin/sh", {"-c", "exec \"$0\" \"$@\" >/dev/full", BuiltProgram("tessaly"), "languages"});
  EXPECT_EQ(ran.exitCode, 1);
  // The text after the colon is the system's message for ENOSPC. Standard error must hold just
  // this one line.
  EXPECT_EQ(ran.err, "tessaly: cannot write the output: No space left on device\n");
}

TEST_F(CliPosixFiles, UnreadableFileExitsOneWithOneLine) {
  // Each command gets the folder itself where a file is expected. That covers "settings set",
  // which reads the file before writing it, so it too fails on the read.
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"ini", "get", m_dir.Path(), "S", "k"},
                                             {"settings", "show", m_dir.Path()},
                                             {"content-types", "show", m_dir.Path()},
                                             {"settings", "set", m_dir.Path(), "SimulateCache=on"}}) {
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1) << arguments[0];
    // The path is quoted exactly as it was given, followed by the system's message for EISDIR.
    EXPECT_EQ(result.err, "tessaly: cannot read '" + m_dir.Path() + "': Is a directory\n");
  }
}

TEST_F(CliPosixFiles, FailedWriteExitsOneAndLeavesTheFile) {
  // TempDir's operator/ yields a plain string path inside the test's folder.
  const std::string file = m_dir / "default.cfg";
  WriteFile(file, "[WEB]\nSimulateCache=1\n");
  ::chmod(file.c_str(), 0444);
  // The file was made read-only (0444) just above, so each of the three kinds of writer must fail
  // with EACCES and exit 1.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"ini", "set", file, "WEB", "SimulateCache", "0"},
                                                                     {"settings", "set", file, "SimulateCache=off"},
                                                                     {"content-types", "set", file, "--in-use", "1"}}) {
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1) << arguments[0];
    EXPECT_EQ(result.err, "tessaly: cannot write '" + file + "': Permission denied\n");
  }
  // Every failed write leaves the earlier contents byte for byte: nothing truncated or replaced.
  EXPECT_EQ(ReadFile(file), "[WEB]\nSimulateCache=1\n");
  // A file whose parent folder does not exist cannot be created. Only the exit code is checked
  // here, not the message.
  EXPECT_EQ(Run({"ini", "set", m_dir / "no/such/folder.cfg", "S", "k", "v"}).exitCode, 1);
}

TEST_F(CliPosixFiles, WhatIsNotARegularFileIsNamedSo) {
  // A FIFO has no writer here, so a plain blocking open of it for reading would wait. The expected
  // message instead names it as not a regular file.
  ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
  // The relative target "fifo" resolves inside the link's own folder, so the link leads to the
  // FIFO. The message must name the link's path, not the target's.
  ASSERT_EQ(::symlink("fifo", (m_dir / "link.cfg").c_str()), 0);
  // /dev/null is a character device, a third kind of file that is not regular.
  for (const std::string& file : {m_dir / "fifo", m_dir / "link.cfg", std::string("/dev/null")}) {
    const auto set = Run({"ini", "set", file, "S", "k", "v"});
    EXPECT_EQ(set.exitCode, 1) << file;
    EXPECT_EQ(set.err, "tessaly: cannot write '" + file + "': not a regular file\n");
    const auto get = Run({"ini", "get", file, "S", "k"});
    EXPECT_EQ(get.exitCode, 1) << file;
    EXPECT_EQ(get.err, "tessaly: cannot read '" + file + "': not a regular file\n");
  }
}

TEST_F(CliPosixFiles, AFileOverTheSizeLimitIsRefused) {
  const std::string file = m_dir / "big.ini";
  WriteFile(file, "[S]\nk=v\n");
  // This makes the file sparse and 64 << 30 = 68719476736 bytes long, with no blocks allocated for
  // the hole. File systems that cannot hold that size skip the test.
  if (::truncate(file.c_str(), off_t{64} << 30) != 0) GTEST_SKIP() << "this file system holds no 64 GiB file";
  // Each reader must refuse by size alone, because 64 GiB is far over the 256 MiB (268435456
  // bytes) named in the message.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"ini", "get", file, "S", "k"}, {"ini", "get-int", file, "S", "k"}, {"settings", "show", file}}) {
    const auto result = Run(arguments);
    // arguments[1] tells apart the two "ini" cases, "get" and "get-int".
    EXPECT_EQ(result.exitCode, 1) << arguments[1];
    EXPECT_EQ(result.err, "tessaly: cannot read '" + file + "': larger than a settings file can be (256 MiB)\n");
  }
}

TEST_F(CliPosixFiles, RegistryStoreThatOthersMayWriteIsNotRead) {
  const std::string key = "HKEY_CURRENT_USER\\Software\\Corvanex\\Trevalon\\Scripting\\Options\\Protocol Options\\WEB";
  EXPECT_EQ(Run({"registry", "set", key, "IgnoreSearchForImagesOnController", "1"}).exitCode, 0);
  const std::string file = m_dir / "default.cfg";
  WriteFile(file, "[General]\nCannedScriptType=0\n");

  // A store that others may write is not read, and the tool says why.
  const std::string store = m_dir / "Corvanex/Trevalon/registry.ini";
  ::chmod(store.c_str(), 0666);
  // The read still succeeds with exit 0: the world-writable store is skipped, so the --default
  // value is printed, and the reason goes to stderr as a warning.
  const auto distrusted = Run({"registry", "get", key, "IgnoreSearchForImagesOnController", "--default", "0"});
  EXPECT_EQ(distrusted.exitCode, 0);
  EXPECT_EQ(distrusted.out, "0\n");
  EXPECT_EQ(distrusted.err, "tessaly: warning: not reading " + store + ": other users may write it\n");
  // The value set above is not seen either: the file stays unchanged. In RegistryValuesRoundTrip,
  // a trusted store holding the same value makes the file gain a [WEB] section.
  EXPECT_EQ(Run({"product-default", file, "--product", "1"}).exitCode, 0);
  EXPECT_EQ(ReadFile(file), "[General]\nCannedScriptType=0\n");
}

}  // namespace
