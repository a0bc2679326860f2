#include "cli/output_mode.h"

namespace tessaly::cli {

// Output is bytes already.
void WriteOutputAsBytes() {}

}  // namespace tessaly::cli
