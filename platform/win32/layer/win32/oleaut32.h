#pragma once

// oleaut32 as our Linux layer provides it: the automation types and codes that dispatch
// calls speak in (dispatch ids, result codes, the kinds of call and the variant types of
// their arguments), and automation strings (platform/ole/bstr.cpp): wide texts with their
// length kept in front, allocated by the callee and freed by the caller.

#include "win32/windef.h"

using DISPID = LONG;
using HRESULT = LONG;
using VARTYPE = WORD;

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr DISPID DISPID_ENABLED = -514;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

using BSTR = WCHAR*;

// A copy of `length` characters of `text` (null text: that many zeros); null when no
// memory can be had.
BSTR SysAllocStringLen(const WCHAR* text, UINT length);
BSTR SysAllocString(const WCHAR* text);
// Frees a string from SysAllocString[Len]; null is allowed.
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
