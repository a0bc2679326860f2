#include "platform/ole/dispatch.h"

#include "win32/user32.h"

namespace platform::ole {

HRESULT Invoke(HWND control, DispatchCall& call) {
  call.result = DISP_E_MEMBERNOTFOUND;
  SendMessageA(control, kDispatchMessage, 0, reinterpret_cast<LPARAM>(&call));
  return call.result;
}

}  // namespace platform::ole
