// The language catalogue: where the file is found, how its lines are read, and which
// language the stored code chooses.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/context/layer_context.h"
#include "platform/process/module_path.h"
#include "settings/language_catalogue.h"
#include "settings/memory_pick_list.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace {

using tessaly::CLanguageCatalogue;
using tessaly::CMemoryPickList;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;
using Texts = std::vector<std::string>;

// An installation in a folder of its own: the program in bin/, the catalogue in dat/.
class Installation : public ::testing::Test {
 protected:
  // Gives each test a folder holding bin/ and dat/, and makes bin/host the running program, so the
  // catalogue is looked for at dat/lang_code.txt in that folder, as the Installed path case shows.
  void SetUp() override {
    tessaly::test::MakeFolder(m_dir / "bin");
    tessaly::test::MakeFolder(m_dir / "dat");
    platform::process::SetExecutablePath(m_dir / "bin/host");
  }
  // Resets the platform layer's context, which SetUp changed by setting the executable path.
  void TearDown() override { platform::ResetLayerContext(); }

  // The path the catalogue should be read from for this installation; Load reaches it without
  // being given it.
  std::string CataloguePath() const { return m_dir / "dat/lang_code.txt"; }
  void WriteCatalogue(std::string_view content) const { WriteFile(CataloguePath(), content); }

  TempDir m_dir;
  // The list the catalogue fills and selects in; the cases expect its entries sorted, whatever
  // order the file has.
  CMemoryPickList m_list{true};
  // One catalogue per test, so a second Read on it must replace what the first left rather than
  // add to it.
  CLanguageCatalogue m_catalogue;
};

// One catalogue file and what reading it gives: storedCode is the code passed to Read as the
// current choice, shown the list's entries, chosen the selected text or nullopt for no selection,
// and codes the names CodeFor is checked against.
struct LineCase {
  const char* name;
  std::string file;
  std::string storedCode;
  Texts shown;
  std::optional<std::string> chosen;
  // Name and the code that choosing it stores.
  std::vector<std::pair<std::string, std::string>> codes;
};

class CatalogueLines : public Installation, public ::testing::WithParamInterface<LineCase> {};

// In LongLineSplitsIntoPieces the 300-character line is read as a piece of 259, "c;" and 257 n's,
// then one of 41 n's with no semicolon, which is skipped; in SecondPieceCanBeAnEntry the first 259
// a's are skipped and the other 11 become the code of "tail".
TEST_P(CatalogueLines, FillTheListAndMap) {
  const LineCase& c = GetParam();
  WriteCatalogue(c.file);
  m_catalogue.Read(CataloguePath(), c.storedCode, m_list);
  EXPECT_EQ(m_catalogue.OpenFailure(), "");
  EXPECT_EQ(m_list.Entries(), c.shown);
  // A list without a selection compares as nullopt, so a case whose stored code matches no line
  // can expect that.
  EXPECT_EQ(m_list.Selection() ? std::optional<std::string>(m_list.Text()) : std::nullopt, c.chosen);
  for (const auto& [name, code] : c.codes) EXPECT_EQ(m_catalogue.CodeFor(name), code) << name;
}

// clang-format off
const LineCase kLineCases[] = {
    {"ShownSortedChosenByCode", "fr-fr;French (France)\nde-de;German (Germany)\nen-us;English (United States)\n", "de-de",
     {"English (United States)", "French (France)", "German (Germany)"}, "German (Germany)",
     {{"French (France)", "fr-fr"}, {"German (Germany)", "de-de"}}},
    {"CrLfLineEnds", "en-us;English\r\nde;German\r\n", "de", {"English", "German"}, "German", {{"English", "en-us"}}},
    {"LoneCrStaysInTheName", "en;Eng\rlish\n", "en", {"Eng\rlish"}, "Eng\rlish", {{"Eng\rlish", "en"}}},
    {"CrBeforeCrLfStays", "en;English\r\r\n", "en", {"English\r"}, "English\r", {}},
    {"LinesWithoutSemicolonSkipped", "\n\nno separator\n;\nen;English\n\n", "en", {"", "English"}, "English",
     {{"", ""}, {"English", "en"}}},
    {"LeadingSemicolonGivesEmptyCode", ";Unnamed\nen;English\n", "", {"English", "Unnamed"}, "Unnamed", {{"Unnamed", ""}}},
    {"SecondSemicolonStaysInName", "x;a;b\n", "x", {"a;b"}, "a;b", {{"a;b", "x"}}},
    {"NothingTrimmed", " en ; English \n", "en", {" English "}, std::nullopt, {{" English ", " en "}, {"English", ""}}},
    {"DuplicateNamesMapToLaterCode", "a;Same\nb;Same\n", "a", {"Same", "Same"}, "Same", {{"Same", "b"}}},
    {"DuplicateCodesChooseLaterLine", "x;Zulu\nx;Alpha\n", "x", {"Alpha", "Zulu"}, "Alpha", {}},
    {"DuplicateCodesChooseLaterLineSortedAfter", "x;Alpha\nx;Zulu\n", "x", {"Alpha", "Zulu"}, "Zulu", {}},
    {"LastLineWithoutLineEnd", "en;English\nde;German", "de", {"English", "German"}, "German", {{"German", "de"}}},
    {"StoredCodeCaseDiffers", "en-us;English\n", "EN-US", {"English"}, std::nullopt, {}},
    {"NoneChoosesOnlyANoneLine", "en;English\nNone;No language\n", "None", {"English", "No language"}, "No language", {}},
    {"DefaultChoosesNothingWithoutNoneLine", "en;English\n", "None", {"English"}, std::nullopt, {}},
    {"NulEndsTheLine", std::string("en;Eng\0lish\nx\0;y\n", 17), "en", {"Eng"}, "Eng", {{"Eng", "en"}}},
    // pieces of at most 259 characters, each read as a line
    {"LongLineSplitsIntoPieces", "c;" + std::string(298, 'n') + "\n", "c", {std::string(257, 'n')}, std::string(257, 'n'), {}},
    {"SecondPieceCanBeAnEntry", std::string(270, 'a') + ";tail\n", std::string(11, 'a'), {"tail"}, "tail", {{"tail", std::string(11, 'a')}}},
    {"LineOfExactlyAPiece", "c;" + std::string(257, 'n') + "\nd;next\n", "d", {"next", std::string(257, 'n')}, "next", {}},
    {"CrLfDoesNotCountTowardsThePiece", "c;" + std::string(256, 'n') + "\r\n", "c", {std::string(256, 'n')}, std::string(256, 'n'), {}},
    {"EmptyFile", "", "", {}, std::nullopt, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, CatalogueLines, ::testing::ValuesIn(kLineCases), tessaly::test::CaseName{});

TEST_F(Installation, PieceOfLongLineSkippedWithoutSemicolon) {
  // 300 characters: a piece of 259 with the separator, then one of 41 without it.
  WriteCatalogue(std::string(100, 'c') + ";" + std::string(199, 'n') + "\nen;English\n");
  m_catalogue.Read(CataloguePath(), "en", m_list);
  // The first piece ends 259 characters in, so after the 100 c's and the semicolon its name holds
  // 259 - 101 = 158 n's; the 41 n's left over form no entry.
  EXPECT_EQ(m_list.Entries(), (Texts{"English", std::string(158, 'n')}));
  EXPECT_EQ(m_catalogue.CodeFor(std::string(158, 'n')), std::string(100, 'c'));
  // Names counts only lines that became entries, so the skipped piece adds nothing.
  EXPECT_EQ(m_catalogue.Names().size(), 2u);
}

// Unlike the sorted list, Names keeps the file's order and its duplicates.
TEST_F(Installation, NamesKeepFileOrder) {
  WriteCatalogue("z;Zulu\na;Alpha\nz;Zulu\n");
  m_catalogue.Read(CataloguePath(), "", m_list);
  EXPECT_EQ(m_catalogue.Names(), (Texts{"Zulu", "Alpha", "Zulu"}));
}

// Load takes the stored code from BrowserLanguage in the [WEB] section of the given settings file,
// and the catalogue from the path derived from the program's location.
TEST_F(Installation, LoadFindsTheFileBesideTheProgramFolder) {
  WriteCatalogue("en-us;English (United States)\nde-de;German (Germany)\n");
  const std::string settings = m_dir / "settings.ini";
  WriteFile(settings, "[WEB]\nBrowserLanguage=en-us\n");
  m_catalogue.Load(settings, m_list);
  EXPECT_EQ(m_list.Text(), "English (United States)");
  EXPECT_EQ(m_catalogue.CodeFor("German (Germany)"), "de-de");
  // Names are matched case-sensitively; a name that matches no line gives an empty code.
  EXPECT_EQ(m_catalogue.CodeFor("german (germany)"), "");
}

// A 200-character BrowserLanguage value must still select its line, so the stored code has to
// reach the match whole.
TEST_F(Installation, LoadChoosesAStoredCodeLongerThanTheDialogsBuffer) {
  const std::string code(200, 'x');
  WriteCatalogue("en;English\n" + code + ";Long\n");
  const std::string settings = m_dir / "settings.ini";
  WriteFile(settings, "[WEB]\nBrowserLanguage=" + code + "\n");
  m_catalogue.Load(settings, m_list);
  EXPECT_EQ(m_list.Text(), "Long");
}

// The second code matches nothing: one entry, no selection and one name show that the first read's
// entries, names and selection were all dropped.
TEST_F(Installation, LoadAgainStartsAfresh) {
  WriteCatalogue("en;English\n");
  m_catalogue.Read(CataloguePath(), "en", m_list);
  m_catalogue.Read(CataloguePath(), "de", m_list);
  EXPECT_EQ(m_list.Entries(), Texts{"English"});
  EXPECT_EQ(m_list.Selection(), std::nullopt);
  EXPECT_EQ(m_catalogue.Names().size(), 1u);
}

// Neither file exists, yet the stale entry and any selection are gone, and the failure names the
// catalogue's path rather than the settings file's.
TEST_F(Installation, MissingFileLeavesTheListEmptyAndSaysWhy) {
  m_list.Add("stale");
  m_catalogue.Load(m_dir / "absent.ini", m_list);
  EXPECT_EQ(m_list.Count(), 0u);
  EXPECT_EQ(m_list.Selection(), std::nullopt);
  EXPECT_EQ(m_catalogue.OpenFailure(), "Cannot open file '" + CataloguePath() + "'");
  EXPECT_EQ(m_catalogue.CodeFor(""), "");
}

// A folder where the file should be fails to open and gives the same message as a missing file.
TEST_F(Installation, FolderInPlaceOfTheFileCannotBeRead) {
  tessaly::test::MakeFolder(CataloguePath());
  m_catalogue.Read(CataloguePath(), "", m_list);
  EXPECT_EQ(m_catalogue.OpenFailure(), "Cannot open file '" + CataloguePath() + "'");
}

// The first Read fails because no catalogue is written yet; the later successful Read must clear
// its message.
TEST_F(Installation, FailureClearsOnASuccessfulRead) {
  m_catalogue.Read(CataloguePath(), "", m_list);
  ASSERT_NE(m_catalogue.OpenFailure(), "");
  WriteCatalogue("en;English\n");
  m_catalogue.Read(CataloguePath(), "", m_list);
  EXPECT_EQ(m_catalogue.OpenFailure(), "");
}

// Written with "/"; on Windows each "/" is a "\" (rooted paths without a drive).
struct PathCase {
  const char* name;
  // The program path to set, and below it the path CataloguePath must give; both pass through
  // SystemPath before use.
  std::string program;
  std::string catalogue;
};

class CataloguePath : public ::testing::TestWithParam<PathCase> {
 protected:
  void TearDown() override { platform::ResetLayerContext(); }
};

// The expected path is the parent of the program's folder joined with dat/lang_code.txt: bin/host
// gives ./dat/lang_code.txt and /host gives //dat/lang_code.txt.
TEST_P(CataloguePath, LiesInDatOfTheFolderAboveTheProgram) {
  platform::process::SetExecutablePath(tessaly::test::SystemPath(GetParam().program));
  EXPECT_EQ(CLanguageCatalogue::CataloguePath(), tessaly::test::SystemPath(GetParam().catalogue));
}

// A 301-character folder name; with it the expected path keeps bin/.. instead of naming the parent
// folder.
const std::string kLongFolder = "/" + std::string(300, 'd');

// clang-format off
const PathCase kPathCases[] = {
    {"Installed", "/opt/trevalon/bin/host", "/opt/trevalon/dat/lang_code.txt"},
    {"Relative", "bin/host", "./dat/lang_code.txt"},
    {"ProgramAtRoot", "/host", "//dat/lang_code.txt"},
    {"FolderTooLongForTheCall", kLongFolder + "/bin/host", kLongFolder + "/bin/../dat/lang_code.txt"},
    {"ProgramPathLongerThanItsFirstBuffer", "/opt/" + std::string(250, 'd') + "/bin/host", "/opt/" + std::string(250, 'd') + "/dat/lang_code.txt"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Programs, CataloguePath, ::testing::ValuesIn(kPathCases), tessaly::test::CaseName{});

}  // namespace
