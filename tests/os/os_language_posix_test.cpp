// The OS-interface library's language class on Linux, where the locale's variables name it.

#include <gtest/gtest.h>

#include "os/karvil32/karvil32.h"
#include "tests/support/case_name.h"
#include "tests/support/scoped_env.h"

namespace {

using tessaly::test::ScopedEnv;

// A nullptr is given for each variable a case leaves unset.
struct LocaleCase {
  const char* name;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  int expected;
};

class OsLanguage : public ::testing::TestWithParam<LocaleCase> {};

// The cases fix the order in which the variables count: LC_ALL first, then LC_MESSAGES, then LANG.
// Only values starting with "ja" give 3, so "jv_ID" gives 1.
TEST_P(OsLanguage, IsJapaneseOnlyForAJapaneseLocale) {
  const LocaleCase& c = GetParam();
  // All three variables are set for every case, so the environment the tests run in cannot decide
  // the result.
  ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
  EXPECT_EQ(os_get_os_lang(), c.expected);
}

// clang-format off
const LocaleCase kLocales[] = {
    {"JapaneseUtf8", nullptr, nullptr, "ja_JP.UTF-8", 3},
    {"JapaneseShiftJis", nullptr, nullptr, "ja_JP.SJIS", 3},
    {"BareJapanese", nullptr, nullptr, "ja", 3},
    {"English", nullptr, nullptr, "en_US.UTF-8", 1},
    {"Unset", nullptr, nullptr, nullptr, 1},
    {"C", nullptr, nullptr, "C", 1},
    {"JavaneseIsNotJapanese", nullptr, nullptr, "jv_ID", 1},
    {"LcAllWins", "en_GB.UTF-8", nullptr, "ja_JP.UTF-8", 1},
    {"MessagesBeforeLang", nullptr, "ja_JP.UTF-8", "en_US", 3},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Locales, OsLanguage, ::testing::ValuesIn(kLocales), tessaly::test::CaseName{});

}  // namespace
