/*
 * Sets a variable with setenv, replacing any value, or unsets it when the value is null.
 */
#include <stdlib.h>

#include "tests/support/scoped_env.h"

namespace tessaly::test {

void SetEnvironment(const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); }

}  // namespace tessaly::test
