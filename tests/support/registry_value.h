#pragma once

// Test set-up for registry values: on Linux each test has a stand-in of its own (its own
// XDG_CONFIG_HOME), on Windows the registry is the system's and outlives each test.

#include <string>

namespace tessaly::test {

// Removes the value under HKEY_CURRENT_USER\`subKey`, so that it is missing on both systems.
void RemoveUserRegistryValue(const std::string& subKey, const std::string& name);

}  // namespace tessaly::test
