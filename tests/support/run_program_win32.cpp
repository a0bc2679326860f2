// Programs run by the tests on Windows: CreateProcessA with a command line quoted by the rules
// the program splits it by, and pipes for the three standard streams, drained by threads of
// their own so that neither output can fill and stall the program.

#include <array>
#include <thread>

#include "platform/process/command_line.h"
#include "tests/support/run_program.h"
#include "win32/kernel32.h"

namespace tessaly::test {

namespace {

struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
};

// A pipe of which the program inherits one end: the read end when it reads from it.
bool MakePipe(Pipe& pipe, bool childReads) {
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  if (!CreatePipe(&pipe.read, &pipe.write, &inherit, 0)) return false;
  return SetHandleInformation(childReads ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
}

void Drain(HANDLE from, std::string& into) {
  std::array<char, 4096> chunk{};
  DWORD got = 0;
  while (ReadFile(from, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) && got > 0)
    into.append(chunk.data(), got);
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input) {
  ProgramResult result;
  Pipe in, out, err;
  if (!MakePipe(in, true) || !MakePipe(out, false) || !MakePipe(err, false)) {
    result.err = "cannot make pipes";
    return result;
  }
  std::string commandLine = platform::process::QuoteArgument(program);
  for (const std::string& argument : arguments) commandLine += " " + platform::process::QuoteArgument(argument);
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.read;
  startup.hStdOutput = out.write;
  startup.hStdError = err.write;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &process);
  for (HANDLE childEnd : {in.read, out.write, err.write}) CloseHandle(childEnd);
  if (!started) {
    for (HANDLE ours : {in.write, out.read, err.read}) CloseHandle(ours);
    result.err = "cannot start " + program;
    return result;
  }
  std::thread outReader(Drain, out.read, std::ref(result.out));
  std::thread errReader(Drain, err.read, std::ref(result.err));
  DWORD put = 0;
  if (!input.empty()) WriteFile(in.write, input.data(), static_cast<DWORD>(input.size()), &put, nullptr);
  CloseHandle(in.write);
  outReader.join();
  errReader.join();
  CloseHandle(out.read);
  CloseHandle(err.read);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  result.exitCode = static_cast<int>(code);
  return result;
}

std::string BuiltProgram(const std::string& name) { return std::string(TESSALY_BINARY_DIR) + "/bin/" + name + ".exe"; }

}  // namespace tessaly::test
