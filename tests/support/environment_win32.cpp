#include <stdlib.h>

#include "tests/support/scoped_env.h"
#include "win32/kernel32.h"

namespace tessaly::test {

// The C library's copy for getenv, the system's for the programs a test starts.
void SetEnvironment(const char* name, const char* value) {
  ::_putenv_s(name, value ? value : "");
  ::SetEnvironmentVariableA(name, value);
}

}  // namespace tessaly::test
