// Reads of profile files, case by case against the behaviour of the Win32 functions.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/profile/profile_text.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::test::TempDir;
using tessaly::test::WriteFile;

// One call of GetPrivateProfileStringA on a file holding `file`. Here size is the buffer size
// passed to it, and expected is every byte it should write before its final NUL, so name lists
// keep their inner NULs.
struct StringCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  const char* defaultText;
  DWORD size;
  std::string expected;
};

class StringRead : public ::testing::TestWithParam<StringCase> {};

TEST_P(StringRead, GivesTheTextOfTheWin32Read) {
  const StringCase& c = GetParam();
  TempDir dir;
  const std::string path = dir / "settings.ini";
  WriteFile(path, c.file);
  // The buffer is one byte longer than the size passed and filled with '#'. The byte after the
  // returned length is then a NUL only if the read wrote one, and a size of zero still has a valid
  // pointer.
  std::vector<char> buffer(c.size + 1, '#');
  const DWORD length =
      platform::profile::GetPrivateProfileStringA(c.section, c.key, c.defaultText, buffer.data(), c.size, path.c_str());
  EXPECT_EQ(std::string(buffer.data(), length), c.expected);
  // A cut value returns its cut length: size 4 gives "abc" and 3. A cut list of names gives size
  // minus two: size 8 gives "Alpha\0" and 6, with the second closing NUL checked at index 6.
  EXPECT_EQ(length, c.expected.size());
  // With size zero nothing is written, not even a NUL, so the terminator is only checked for sizes
  // above zero.
  if (c.size > 0) {
    EXPECT_EQ(buffer[length], '\0');
  }
}

// clang-format off
const StringCase kStringCases[] = {
    // line ends and the last line
    {"LfLines", "[S]\nk=v\n", "S", "k", "d", 256, "v"},
    {"CrLfLines", "[S]\r\nk=v\r\n", "S", "k", "d", 256, "v"},
    {"LoneCrLines", "[S]\rk=v\r", "S", "k", "d", 256, "v"},
    {"LastLineWithoutLineEnd", "[S]\nk=v", "S", "k", "d", 256, "v"},
    {"BlankLinesIgnored", "\n\n[S]\n\n\nk=v\n\n", "S", "k", "d", 256, "v"},
    // blanks
    {"BlanksAroundNamesAndValue", " \t[ S ]\t\n\v k \f= \x1a v w \t\n", "S", "k", "d", 256, "v w"},
    {"AskedNamesTrimmed", "[S]\nk=v\n", " S ", " k\t", "d", 256, "v"},
    // section headers
    {"HeaderRunsToLastBracket", "[a]b]\nk=v\n", "a]b", "k", "d", 256, "v"},
    {"JunkAfterHeader", "[Trail] junk\nk=v\n", "Trail", "k", "d", 256, "v"},
    {"UnclosedHeaderIsAKey", "[unclosed\nk=v\n", "unclosed", "k", "d", 256, "d"},
    {"KeysBeforeAnySectionBelongToNone", "k=v\n[S]\nj=w\n", "S", "k", "d", 256, "d"},
    // key lines
    {"SplitAtFirstEquals", "[S]\nk=a=b\n", "S", "k", "d", 256, "a=b"},
    {"KeyWithoutEqualsGivesDefault", "[S]\nk\n", "S", "k", "d", 256, "d"},
    {"NoComments", "[S]\n;k=v\n", "S", ";k", "d", 256, "v"},
    {"SemicolonInValueStays", "[S]\nk=v ; c\n", "S", "k", "d", 256, "v ; c"},
    // names
    {"SectionCaseIgnored", "[Web]\nk=v\n", "WEB", "k", "d", 256, "v"},
    {"KeyCaseIgnored", "[S]\nSimulateCache=1\n", "S", "SIMULATECACHE", "d", 256, "1"},
    {"OnlyAsciiCaseIgnored", "[S]\n\xC4k=v\n", "S", "\xE4k", "d", 256, "d"},
    // duplicates
    {"FirstKeyCounts", "[S]\nk=1\nk=2\n", "S", "k", "d", 256, "1"},
    {"FirstKeyWithoutEqualsHidesLater", "[S]\nk\nk=2\n", "S", "k", "d", 256, "d"},
    {"OnlyFirstSectionSearched", "[S]\na=1\n[S]\nk=2\n", "S", "k", "d", 256, "d"},
    // NUL bytes and the byte order mark
    {"NulEndsValue", std::string("[S]\nk=ab\0cd\n", 12), "S", "k", "d", 256, "ab"},
    {"BomBeforeFirstHeader", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "d", 256, "v"},
    {"HighBytesPassThrough", "[S]\nk=\xE9t\xE9\n", "S", "k", "d", 256, "\xE9t\xE9"},
    // quotes
    {"DoubleQuotesRemoved", "[S]\nk=\"abc\"\n", "S", "k", "d", 256, "abc"},
    {"SingleQuotesRemoved", "[S]\nk='abc'\n", "S", "k", "d", 256, "abc"},
    {"UnpairedQuoteStays", "[S]\nk=\"abc\n", "S", "k", "d", 256, "\"abc"},
    {"MixedQuotesStay", "[S]\nk='abc\"\n", "S", "k", "d", 256, "'abc\""},
    {"LoneQuoteStays", "[S]\nk=\"\n", "S", "k", "d", 256, "\""},
    {"EmptyQuotesGiveEmpty", "[S]\nk=\"\"\n", "S", "k", "d", 256, ""},
    {"BlanksInsideQuotesStay", "[S]\nk=\" abc \"\n", "S", "k", "d", 256, " abc "},
    // empty values and defaults
    {"EmptyValueIsNotMissing", "[S]\nk=\n", "S", "k", "d", 256, ""},
    {"BlankValueIsNotMissing", "[S]\nk=   \n", "S", "k", "d", 256, ""},
    {"MissingKey", "[S]\nj=v\n", "S", "k", "default", 256, "default"},
    {"MissingSection", "[T]\nk=v\n", "S", "k", "default", 256, "default"},
    {"DefaultLosesTrailingSpaces", "", "S", "k", "de f  ", 256, "de f"},
    {"DefaultKeepsTrailingTab", "", "S", "k", "d\t", 256, "d\t"},
    {"NullDefaultIsEmpty", "", "S", "k", nullptr, 256, ""},
    // the buffer
    {"CutToSizeMinusOne", "[S]\nk=abcdef\n", "S", "k", "d", 4, "abc"},
    {"QuotesRemovedBeforeCut", "[S]\nk=\"abc\"\n", "S", "k", "d", 4, "abc"},
    {"DefaultCutToo", "", "S", "k", "abcdef", 3, "ab"},
    {"SizeOneGivesEmpty", "[S]\nk=v\n", "S", "k", "d", 1, ""},
    {"SizeZeroCopiesNothing", "[S]\nk=v\n", "S", "k", "d", 0, ""},
    // lists of names
    {"NullSectionListsSections", "[A]\nk=v\n[B]\n", nullptr, "k", "d", 256, std::string("A\0B\0", 4)},
    {"NullKeyListsKeys", "[A]\nk=v\nj\n[B]\nx=1\n", "A", nullptr, "d", 256, std::string("k\0j\0", 4)},
    {"CutListEndsInTwoNuls", "[Alpha]\n[Beta]\n", nullptr, "k", "d", 8, std::string("Alpha\0", 6)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, StringRead, ::testing::ValuesIn(kStringCases), tessaly::test::CaseName{});

// A missing file and a file in a missing folder both read as empty: the default is copied, and its
// length, 4 for "dflt", is returned.
TEST(StringReadFiles, MissingFileOrFolderGivesTheDefault) {
  TempDir dir;
  char buffer[16];
  for (const std::string& path : {dir / "none.ini", dir / "no/folder.ini"}) {
    EXPECT_EQ(platform::profile::GetPrivateProfileStringA("S", "k", "dflt", buffer, sizeof buffer, path.c_str()), 4u);
    EXPECT_STREQ(buffer, "dflt");
  }
}

// A folder at the path also reads as the default. Only CheckReadable tells the two apart: it
// reports is_a_directory for the folder and no error for a file that is simply missing.
TEST(StringReadFiles, FolderInPlaceOfTheFileGivesTheDefaultAndIsReported) {
  TempDir dir;
  char buffer[16];
  EXPECT_EQ(platform::profile::GetPrivateProfileStringA("S", "k", "dflt", buffer, sizeof buffer, dir.Path().c_str()),
            4u);
  EXPECT_EQ(platform::profile::CheckReadable(dir.Path()), std::errc::is_a_directory);
  EXPECT_FALSE(platform::profile::CheckReadable(dir / "missing.ini"));
}

// A sparse file far larger than a settings file: refused at once, not read into memory.
TEST(StringReadFiles, FileOverTheSizeLimitGivesTheDefaultAndIsReported) {
  TempDir dir;
  const std::string path = dir / "big.ini";
  WriteFile(path, "[S]\nk=v\n");
  std::error_code sparse;
  // 64 << 30 bytes is 64 GiB. resize_file extends the file without writing its blocks, so only the
  // size it reports is over the limit.
  std::filesystem::resize_file(path, std::uintmax_t{64} << 30, sparse);
  if (sparse) GTEST_SKIP() << "this file system holds no 64 GiB file";
  char buffer[16];
  EXPECT_EQ(platform::profile::GetPrivateProfileStringA("S", "k", "dflt", buffer, sizeof buffer, path.c_str()), 4u);
  // The integer read falls back to its default, 5, just as the string read does.
  EXPECT_EQ(platform::profile::GetPrivateProfileIntA("S", "k", 5, path.c_str()), 5u);
  EXPECT_EQ(platform::profile::CheckReadable(path), platform::profile::ProfileError::FileTooLarge);
}

TEST(StringReadFiles, TenMegabyteLineWithoutLineEnd) {
  TempDir dir;
  const std::string path = dir / "big.ini";
  WriteFile(path, "[S]\nk=" + std::string(10 << 20, 'x'));
  std::vector<char> buffer(300);
  // The value is 10 << 20 bytes, 10485760 x's, with no line end. The 300-byte buffer gets the
  // first 299 and a NUL, while ReadString returns the whole value, so line length has no limit.
  EXPECT_EQ(platform::profile::GetPrivateProfileStringA("S", "k", "", buffer.data(), 300, path.c_str()), 299u);
  EXPECT_EQ(platform::profile::ReadString(path, "S", "k")->size(), std::size_t{10 << 20});
}

// Every style of line end reads in one pass: the reader's work stays within a small multiple
// of the text's size, however many lines there are.
struct LineEndStyle {
  const char* name;
  std::vector<std::string> ends;  // used in turn
  // False leaves the last line without any line end.
  bool lastLineEnds = true;
};

class LineEnds : public ::testing::TestWithParam<LineEndStyle> {};

TEST_P(LineEnds, ReadInTimeLinearInTheTextsSize) {
  const LineEndStyle& style = GetParam();
  constexpr std::size_t kLines = 20000;
  std::string text;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < kLines; ++i) {
    expected.push_back("k" + std::to_string(i) + "=v");
    text += expected.back();
    if (i + 1 < kLines || style.lastLineEnds) text += style.ends[i % style.ends.size()];
  }
  platform::profile::LineReader reader(text);
  std::vector<std::string> lines;
  // Each span's begin and end bound the line without its end; next is where the following line
  // starts and never lies past the text.
  for (platform::profile::LineSpan line; reader.Next(line);) {
    EXPECT_LE(line.next, text.size());
    lines.push_back(text.substr(line.begin, line.end - line.begin));
  }
  EXPECT_EQ(lines, expected);
  // Twice the text's size bounds the bytes the reader looks at, so 20000 lines cannot cost a
  // rescan per line.
  EXPECT_LE(reader.BytesExamined(), 2 * text.size());
}

const LineEndStyle kLineEndStyles[] = {
    {"Lf", {"\n"}},
    {"CrLf", {"\r\n"}},
    {"LoneCr", {"\r"}},
    {"Mixed", {"\r", "\n", "\r\n", "\r", "\r"}},
    {"NoneAtTheEnd", {"\r"}, false},
};

INSTANTIATE_TEST_SUITE_P(Styles, LineEnds, ::testing::ValuesIn(kLineEndStyles), tessaly::test::CaseName{});

// UTF-16 text with its byte order mark, as a Unicode file of the Win32 functions.
std::string Utf16(std::u16string_view text, bool littleEndian = true) {
  // FF FE marks little-endian text and FE FF big-endian. Each 16-bit unit is then split into its
  // low and high byte and written in that order or reversed.
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// Both byte orders must read alike. The value around the é is trimmed of its blanks and comes back
// as the single byte 0xE9, 4 bytes in all. U+65E5, which the code page lacks, becomes "?".
TEST(Utf16Files, ReadAsUnicodeInTheAnsiCodePage) {
  TempDir dir;
  const std::string path = dir / "unicode.ini";
  char buffer[64];
  for (bool littleEndian : {true, false}) {
    WriteFile(path, Utf16(u"[S]\r\nk= caf\u00e9 \r\nj=\u65e5\r\n[T]\r\n", littleEndian));
    EXPECT_EQ(platform::profile::GetPrivateProfileStringA("S", "k", "d", buffer, sizeof buffer, path.c_str()), 4u);
    EXPECT_STREQ(buffer, "caf\xE9");
    EXPECT_EQ(platform::profile::GetPrivateProfileStringA("S", "j", "d", buffer, sizeof buffer, path.c_str()), 1u);
    EXPECT_STREQ(buffer, "?") << "a character the code page lacks";
    // With no section and no key the read lists the sections: "S\0T\0" is 4 bytes, and a fifth NUL
    // closes the list.
    EXPECT_EQ(
        platform::profile::GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, sizeof buffer, path.c_str()),
        4u);
    EXPECT_EQ(std::string(buffer, 5), std::string("S\0T\0", 4) + '\0');
  }
}

