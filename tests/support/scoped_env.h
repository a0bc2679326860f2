#pragma once

// Sets (or, for null, removes) an environment variable for one scope.

#include <stdlib.h>

#include <optional>
#include <string>

namespace tessaly::test {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_strName(name) {
    if (const char* old = ::getenv(name)) m_old = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { m_old ? ::setenv(m_strName.c_str(), m_old->c_str(), 1) : ::unsetenv(m_strName.c_str()); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_strName;
  std::optional<std::string> m_old;
};

}  // namespace tessaly::test
