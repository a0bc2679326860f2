#pragma once

// The built tool run on files of a folder of its own, with a registry stand-in of its own on
// Linux.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace tessaly::test {

class CliFiles : public ::testing::Test {
 protected:
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(BuiltProgram("tessaly"), arguments);
  }
  TempDir m_dir;
  ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.Path().c_str()};
};

}  // namespace tessaly::test
