// Checks the Windows build's chain end to end: what the cross compiler makes runs on the real Win32
// API, and under Wine with the null display driver windows, dialogs, timers, processes and profile
// files work without a display. None of this is Tessaly's code; when it fails, every other Windows
// test fails with it, and this test says which link of the chain broke.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kEditId = 101;
constexpr WORD kCheckId = 102;

// A place in dialog units.
struct Place {
  WORD x, y, width, height;
};

// A dialog template as a resource holds it (DLGTEMPLATE, then one DLGITEMTEMPLATE per control).
class MemoryDialogTemplate {
 public:
  MemoryDialogTemplate(WORD width, WORD height, std::wstring_view title) {
    Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    Dword(0);
    m_countIndex = m_words.size();
    Word(0);
    Area({0, 0, width, height});
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(title);
    Word(8);
    Text(L"MS Shell Dlg");
  }

  void Add(WORD classAtom, DWORD style, WORD id, Place place, std::wstring_view text) {
    if (m_words.size() % 2 != 0) Word(0);  // each item starts on a DWORD
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Area(place);
    Word(id);
    Word(0xFFFF);
    Word(classAtom);
    Text(text);
    Word(0);  // no creation data
    ++m_words[m_countIndex];
  }

  LPCDLGTEMPLATEW Get() const { return reinterpret_cast<LPCDLGTEMPLATEW>(m_words.data()); }

 private:
  void Word(WORD value) { m_words.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void Area(Place place) {
    for (WORD value : {place.x, place.y, place.width, place.height}) Word(value);
  }
  void Text(std::wstring_view text) {
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    Word(0);
  }

  std::vector<WORD> m_words;
  std::size_t m_countIndex = 0;
};

MemoryDialogTemplate TwoControlTemplate() {
  MemoryDialogTemplate dialog(200, 80, L"Chain check");
  dialog.Add(kEditClass, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kEditId, {7, 7, 120, 14}, L"first");
  dialog.Add(kButtonClass, WS_TABSTOP | BS_AUTOCHECKBOX, kCheckId, {7, 30, 120, 10}, L"&Check");
  return dialog;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// What the dialog procedure saw, kept where the dialog's user data points.
struct DialogRecord {
  int clicks = 0;
};

INT_PTR CALLBACK RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  auto* record = reinterpret_cast<DialogRecord*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (message == WM_COMMAND && LOWORD(wParam) == kCheckId && HIWORD(wParam) == BN_CLICKED && record) {
    ++record->clicks;
    return TRUE;
  }
  return FALSE;
}

TEST(Win32Chain, AWindowOfOurClassAnswersMessagesAndKeepsItsText) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpszClassName = L"TessalyChainCheck";
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    return message == WM_APP ? static_cast<LRESULT>(wParam * 2) : DefWindowProcW(window, message, wParam, lParam);
  };
  ASSERT_NE(RegisterClassExW(&windowClass), 0) << GetLastError();
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Chain", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr) << "no window without a display driver: " << GetLastError();

  EXPECT_EQ(SendMessageW(window, WM_APP, 21, 0), 42);
  EXPECT_TRUE(SetWindowTextW(window, L"Browser Emulation"));
  EXPECT_EQ(TextOf(window), L"Browser Emulation");
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_TRUE(UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance));
}

TEST(Win32Chain, ADialogFromAMemoryTemplateTakesMessagesAndIsReadBack) {
  const MemoryDialogTemplate dialogTemplate = TwoControlTemplate();
  DialogRecord record;
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(), nullptr,
                                           RecordingDialogProc, reinterpret_cast<LPARAM>(&record));
  ASSERT_NE(dialog, nullptr) << GetLastError();

  EXPECT_EQ(TextOf(GetDlgItem(dialog, kEditId)), L"first");
  SendDlgItemMessageW(dialog, kEditId, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"second"));
  EXPECT_EQ(TextOf(GetDlgItem(dialog, kEditId)), L"second");

  SendDlgItemMessageW(dialog, kCheckId, BM_CLICK, 0, 0);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheckId), BST_CHECKED);
  EXPECT_EQ(record.clicks, 1);

  // One average character of the template's 8-point font measures as on Windows at 96 dpi only
  // when Wine has its own fonts (without them it falls back to a font of 6x12).
  RECT units{0, 0, 4, 8};
  ASSERT_TRUE(MapDialogRect(dialog, &units));
  EXPECT_EQ(units.right, 6);
  EXPECT_EQ(units.bottom, 13);
  EXPECT_TRUE(DestroyWindow(dialog));
}

// A modal run needs the system's own message loop: a timer fires in it and ends the dialog.
TEST(Win32Chain, AModalDialogRunsItsLoopUntilATimerEndsIt) {
  const MemoryDialogTemplate dialogTemplate = TwoControlTemplate();
  const INT_PTR result = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), dialogTemplate.Get(), nullptr,
      [](HWND dialog, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG) return SetTimer(dialog, 1, 10, nullptr) != 0;
        if (message != WM_TIMER) return FALSE;
        KillTimer(dialog, 1);
        EndDialog(dialog, 77);
        return TRUE;
      },
      0);
  EXPECT_EQ(result, 77) << GetLastError();
}

std::wstring FolderOfThisProgram() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

TEST(Win32Chain, AChildProcessGivesBackItsExitCode) {
  const std::wstring program = FolderOfThisProgram() + L"doubles\\exit-code-program.exe";
  std::wstring commandLine = L"\"" + program + L"\" 42";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process))
      << GetLastError();
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &exitCode));
  EXPECT_EQ(exitCode, 42u);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// A folder of its own under the user's temporary folder, removed with what it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    char base[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, base);
    m_path = std::string(base, length) + "tessaly-chain-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(m_path.c_str(), nullptr);
  }
  ~TemporaryFolder() {
    for (const std::string& file : m_files) DeleteFileA(file.c_str());
    RemoveDirectoryA(m_path.c_str());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string File(const std::string& name) { return m_files.emplace_back(m_path + "\\" + name); }

 private:
  std::string m_path;
  std::vector<std::string> m_files;
};

std::string ProfileString(const char* section, const char* key, const char* defaultText, const std::string& file) {
  char buffer[256];
  const DWORD length = GetPrivateProfileStringA(section, key, defaultText, buffer, sizeof buffer, file.c_str());
  return std::string(buffer, length);
}

TEST(Win32Chain, KernelProfileFunctionsWriteAndReadAFile) {
  TemporaryFolder folder;
  const std::string file = folder.File("settings.ini");

  ASSERT_TRUE(WritePrivateProfileStringA("WEB", "SimulateCache", "1", file.c_str())) << GetLastError();
  EXPECT_EQ(ProfileString("web", "simulatecache", "none", file), "1");
  EXPECT_EQ(ProfileString("WEB", "Missing", "none", file), "none");
  EXPECT_EQ(GetPrivateProfileIntA("WEB", "SimulateCache", 7, file.c_str()), 1u);
  EXPECT_EQ(GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

}  // namespace
