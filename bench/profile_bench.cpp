// Profile reads and writes on files of the sizes a settings file reaches, and the tab's load.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "settings/browser_emu_settings.h"

namespace {

// A folder of its own for the run, removed at exit.
const std::string& BenchFolder() {
  static const std::string folder = [] {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/tessaly-bench-XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(BenchFolder()); });
    return pattern;
  }();
  return folder;
}

// 20 sections of 20 lines each; "WEB" is the last, as a realistic file has it after the rest.
const std::string& SettingsFile400Lines() {
  static const std::string path = [] {
    const std::string file = BenchFolder() + "/default.cfg";
    std::ofstream out(file, std::ios::binary);
    for (int section = 0; section < 19; ++section) {
      out << "[Section" << section << "]\r\n";
      for (int key = 0; key < 19; ++key) out << "Key" << key << "=value of key " << key << "\r\n";
    }
    out << "[WEB]\r\nSimulateCache=1\r\nSearchForImages=True\r\nResetContext=True\r\n"
           "ClearCacheForSimulateNewUser=True\r\nCacheAlwaysCheckForNewerPages=No\r\nWebRecorderVersion=5\r\n"
           "CacheHtmlPages=Yes\r\n";
    for (int key = 7; key < 19; ++key) out << "Other" << key << "=x\r\n";
    return file;
  }();
  return path;
}

// 10 MB of key lines in one section with the given line ends used in turn, "WEB" after them.
std::string TenMegabyteFile(const std::vector<std::string>& ends, const std::string& name) {
  const std::string file = BenchFolder() + "/" + name + ".cfg";
  std::ofstream out(file, std::ios::binary);
  out << "[Bulk]" << ends[0];
  std::size_t line = 0;
  for (std::size_t written = 0; written < (10u << 20); ++line) {
    const std::string& end = ends[line % ends.size()];
    out << "Key=" << std::string(96, 'v') << end;
    written += 100 + end.size();
  }
  out << "[WEB]" << ends[0] << "SimulateCache=1" << ends[0];
  return file;
}

const std::string& TenMegabyteFileWith(int style) {
  static const std::string files[] = {
      TenMegabyteFile({"\r\n"}, "crlf"),
      TenMegabyteFile({"\n"}, "lf"),
      TenMegabyteFile({"\r"}, "cr"),
      TenMegabyteFile({"\r", "\n", "\r\n"}, "mixed"),
  };
  return files[style];
}

void BM_ReadFrom400LineFile(benchmark::State& state) {
  char buffer[256];
  const std::string& file = SettingsFile400Lines();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        platform::profile::GetPrivateProfileStringA("WEB", "CacheHtmlPages", "No", buffer, 256, file.c_str()));
  }
}
BENCHMARK(BM_ReadFrom400LineFile);

void BM_TabLoad(benchmark::State& state) {
  const tessaly::CBrowserEmuSettings settings(SettingsFile400Lines());
  for (auto _ : state) benchmark::DoNotOptimize(settings.Load(""));
}
BENCHMARK(BM_TabLoad);

void BM_WriteTo400LineFile(benchmark::State& state) {
  const std::string& file = SettingsFile400Lines();
  bool on = false;
  for (auto _ : state) {
    on = !on;  // a changed value, so that every write replaces the file
    benchmark::DoNotOptimize(
        platform::profile::WritePrivateProfileStringA("WEB", "SearchForImages", on ? "True" : "False", file.c_str()));
  }
}
BENCHMARK(BM_WriteTo400LineFile)->Unit(benchmark::kMicrosecond);

// The tab's store: its six keys as one change of the file (one replace, one flush).
void BM_TabStore(benchmark::State& state) {
  const tessaly::CBrowserEmuSettings settings(SettingsFile400Lines());
  tessaly::BrowserEmuOptions options = settings.Load("");
  for (auto _ : state) {
    for (tessaly::BrowserEmuOption option : tessaly::kLoadOrder) options[option] = !options[option];
    benchmark::DoNotOptimize(settings.Store(options));
  }
}
BENCHMARK(BM_TabStore)->Unit(benchmark::kMicrosecond);

// The same six keys as six writes of their own (six replaces, six flushes), as the tab
// stored before its store became one change: the figure to compare with.
void BM_TabStoreAsSixWrites(benchmark::State& state) {
  const std::string& file = SettingsFile400Lines();
  bool on = false;
  for (auto _ : state) {
    on = !on;
    for (const char* key : {"SimulateCache", "SearchForImages", "ResetContext", "CacheAlwaysCheckForNewerPages",
                            "CacheHtmlPages", "ClearCacheForSimulateNewUser"})
      benchmark::DoNotOptimize(platform::profile::WritePrivateProfileStringA("WEB", key, on ? "1" : "0", file.c_str()));
  }
}
BENCHMARK(BM_TabStoreAsSixWrites)->Unit(benchmark::kMicrosecond);

// A key after 10 MB of lines, by their line ends: CR LF, LF, lone CR, the three mixed. Each
// reads in time linear in the size.
void BM_ReadFrom10MegabyteFile(benchmark::State& state) {
  char buffer[256];
  const std::string& file = TenMegabyteFileWith(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        platform::profile::GetPrivateProfileStringA("WEB", "SimulateCache", "0", buffer, 256, file.c_str()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (10 << 20));
}
BENCHMARK(BM_ReadFrom10MegabyteFile)->ArgName("crlf_lf_cr_mixed")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
