/*
 * Runs the tools program as a separate process on a private copy of the catalogues, then judges it
 * by its exit status, its printed text and the files it leaves. The fixture copies the catalogues
 * before it points the assets folder at the copy, so loads and commands use the same files.
 */
#include <cstdlib>
#include <filesystem>

#include "data/data_test.h"

namespace nutmeg::data {
namespace {

/// Runs the real nutmeg-tools on a copy of the catalogues.
class CatalogueToolsTest : public test::EngineTest {
 protected:
  CatalogueToolsTest() {
    std::filesystem::copy(host.folders.assets + "/catalogues", dataFolder / "catalogues");
    host.folders.assets = dataFolder.Path();
  }

  bool Succeeds(const std::string& command) {
    // The quotes keep a path with spaces whole in the shell. Each command overwrites the output
    // file, so read it before running another.
    const std::string line = "'" NUTMEG_TOOLS "' " + command + " --assets '" + dataFolder.Path() +
                             "' > '" + dataFolder / "output" + "' 2>&1";
    return std::system(line.c_str()) == 0;
  }

  std::string TextOf(const std::string& name) const { return *Files::ReadText(dataFolder / name); }
};

TEST_F(CatalogueToolsTest, ACommandRewritesItsCatalogueAndLosesNothing) {
  const std::string stages = TextOf("catalogues/stages.json");
  // Loaded and updated in memory before the command rewrites the same file.
  const auto expected = LoadAsset<CharacterDatas>();
  expected->UpdateCost();

  ASSERT_TRUE(Succeeds("update-cost characters"));
  EXPECT_EQ(ToJson(*LoadAsset<CharacterDatas>()), ToJson(*expected));
  EXPECT_EQ(TextOf("catalogues/stages.json"), stages);
}

TEST_F(CatalogueToolsTest, AnErrorFailsTheCommandAndWritesNothing) {
  const std::string stages = TextOf("catalogues/stages.json");
  EXPECT_FALSE(Succeeds("reset-and-update")) << "the copy has no song files";
  EXPECT_THAT(TextOf("output"), testing::HasSubstr("Mp3 ode_to_joy not found! Please fix!"));
  EXPECT_EQ(TextOf("catalogues/stages.json"), stages);

  // The price is text instead of a number, and the refused file must stay as it was to the last
  // character.
  const std::string mistyped = R"({"list": [{"id": "a", "unlockPrice": "ten"}]})";
  Files::Write(dataFolder / "catalogues/balls.json", mistyped);
  EXPECT_FALSE(Succeeds("unlock-all balls"));
  EXPECT_EQ(TextOf("catalogues/balls.json"), mistyped);
}

}  // namespace
}  // namespace nutmeg::data
