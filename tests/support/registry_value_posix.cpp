#include "tests/support/registry_value.h"

namespace tessaly::test {

// The test's own stand-in starts empty.
void RemoveUserRegistryValue(const std::string&, const std::string&) {}

}  // namespace tessaly::test
