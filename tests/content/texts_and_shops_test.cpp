// Checks the hand-edited files in assets/: the languages and the three shop catalogues.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

// An absolute root from the build, so the tests don't depend on the working directory.
const std::filesystem::path projectDir = NUTMEG_PROJECT_DIR;

nlohmann::json ReadAsset(const std::string& name) {
  // A file that is missing or malformed makes parse throw, which fails the calling test.
  return nlohmann::json::parse(std::ifstream(projectDir / "assets" / (name + ".json")));
}

// Gathers the keys of one language and checks its items on the way. The checks are EXPECTs because
// an ASSERT can't be used in a function that returns a value.
std::set<std::string> KeysOf(const std::string& language) {
  std::set<std::string> keys;
  const auto file = ReadAsset("languages/" + language);
  for (const auto& item : file.at("items")) {
    const std::string key = item.at("key");
    EXPECT_TRUE(keys.insert(key).second) << language << " repeats " << key;
    EXPECT_NE(item.at("value"), "") << language << " has no text for " << key;
  }
  return keys;
}

TEST(LanguageFiles, EveryLanguageHasEveryKey) {
  const auto english = KeysOf("en-UK");
  for (const char* language : {"de-DE", "es-ES", "fr-FR", "id-ID", "ja-JP", "ko-KR", "pt-BR",
                               "ru-RU", "vi-VN", "zh-Hans", "zh-Hant"}) {
    // Comparing whole sets catches both a key that is missing and one that English lacks.
    EXPECT_EQ(KeysOf(language), english) << language;
  }
}

TEST(LanguageFiles, EveryKeyTheGameAsksForExists) {
  const auto keys = KeysOf("en-UK");
  // Listed by hand because the scan below can't find them: "On" and "Off" lack the prefix, and a
  // number joined on at run time is in no literal.
  for (const char* key :
       {"On", "Off", "base_Quality_0", "base_Quality_1", "base_Quality_2", "base_Quality_3"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }

  // A literal that ends in an underscore is only the stem of a numbered family.
  const std::regex quotedKey("\"(base_\\w*[A-Za-z0-9])\"");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(projectDir / "src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      // A cheap test before the regex; it loses nothing, since every match contains this text.
      if (line.find("\"base_") == std::string::npos) continue;
      // The default-built `end` marks the end of the matches. The iterator points into `line`,
      // which must stay unchanged during the loop. Group 1 is the key without its quotes.
      for (std::sregex_iterator match(line.begin(), line.end(), quotedKey), end; match != end;
           ++match) {
        EXPECT_TRUE(keys.contains(match->str(1))) << match->str(1) << " in " << entry.path();
      }
    }
  }
}

bool IsSound(const std::string& name) {
  // No std:: is needed: the path argument leads the compiler to std::filesystem::exists.
  return exists(projectDir / "assets" / "Sounds" / (name + ".wav"));
}

TEST(Sounds, EveryOneTheGameAsksForExists) {
  // The numbered families: the groans at a loss, the applause at the end, the chants at the stars.
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(IsSound("sfx_crowd_oohs_0" + std::to_string(n))) << n;
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(IsSound("sfx_crowd_applause_0" + std::to_string(n)));
  for (int n = 0; n <= 2; ++n) EXPECT_TRUE(IsSound("sfx_ball_crowd_chants_" + std::to_string(n)));

  // The closing quote must follow a letter or digit, so a stem such as "sfx_crowd_oohs_" doesn't
  // match; the loops above cover those families. "Referee" lacks the prefix and is named outright.
  const std::regex quotedSound("\"(sfx_\\w*[A-Za-z0-9]|Referee)\"");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(projectDir / "src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      for (std::sregex_iterator match(line.begin(), line.end(), quotedSound), end; match != end;
           ++match, ++found) {
        EXPECT_TRUE(IsSound(match->str(1))) << match->str(1) << " in " << entry.path();
      }
    }
  }
  // Guards against a scan that matches next to nothing and so passes without checking. Repeated
  // literals count each time.
  EXPECT_GT(found, 10);
}

TEST(ShopCatalogues, OnlyTheFirstItemIsOwnedAndEveryPictureExists) {
  for (const std::string shop : {"balls", "characters", "themes"}) {
    const auto items = ReadAsset("catalogues/" + shop).at("list");
    // Stops here on an empty list, because front() below needs an item.
    ASSERT_FALSE(items.empty()) << shop;
    for (const auto& item : items) {
      SCOPED_TRACE(item.at("id").get<std::string>());
      const bool first = item == items.front();
      // A missing field reads as false, so the first item must say true and the others may leave
      // it out.
      EXPECT_EQ(item.value("isUnlocked", false), first);
      // A load never deselects, so a built-in mark would win over the player's saved choice.
      EXPECT_FALSE(item.value("isSelected", false));
      const std::string main = item.at("main");
      // An item without a background falls back to its main picture, which is then simply checked
      // twice.
      for (const std::string& picture : {main, item.value("background", main)}) {
        EXPECT_TRUE(exists(projectDir / "assets" / (picture + ".png"))) << picture;
      }
    }
  }
}

// The reward bar aims at the first locked star-priced ball, then character, in catalogue order.
TEST(ShopCatalogues, StarRewardsRiseAndCanAllBeEarned) {
  constexpr int starUnlock = 3;
  // 36 stars in all: a price of 36 passes, 37 fails.
  constexpr int starsInBuiltInSongs = 12 * 3;
  // Kept across the shops, so the first star-priced character must cost more than the last such
  // ball: after balls at 5 and 10, a character at 10 fails. Starting at -1 lets the first price be
  // 0.
  int previous = -1;
  for (const std::string shop : {"balls", "characters", "themes"}) {
    const auto items = ReadAsset("catalogues/" + shop).at("list");
    for (const auto& item : items) {
      // Skipped before the price is read, so these items need no unlockPrice.
      if (item.at("unlockType") != starUnlock || item.value("isUnlocked", false)) continue;
      const int price = item.at("unlockPrice");
      EXPECT_LE(price, starsInBuiltInSongs) << item.at("id");
      // Themes are held to the star limit above but not to the rising order.
      if (shop == "themes") continue;
      EXPECT_GT(price, previous) << item.at("id");
      previous = price;
    }
  }
}

}  // namespace
