// Tessaly.dll as a host reaches it, through its exports, on the real registry.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pages/Tessaly.h"
#include "platform/afx/property_page.h"
#include "settings/product_default.h"
#include "tests/support/case_name.h"
#include "tests/support/registry_value.h"
#include "tests/support/temp_dir.h"
#include "win32/advapi32.h"

namespace {

using tessaly::test::ReadFile;
using tessaly::test::TempDir;
using tessaly::test::WriteFile;

// One case of SetProductDefault: the product number passed, the per-user registry value set before
// the call, and whether the file must gain the switch.
struct DefaultCase {
  const char* name;
  int product;
  const char* registry;  // the per-user value, or null when it is missing
  bool switchedOn;
};

class ExportedProductDefault : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(ExportedProductDefault, ReadsThePerUserValueOfTheRegistry) {
  const DefaultCase& c = GetParam();
  const std::string value = c.registry ? c.registry : "";
  // The value is removed first so that one left by an earlier case or on the machine cannot decide
  // the result; the missing-value case depends on this.
  tessaly::test::RemoveUserRegistryValue(tessaly::kWebProtocolOptionsKey, "IgnoreSearchForImagesOnController");
  if (c.registry) {
    // The size counts the terminating NUL, as a REG_SZ value holds it.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, tessaly::kWebProtocolOptionsKey, "IgnoreSearchForImagesOnController",
                              REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS);
  }
  TempDir dir;
  const std::string file = dir / "default.cfg";
  WriteFile(file, "[General]\r\n");
  SetProductDefault(c.product, 0, file.c_str());
  // The whole file is compared, so a switched-on call must add exactly "[WEB]" with
  // "SearchForImages=1" after the existing section and change nothing else.
  EXPECT_EQ(ReadFile(file), c.switchedOn ? "[General]\r\n[WEB]\r\nSearchForImages=1\r\n" : "[General]\r\n");
}

// clang-format off
const DefaultCase kDefaultCases[] = {
    {"ValueOneSwitchesOn", 1, "1", true},
    {"ValueZeroLeavesTheFile", 1, "0", false},
    {"MissingValueLeavesTheFile", 1, nullptr, false},
    {"OtherProductLeavesTheFile", 2, "1", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ExportedProductDefault, ::testing::ValuesIn(kDefaultCases), tessaly::test::CaseName{});

TEST(ExportedTab, IsMadeAndDestroyedThroughTheExports) {
  TempDir dir;
  const std::string file = dir / "default.cfg";
  SetAdditionalData(0, 0, "General-Http");
  // The unique_ptr deletes the page when the test ends, so the page is destroyed through its own
  // destructor.
  std::unique_ptr<CPropertyPage> page(create_new_tab1(file.c_str(), "", "HTTP"));
  EXPECT_NE(page, nullptr);
}

}  // namespace
