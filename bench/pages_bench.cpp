// The costs a user waits for on the tab: the tab's window made on a realistic settings file
// until its start hint shows, and each of its dialogs opened and closed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pages/browser_emu.h"
#include "pages/browser_type.h"
#include "pages/content_types.h"
#include "platform/afx/afx_string.h"
#include "platform/afx/win_thread.h"
#include "platform/resource/resource_chain.h"
#include "platform/window/message_loop.h"
#include "platform/window/window.h"
#include "resources/library_resources.h"

namespace {

// A script's settings as the recorder leaves them: the tab's keys among many others.
constexpr const char kSettings[] =
    "[General]\r\nCannedScriptType=0\r\nContinueOnError=0\r\nFailTransOnErrorMsg=0\r\nAutomaticTransactions=0\r\n"
    "AutomaticTransactionsPerFunc=0\r\nDefaultRunLogic=default.usp\r\n[ThinkTime]\r\nOptions=NOTHINK\r\n"
    "Factor=1\r\nLimitFlag=0\r\nLimit=1\r\n[Iterations]\r\nNumOfIterations=1\r\nIterationPace=IterationASAP\r\n"
    "[Log]\r\nLogOptions=LogBrief\r\nMsgClassData=0\r\nMsgClassParameters=0\r\nMsgClassFull=0\r\n"
    "[WEB]\r\nWebRecorderVersion=12\r\nSimulateCache=1\r\nSearchForImages=True\r\nResetContext=True\r\n"
    "CacheAlwaysCheckForNewerPages=No\r\nCacheHtmlPages=Yes\r\nClearCacheForSimulateNewUser=True\r\n"
    "UseCustomAgent=0\r\nUseBrowserAgent=1\r\nBrowser_Type=Mozilla Firefox\r\nBrowserVer=6.0\r\n"
    "BrowserPlatform=WinXP\r\nBrowserLanguage=en-us\r\nCustomUserAgent=Mozilla/4.0 (compatible; MSIE 6.0; Windows "
    "NT)\r\n"
    "BrowserUserAgent=Mozilla/5.0 (Windows NT 5.1; rv:6.0; en-us) Gecko/20110814 Firefox/6.0\r\n"
    "KeepNonTextMimeTypeForQuillet=text/xml;1;text/plain;0;application/json;1\r\nKeepNonTextMimeType=text/"
    "xml;application/json\r\n"
    "IgnoreContentCachingTypes=0\r\nProxyUseBrowser=0\r\nProxyUseProxy=0\r\nProxyHTTPHost=\r\nProxyHTTPPort=443\r\n"
    "ProxyHTTPSHost=\r\nProxyHTTPSPort=443\r\nProxyUseSame=1\r\nProxyNoLocal=0\r\nProxyBypass=\r\nProxyUserName=\r\n"
    "ProxyPassword=\r\nProxyUseAutoConfigScript=0\r\nProxyAutoConfigScriptURL=\r\nProxyUseProxyServer=0\r\n"
    "MaxConnections=4\r\nKeepAlive=Yes\r\nEnableChecks=0\r\nAnalogMode=0\r\nMaxConnectionsPerHost=6\r\n"
    "HttpVer=1.1\r\nStartRecordingGMT=0\r\nTimeout=120\r\nPageTimeout=120\r\nResponseTimeout=120\r\n";

// The library's resources in the chain, the host's frame as the main window, the settings file.
class Host {
 public:
  // The folder name carries the process id, so benchmark processes running at the same time each
  // write and remove their own settings file.
  Host() : m_folder(std::filesystem::temp_directory_path() / ("tessaly-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(m_folder);
    m_file = (m_folder / "default.cfg").string();
    // Binary mode writes the "\r\n" line ends of kSettings byte for byte on every system, so the
    // tab reads the same file everywhere.
    std::ofstream(m_file, std::ios::binary) << kSettings;
    // The destructor leaves the chain again, so the chain is left as it was found.
    platform::JoinResourceChain(tessaly::res::LibraryModule());
    // A visible top-level window of the system dialog class, 900 x 700 and without owner, that the
    // tab is created in and that the thread names as its main window.
    m_frame = CreateWindowExA(0, "#32770", "Run-time settings", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 900, 700, nullptr,
                              nullptr, nullptr, nullptr);
    // Code that asks the thread for its main window, such as the earlier edition's help in
    // CBaseDialog::ShowContextHelp, finds this frame while the host lives.
    AfxGetThread()->m_pMainWnd = CWnd::FromHandle(m_frame);
  }
  // The constructor's steps are undone in reverse: the thread's pointer is cleared before the
  // window it points to is destroyed, and the folder goes last.
  ~Host() {
    AfxGetThread()->m_pMainWnd = nullptr;
    DestroyWindow(m_frame);
    platform::LeaveResourceChain(tessaly::res::LibraryModule());
    std::filesystem::remove_all(m_folder);
  }
  // A copy would destroy the same window and remove the same folder a second time in its
  // destructor.
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  const std::string& File() const { return m_file; }
  // The wrapper is looked up from the handle on each call.
  CWnd* Frame() const { return CWnd::FromHandle(m_frame); }

 private:
  std::filesystem::path m_folder;
  std::string m_file;
  HWND m_frame = nullptr;
};

// The host is made once, outside the timed loop; each iteration times a whole new tab, from
// construction through page creation and the handling of its pending messages.
void TabUntilStartHint(benchmark::State& state) {
  Host host;
  for (auto _ : state) {
    CBrowserEmu tab(host.File().c_str(), "", "HTTP");
    tab.CreatePage(host.Frame());
    // Messages posted while the page was created are handled here, so the hint's title has been
    // set before it is read.
    platform::window::PumpPending();
    CString title;
    tab.m_wndHintTitle.GetWindowText(title);
    // A title other than "Hint:" marks the run as failed instead of reporting a time for a tab
    // that did not reach its start hint.
    if (title != "Hint:") state.SkipWithError("the start hint was not shown");
  }
}
// Reported in microseconds, as the dialog benchmarks below are.
BENCHMARK(TabUntilStartHint)->Unit(benchmark::kMicrosecond);

// With nobody to answer it, a dialog is cancelled as soon as it has shown its first state.
void UserAgentDialogOpenAndClose(benchmark::State& state) {
  Host host;
  for (auto _ : state) {
    // Each iteration builds the dialog on the same settings file, so every open reads the same
    // state.
    CBrowserType dialog(host.File().c_str());
    // DoNotOptimize keeps the modal result in use, so the whole open and close is counted.
    benchmark::DoNotOptimize(dialog.DoModal());
  }
}
BENCHMARK(UserAgentDialogOpenAndClose)->Unit(benchmark::kMicrosecond);

void ContentTypesDialogOpenAndClose(benchmark::State& state) {
  Host host;
  for (auto _ : state) {
    CContentTypes dialog(host.File().c_str(), "HTTP");
    benchmark::DoNotOptimize(dialog.DoModal());
  }
}
BENCHMARK(ContentTypesDialogOpenAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace
