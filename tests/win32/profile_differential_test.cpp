// Our profile functions against kernel32's, in one process, on generated files: every read
// gives the same bytes and result, and after the same writes to two copies of a file each side
// reads back what the other does. Where we decided otherwise (README.md, "Profile files on
// Windows"), a case of its own shows the difference.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"
#include "win32/kernel32.h"

namespace {

using tessaly::test::TempDir;
using tessaly::test::WriteFile;

const std::vector<std::string> kSections = {"WEB", "Web", "other", "S p", "a]b", "missing"};
const std::vector<std::string> kKeys = {"Key", "key", "KEY2", "a b", "x", ";k", "absent"};
// Values as files hold them, and those that reads may cut (no quotes: we remove a value's
// quotes before cutting it, kernel32 after).
const std::vector<std::string> kAnyValues = {"v",  "two words", "\"quoted\"", "'single'",   "\"\"", "12abc",
                                             "-7", "",          "  ",         "4294967295", "3.9",  "\"open",
                                             "+7", "- 5",       "a=b=c",      "v ; c",      "\"a'"};
const std::vector<std::string> kCuttableValues = {"v", "two words",  "12abc", "-7",
                                                  "",  "4294967295", "a=b=c", "0123456"};
const std::vector<std::string> kWrittenValues = {"new", "two words", "7", "", "a=b", "-12", "x;y"};

class Generator {
 public:
  explicit Generator(unsigned seed) : m_random(seed) {}

  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(m_random)];
  }
  bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(m_random) < percent; }
  std::string Blanks() { return Chance(70) ? "" : Pick(std::vector<std::string>{" ", "  ", "\t", " \t "}); }
  // The name in another case now and then: names match without case.
  std::string Cased(std::string name) {
    if (Chance(30))
      for (char& c : name) c = static_cast<char>(Chance(50) ? std::toupper(c) : std::tolower(c));
    return name;
  }

  std::string File(const std::vector<std::string>& values) {
    const std::string lineEnd = Pick(std::vector<std::string>{"\n", "\r\n", "\r"});
    std::string text;
    const int lines = std::uniform_int_distribution<int>(0, 14)(m_random);
    for (int i = 0; i < lines; ++i) {
      const int kind = std::uniform_int_distribution<int>(0, 9)(m_random);
      if (kind < 3) {
        text += Blanks() + "[" + Blanks() + Cased(Pick(kSections)) + Blanks() + "]" + (Chance(15) ? " junk" : "");
      } else if (kind < 8) {
        text += Blanks() + Cased(Pick(kKeys)) + Blanks() + "=" + Blanks() + Pick(values) + Blanks();
      } else if (kind == 8) {
        text += Chance(50) ? Cased(Pick(kKeys)) : "[unclosed";
      }
      if (i + 1 < lines || Chance(70)) text += Chance(90) ? lineEnd : std::string("\r\n");
    }
    return text;
  }

 private:
  std::mt19937 m_random;
};

struct Read {
  DWORD result;
  std::string bytes;  // the buffer up to the result and the NUL after it
};

template <typename Function>
Read ReadWith(Function function, const char* section, const char* key, const char* defaultText, DWORD size,
              const std::string& file) {
  std::string buffer(size + 2, '\x7f');
  const DWORD result = function(section, key, defaultText, buffer.data(), size, file.c_str());
  const std::size_t kept = size == 0 ? 0 : std::min<std::size_t>(size, result + 1);
  return {result, buffer.substr(0, kept)};
}

Read Ours(const char* section, const char* key, const char* defaultText, DWORD size, const std::string& file) {
  return ReadWith(platform::profile::GetPrivateProfileStringA, section, key, defaultText, size, file);
}
Read Kernel32(const char* section, const char* key, const char* defaultText, DWORD size, const std::string& file) {
  return ReadWith(::GetPrivateProfileStringA, section, key, defaultText, size, file);
}

// Every read of the file by both, with the given buffer sizes: values, integers and the
// section list (key lists differ: KeyListsHoldEveryKeyLine). Reports each disagreement with
// what was asked.
void ExpectSameReads(Generator& generator, const std::string& ours, const std::string& theirs,
                     const std::vector<DWORD>& sizes, const std::string& what) {
  for (const std::string& section : kSections) {
    const std::string asked = generator.Cased(section);
    for (const std::string& key : kKeys) {
      const std::string askedKey = generator.Blanks() + generator.Cased(key);
      for (const DWORD size : sizes) {
        const Read a = Ours(asked.c_str(), askedKey.c_str(), "dflt  ", size, ours);
        const Read b = Kernel32(asked.c_str(), askedKey.c_str(), "dflt  ", size, theirs);
        EXPECT_EQ(a.result, b.result) << what << " [" << asked << "] " << askedKey << " size " << size;
        EXPECT_EQ(a.bytes, b.bytes) << what << " [" << asked << "] " << askedKey << " size " << size;
      }
      EXPECT_EQ(platform::profile::GetPrivateProfileIntA(asked.c_str(), askedKey.c_str(), 42, ours.c_str()),
                ::GetPrivateProfileIntA(asked.c_str(), askedKey.c_str(), 42, theirs.c_str()))
          << what << " [" << asked << "] " << askedKey;
    }
  }
  EXPECT_EQ(Ours(nullptr, nullptr, "", 4096, ours).bytes, Kernel32(nullptr, nullptr, "", 4096, theirs).bytes)
      << what << " sections";
}

class ProfileDifferential : public ::testing::Test {
 protected:
  TempDir m_dir;
  std::string m_ours = m_dir / "ours.ini";
  std::string m_theirs = m_dir / "theirs.ini";
};

TEST_F(ProfileDifferential, ReadsAgreeOnGeneratedFiles) {
  Generator generator(1405);
  for (int file = 0; file < 150; ++file) {
    const std::string text = generator.File(kAnyValues);
    WriteFile(m_ours, text);
    ExpectSameReads(generator, m_ours, m_ours, {4096}, "file " + std::to_string(file) + ":\n" + text + "\n");
  }
}

TEST_F(ProfileDifferential, CutReadsAgreeOnGeneratedFiles) {
  Generator generator(1406);
  for (int file = 0; file < 60; ++file) {
    const std::string text = generator.File(kCuttableValues);
    WriteFile(m_ours, text);
    ExpectSameReads(generator, m_ours, m_ours, {0, 1, 2, 3, 5, 8}, "file " + std::to_string(file) + ":\n" + text);
  }
}

TEST_F(ProfileDifferential, ReadBacksAgreeAfterTheSameWrites) {
  Generator generator(1407);
  for (int file = 0; file < 60; ++file) {
    const std::string text = generator.File(kAnyValues);
    WriteFile(m_ours, text);
    WriteFile(m_theirs, text);
    std::string writes;
    for (int write = 0; write < 6; ++write) {
      const std::string section = generator.Cased(generator.Pick(kSections));
      const std::string key = generator.Cased(generator.Pick(kKeys));
      const bool deleteSection = generator.Chance(5);
      const bool deleteKey = !deleteSection && generator.Chance(20);
      const std::string value = generator.Pick(kWrittenValues);
      const char* keyArgument = deleteSection ? nullptr : key.c_str();
      const char* valueArgument = deleteSection || deleteKey ? nullptr : value.c_str();
      writes += "[" + section + "] " + (keyArgument ? key : "(section)") + " = " +
                (valueArgument ? value : "(deleted)") + "\n";
      EXPECT_EQ(
          platform::profile::WritePrivateProfileStringA(section.c_str(), keyArgument, valueArgument, m_ours.c_str()),
          ::WritePrivateProfileStringA(section.c_str(), keyArgument, valueArgument, m_theirs.c_str()))
          << writes;
      ExpectSameReads(generator, m_ours, m_theirs, {4096},
                      "file " + std::to_string(file) + ":\n" + text + "\nafter\n" + writes);
    }
  }
}

