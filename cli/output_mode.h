#pragma once

// The tool writes the same bytes on every system: on Windows its standard output and error
// are switched from text mode, which would turn each "\n" into "\r\n" (output_mode_win32.cpp).

namespace tessaly::cli {

void WriteOutputAsBytes();

}  // namespace tessaly::cli
