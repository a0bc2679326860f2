// The debug output: the front ends, and standard error when TESSALY_DEBUG asks for it.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/debug/debug_output.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::ReadFile;
using tessaly::test::TempDir;

// Standard error goes to a file while a test runs.
class DebugOutput : public ::testing::Test {
 protected:
  // SetUp keeps a duplicate of the real standard error, then points descriptor 2 at the m_errors
  // file so that anything written there can be read back. The file's own descriptor is closed once
  // dup2 has copied it.
  void SetUp() override {
    m_savedError = ::dup(STDERR_FILENO);
    const int file = ::open(m_errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
  }
  // TearDown restores the saved descriptor and clears TESSALY_DEBUG, so every test starts with the
  // reports switched off.
  void TearDown() override {
    ::dup2(m_savedError, STDERR_FILENO);
    ::close(m_savedError);
    ::unsetenv("TESSALY_DEBUG");
  }

  TempDir m_dir;
  // Members initialise in declaration order, so m_dir exists before this path is built from it.
  const std::string m_errors = m_dir / "stderr";
  int m_savedError = -1;
  tessaly::test::RecordingFrontEnd m_front;
  // This is a reference into m_front, so it must be declared after m_front.
  const std::vector<std::string>& m_heard = m_front.debugOutput;
};

TEST_F(DebugOutput, ObserverHearsEachTextAsSent) {
  OutputDebugStringA("working dir : /opt/x/bin");
  OutputDebugStringA("");
  OutputDebugStringA(nullptr);
  OutputDebugStringA("line\n");
  // Four calls give three entries: the null text is dropped, while the empty text is reported as
  // it is.
  EXPECT_EQ(m_heard, (std::vector<std::string>{"working dir : /opt/x/bin", "", "line\n"}));
}

TEST_F(DebugOutput, StandardErrorOnlyWhenAskedFor) {
  OutputDebugStringA("quiet");
  ::setenv("TESSALY_DEBUG", "", 1);
  // An empty TESSALY_DEBUG counts as not asked for, so this text does not reach standard error.
  OutputDebugStringA("still quiet");
  ::setenv("TESSALY_DEBUG", "1", 1);
  OutputDebugStringA("command failed");
  OutputDebugStringA("ends its line\n");
  // "command failed" gains a newline, and text that already ends with one gets no second newline.
  EXPECT_EQ(ReadFile(m_errors), "command failed\nends its line\n");
}

TEST_F(DebugOutput, AnEmptyObserverStopsTheReports) {
  m_front.Detach();
  OutputDebugStringA("unheard");
  EXPECT_TRUE(m_heard.empty());
}

}  // namespace
