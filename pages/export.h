#pragma once

// What the library shows to its host; everything else stays inside it. The build says how
// (pages/CMakeLists.txt): default visibility in libTessaly.so, dllexport in Tessaly.dll and
// dllimport for the programs that link Tessaly.dll. A source that only names the exports, to
// find them in a library loaded by name, needs nothing.
#ifndef TESSALY_EXPORT
#define TESSALY_EXPORT
#endif