TEST(Utf16Files, CutInTheMiddleOfACharacterReadsAsTheDefaults) {
  TempDir dir;
  const std::string path = dir / "cut.ini";
  // One extra byte leaves an odd count, so the last UTF-16 unit is cut. The whole file then reads
  // as missing, giving the default "d" and length 1, and CheckReadable reports BadEncoding.
  WriteFile(path, Utf16(u"[S]\r\nk=v\r\n") + "x");
  char buffer[16];
  EXPECT_EQ(platform::profile::GetPrivateProfileStringA("S", "k", "d", buffer, sizeof buffer, path.c_str()), 1u);
  EXPECT_EQ(platform::profile::CheckReadable(path), platform::profile::ProfileError::BadEncoding);
}

struct IntCase {
  const char* name;
  const char* value;  // null: the key is missing
  INT defaultValue;
  // Compared as a signed 32-bit number: GetPrivateProfileIntA returns an unsigned value, so the
  // check casts results like -2 back before comparing.
  std::int32_t expected;
};

class IntRead : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRead, GivesTheLeadingDecimalInteger) {
  const IntCase& c = GetParam();
  TempDir dir;
  const std::string path = dir / "settings.ini";
  // A null value writes a section holding only j, so k is missing. An empty value writes "k=",
  // which the cases also expect to give the default.
  WriteFile(path, c.value ? std::string("[S]\nk=") + c.value + "\n" : std::string("[S]\nj=1\n"));
  // The digits wrap modulo 2^32: 4294967295 is 2^32 - 1 and reads as -1, and 4294967298 is 2^32 +
  // 2 and reads as 2.
  EXPECT_EQ(static_cast<std::int32_t>(platform::profile::GetPrivateProfileIntA("S", "k", c.defaultValue, path.c_str())),
            c.expected);
}

// clang-format off
const IntCase kIntCases[] = {
    {"Plain", "42", 7, 42},
    {"Negative", "-2", 7, -2},
    {"Plus", "+5", 7, 5},
    {"TrailingLetters", "12abc", 7, 12},
    {"StopsAtDecimalPoint", "3.9", 7, 3},
    {"NoDigits", "abc", 7, 0},
    {"BlankAfterSign", "- 5", 7, 0},
    {"Quoted", "\"15\"", 7, 15},
    {"QuotedWithInnerBlanks", "\" 16\"", 7, 16},
    {"WrapsToMinusOne", "4294967295", 7, -1},
    {"WrapsModulo", "4294967298", 7, 2},
    {"NoHexPrefix", "0x1F", 7, 0},
    {"EmptyValueGivesDefault", "", 7, 7},
    {"EmptyQuotesGiveDefault", "\"\"", 7, 7},
    {"MissingKeyGivesDefault", nullptr, -3, -3},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, IntRead, ::testing::ValuesIn(kIntCases), tessaly::test::CaseName{});

TEST(IntReadFiles, KeyWithoutEqualsGivesDefault) {
  TempDir dir;
  const std::string path = dir / "settings.ini";
  WriteFile(path, "[S]\nk\n");
  // A key line without an equals sign gives the default, 9, just as a file that does not exist
  // does.
  EXPECT_EQ(platform::profile::GetPrivateProfileIntA("S", "k", 9, path.c_str()), 9u);
  EXPECT_EQ(platform::profile::GetPrivateProfileIntA("S", "k", 9, (dir / "missing.ini").c_str()), 9u);
}

}  // namespace
