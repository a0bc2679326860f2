#pragma once

// Sets (or, for null, removes) an environment variable for one scope.

#include <stdlib.h>

#include <optional>
#include <string>

namespace tessaly::test {

// Sets the variable, or removes it for null, in the C library's copy and the system's
// (environment_posix.cpp, environment_win32.cpp).
void SetEnvironment(const char* name, const char* value);

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_strName(name) {
    if (const char* old = ::getenv(name)) m_old = old;
    SetEnvironment(name, value);
  }
  ~ScopedEnv() { SetEnvironment(m_strName.c_str(), m_old ? m_old->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_strName;
  std::optional<std::string> m_old;
};

}  // namespace tessaly::test
