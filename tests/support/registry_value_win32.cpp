/*
 * Deletes one value under the current user's key with RegDeleteKeyValueA; its result is ignored.
 */
#include "tests/support/registry_value.h"
#include "win32/advapi32.h"

namespace tessaly::test {

void RemoveUserRegistryValue(const std::string& subKey, const std::string& name) {
  RegDeleteKeyValueA(HKEY_CURRENT_USER, subKey.c_str(), name.c_str());
}

}  // namespace tessaly::test