// The decisions of ours that kernel32 does not share: what ours gives, and that kernel32
// gives something else.
struct Difference {
  const char* name;
  std::string file;
  const char* writtenValue;  // written to [S] k before the read, when not null
  DWORD size;
  BOOL oursWrites;
  std::string oursReads;
};

class DocumentedDifference : public ::testing::TestWithParam<Difference> {};

TEST_P(DocumentedDifference, OursKeepsItsDecision) {
  const Difference& c = GetParam();
  TempDir dir;
  const std::string ours = dir / "ours.ini";
  const std::string theirs = dir / "theirs.ini";
  WriteFile(ours, c.file);
  WriteFile(theirs, c.file);
  if (c.writtenValue) {
    EXPECT_EQ(platform::profile::WritePrivateProfileStringA("S", "k", c.writtenValue, ours.c_str()), c.oursWrites);
    ::WritePrivateProfileStringA("S", "k", c.writtenValue, theirs.c_str());
  }
  const Read a = Ours("S", "k", "", c.size, ours);
  const Read b = Kernel32("S", "k", "", c.size, theirs);
  EXPECT_EQ(std::string(a.bytes.c_str()), c.oursReads);
  EXPECT_NE(a.bytes, b.bytes) << "kernel32 now agrees: " << b.bytes;
}

// clang-format off
const Difference kDifferences[] = {
    // A value with blanks at its ends is written quoted and reads back as written.
    {"BlanksAtTheEndsReadBack", "", " v ", 64, TRUE, " v "},
    // A value in quotes is written quoted again and reads back with its quotes.
    {"QuotesReadBack", "", "\"v\"", 64, TRUE, "\"v\""},
    // A value that would add a line is refused; kernel32 writes it and a key "b" appears.
    {"LineBreakRefused", "[S]\r\nk=old\r\n", "a\r\nb=2", 64, FALSE, "old"},
    // Quotes are removed before the value is cut to the buffer.
    {"QuotesRemovedBeforeCutting", "[S]\r\nk=\"abc\"\r\n", nullptr, 4, TRUE, "abc"},
    // A file with a UTF-8 byte order mark is bytes: the value's bytes come back unchanged.
    {"Utf8MarkedFileIsBytes", "\xEF\xBB\xBF[S]\r\nk=\xC3\xA9\r\n", nullptr, 64, TRUE, "\xC3\xA9"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Profiles, DocumentedDifference, ::testing::ValuesIn(kDifferences), tessaly::test::CaseName{});

// A section's key list holds every line that reads take for a key, as those reads find them:
// ";k=v" and a line without "=" too, which kernel32 (Wine's) leaves out.
TEST(DocumentedDifference, KeyListsHoldEveryKeyLine) {
  TempDir dir;
  const std::string file = dir / "keys.ini";
  WriteFile(file, "[S]\r\n;k=1\r\nbare\r\nk=2\r\n");
  EXPECT_EQ(Ours("S", nullptr, "", 64, file).bytes, std::string(";k\0bare\0k\0\0", 11));
  EXPECT_EQ(Kernel32("S", nullptr, "", 64, file).bytes, std::string("k\0\0", 3));
}

TEST(DocumentedDifference, IntegersAreDecimalOnly) {
  TempDir dir;
  const std::string file = dir / "numbers.ini";
  WriteFile(file, "[S]\r\nhex=0x1F\r\n");
  EXPECT_EQ(platform::profile::GetPrivateProfileIntA("S", "hex", 5, file.c_str()), 0u);
  EXPECT_NE(::GetPrivateProfileIntA("S", "hex", 5, file.c_str()), 0u);
}

}  // namespace
