#include "platform/afx/dialog_template_win32.h"

#include <cstring>
#include <string>

#include "win32/kernel32.h"
#include "win32/user32.h"

namespace afx::backend {

namespace {

// The fields of an extended template, written one after the other: words, double words and
// texts in UTF-16, each item starting on a double word.
class TemplateWriter {
 public:
  void Word(WORD value) { Append(&value, sizeof value); }
  void Dword(DWORD value) { Append(&value, sizeof value); }
  void Short(short value) { Append(&value, sizeof value); }
  void Byte(BYTE value) { Append(&value, sizeof value); }

  // Our templates' texts are in the ANSI code page, as the framework's narrow calls are.
  void Text(std::string_view text) {
    if (!text.empty()) {
      const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
      std::wstring wide(static_cast<std::size_t>(length), L'\0');
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
      Append(wide.data(), wide.size() * sizeof(wchar_t));
    }
    Word(0);
  }

  void AlignToDword() {
    while (m_bytes.size() % sizeof(DWORD)) m_bytes.push_back(0);
  }

  std::vector<std::uint32_t> Take() {
    AlignToDword();
    std::vector<std::uint32_t> words(m_bytes.size() / sizeof(std::uint32_t));
    std::memcpy(words.data(), m_bytes.data(), m_bytes.size());
    return words;
  }

 private:
  void Append(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const BYTE*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
  }
  std::vector<BYTE> m_bytes;
};

void WriteControl(TemplateWriter& writer, const platform::DialogControl& control) {
  writer.AlignToDword();
  writer.Dword(0);  // help id
  writer.Dword(0);  // extended style
  writer.Dword(control.style | WS_CHILD);
  writer.Short(control.x);
  writer.Short(control.y);
  writer.Short(control.cx);
  writer.Short(control.cy);
  writer.Dword(static_cast<DWORD>(control.id));
  writer.Text(control.className);
  // An icon comes from the resource chain, not from the module's resources: the text stays empty.
  writer.Text(control.iconId ? std::string_view{} : control.text);
  writer.Word(0);  // no creation data
}

}  // namespace

std::vector<std::uint32_t> BuildDialogTemplate(const platform::DialogTemplate& dialog) {
  const bool hasFont = !dialog.fontFace.empty();
  TemplateWriter writer;
  writer.Word(1);       // version
  writer.Word(0xFFFF);  // the extended template's signature
  writer.Dword(0);      // help id
  writer.Dword(0);      // extended style
  writer.Dword(hasFont ? dialog.style | DS_SETFONT : dialog.style & ~DWORD{DS_SETFONT});
  writer.Word(static_cast<WORD>(dialog.controls.size()));
  writer.Short(0);
  writer.Short(0);
  writer.Short(dialog.cx);
  writer.Short(dialog.cy);
  writer.Word(0);  // no menu
  writer.Word(0);  // the dialog class
  writer.Text(dialog.caption);
  if (hasFont) {
    writer.Word(static_cast<WORD>(dialog.pointSize));
    writer.Word(FW_NORMAL);
    writer.Byte(0);  // not italic
    writer.Byte(dialog.charSet);
    writer.Text(dialog.fontFace);
  }
  for (const platform::DialogControl& control : dialog.controls) WriteControl(writer, control);
  return writer.Take();
}

}  // namespace afx::backend
