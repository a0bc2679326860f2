#pragma once

// A dispatch call to a control by dispatch id, as a message to its window: the framework's
// InvokeHelper makes the call, the control's window procedure answers it.

#include <string>
#include <vector>

#include "platform/text/wide_string.h"
#include "win32/oleaut32.h"

namespace platform::ole {

// One argument of a dispatch call: a value, or the place of an out argument.
struct DispatchArg {
  VARTYPE type = VT_EMPTY;  // VT_I4 or VT_BSTR; out arguments say which they receive
  LONG i4 = 0;
  platform::WideString text;
  LONG* i4Out = nullptr;
  BSTR* textOut = nullptr;
};

struct DispatchCall {
  DISPID id;
  WORD flags;
  std::vector<DispatchArg> args;
  HRESULT result = DISP_E_MEMBERNOTFOUND;
};

// Sent to a window with a DispatchCall* in lParam; a window that knows no dispatch leaves
// the call's result at DISP_E_MEMBERNOTFOUND.
inline constexpr UINT kDispatchMessage = 0x8F01;

// Sends the call to the control's window; its result.
HRESULT Invoke(HWND control, DispatchCall& call);

}  // namespace platform::ole
