/*
 * Sets standard output and error to binary mode, so "\n" is written unchanged.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "cli/output_mode.h"

namespace tessaly::cli {

void WriteOutputAsBytes() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace tessaly::cli
