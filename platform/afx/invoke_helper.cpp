// Late-bound calls on a control: the arguments, typed by the parameter list, become one
// dispatch call for the control's window.

#include <cstdarg>
#include <cstdio>

#include "platform/afx/exception.h"
#include "platform/afx/wnd.h"
#include "platform/ole/dispatch.h"
#include "platform/text/code_page.h"
#include "win32/user32.h"

namespace {

// A flag bit or-ed onto a type byte of the parameter list; the argument is then a pointer that the
// call fills, not a value.
constexpr BYTE kByReference = 0x40;
constexpr BYTE kNarrowString = 0x0E;

// Takes the next variadic argument as the type byte says, so the bytes must match the arguments in
// order and count; the va_list is taken by reference so that each call moves on. A by-reference
// entry keeps the plain type and stores only the pointer; an unknown byte throws a type mismatch
// for the dispatch id.
platform::ole::DispatchArg TakeArgument(BYTE type, va_list& args, DISPID id) {
  platform::ole::DispatchArg arg;
  switch (type) {
    case VT_I4:
      arg.type = VT_I4;
      arg.i4 = va_arg(args, LONG);
      return arg;
    case kNarrowString: {
      const char* text = va_arg(args, const char*);
      arg.type = VT_BSTR;
      // A null narrow string is sent as empty text.
      arg.text = platform::text::ToWide(text ? text : "", CP_ACP);
      return arg;
    }
    case VT_BSTR: {
      const WCHAR* text = va_arg(args, const WCHAR*);
      arg.type = VT_BSTR;
      if (text) arg.text = text;
      return arg;
    }
    case VT_I4 | kByReference:
      arg.type = VT_I4;
      arg.i4Out = va_arg(args, LONG*);
      return arg;
    case VT_BSTR | kByReference:
      arg.type = VT_BSTR;
      arg.textOut = va_arg(args, BSTR*);
      return arg;
    default:
      throw COleDispatchException(DISP_E_TYPEMISMATCH, id);
  }
}

}  // namespace

// The DWORD cast prints a negative error code as eight hex digits rather than with a sign;
// snprintf cuts the text to fit the 80 bytes.
CString COleDispatchException::Describe() const {
  char text[80];
  std::snprintf(text, sizeof text, "Dispatch call %ld failed (0x%08lX).", static_cast<long>(m_nDispId),
                static_cast<unsigned long>(static_cast<DWORD>(m_scError)));
  return CString(text);
}

void CWnd::InvokeHelper(DISPID id, WORD flags, VARTYPE returnType, void*, const BYTE* paramInfo, ...) {
  if (!IsWindow(m_hWnd)) throw COleDispatchException(DISP_E_MEMBERNOTFOUND, id);
  // The check list's calls return nothing; results come back through out arguments.
  if (returnType != VT_EMPTY) throw COleDispatchException(DISP_E_TYPEMISMATCH, id);
  platform::ole::DispatchCall call{id, flags, {}};
  va_list args;
  va_start(args, paramInfo);
  try {
    // A null parameter list or its zero byte ends the arguments; on a throw, the catch below still
    // pairs va_start with va_end before rethrowing.
    for (const BYTE* type = paramInfo; type && *type; ++type) call.args.push_back(TakeArgument(*type, args, id));
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
  if (const HRESULT result = platform::ole::Invoke(m_hWnd, call); result != S_OK)
    throw COleDispatchException(result, id);
}
