/*
 * Drives the language manager through its static functions and checks what it shows, stores and
 * announces. LocalizationTest adds two helpers to the engine fixture: one creates the manager and
 * runs a step, the other writes a language file into the data folder and makes that folder the
 * assets folder. Such files have to be written before the start or switch that reads them. The
 * chosen code lives in the preferences under "localize", which is how it outlasts a relaunch.
 */
#include "data/data_test.h"
#include "data/localization/localized_manager.h"
#include "data/localization/ui_localized_text.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"

namespace nutmeg::data {
namespace {

class LocalizationTest : public test::EngineTest {
 protected:
  void Start() {
    Make<LocalizedManager>();
    Step();
  }

  /// In place of all the built-in languages.
  void UseLanguageFile(const std::string& code, std::string_view json) {
    host.folders.assets = dataFolder.Path();
    Files::Write(dataFolder / ("languages/" + code + ".json"), json);
  }
};

TEST_F(LocalizationTest, TheFirstLaunchTakesTheDevicesLanguageAndLaterOnesTheStoredOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"de-AT", "de-DE"},   {"ja", "ja-JP"},           {"pt-PT", "pt-BR"}, {"zh-CN", "zh-Hans"},
      {"zh-TW", "zh-Hant"}, {"zh-Hant-HK", "zh-Hant"}, {"fi-FI", "en-UK"}, {"", "en-UK"}};
  for (const auto& [tag, code] : cases) {
    // Clearing the preferences makes the first pass a first launch. The second pass finds the
    // stored code, so the device's ru-RU must change nothing.
    Preferences::DeleteAll();
    for (const char* deviceLanguage : {tag, "ru-RU"}) {
      host.info.language = deviceLanguage;
      Relaunch();
      Start();
      EXPECT_EQ(LocalizedManager::Current()->code, code) << tag;
    }
  }
}

TEST_F(LocalizationTest, SteppingGoesRoundAllTwelveLanguages) {
  Start();
  LocalizedManager::currentName = Make<Text>();
  LocalizedManager::NextLanguage(-1);
  // One step back from the start language lands on the last one, so the twelve steps forward below
  // end where they began, at zh-Hant.
  EXPECT_EQ(LocalizedManager::currentName->text, "中國");

  std::set<std::string> texts;
  for (int step = 0; step < 12; ++step) {
    LocalizedManager::NextLanguage(1);
    texts.insert(LocalizedManager::Key("base_DownloadTimeOut"));
  }
  EXPECT_EQ(texts.size(), 12u);
  EXPECT_EQ(Preferences::GetString("localize"), "zh-Hant");
}

TEST_F(LocalizationTest, AMissingOrDamagedLanguageFallsBackToEnglish) {
  UseLanguageFile("de-DE", "{");
  Start();
  EXPECT_EQ(LocalizedManager::Key("k"), "...");
  EXPECT_EQ(Logged("!!! Cannot find file! en-UK.json"), 1);

  UseLanguageFile("en-UK", R"({"items": [{"key": "k", "value": "v"}]})");
  std::vector<bool> heard;
  LocalizedManager::onSetLocalized.Add(*app, [&](bool status) { heard.push_back(status); });
  for (const char* code : {"xx-XX", "de-DE"}) {
    LocalizedManager::SetLocalized(code);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(true, false));
    EXPECT_EQ(Preferences::GetString("localize"), "en-UK");
    EXPECT_EQ(LocalizedManager::Key("k"), "v");
  }
}

TEST_F(LocalizationTest, LabelsFollowTheirKeyStyleAndTheLanguage) {
  UseLanguageFile("en-UK",
                  R"({"items": [{"key": "k", "value": "Up"}, {"key": "k", "value": "2"}]})");
  UseLanguageFile("de-DE", R"({"items": [{"key": "k", "value": "Höher"}]})");
  Node& label = Build([](Node& node) {
    node.Add<Text>();
    node.Add<UILocalizedText>().key = "k";
  });
  const std::string& shown = label.Get<Text>()->text;
  UILocalizedText& localized = *label.Get<UILocalizedText>();
  EXPECT_EQ(shown, "...");
  Start();
  // The file has "k" twice: the first value wins and the second is logged.
  EXPECT_EQ(shown, "Up");
  EXPECT_EQ(Logged("k is EXIT"), 1);

  label.SetActive(false);
  localized.textStyle = UILocalizedText::TextStyle::ToUpper;
  LocalizedManager::NextLanguage(1);
  EXPECT_EQ(shown, "HÖHER");

  localized.textStyle = UILocalizedText::TextStyle::ToLower;
  localized.SetKey("base_Loading");
  // The test's de-DE file lacks this key, so the label shows the key without "base_", still put
  // through its style: Loading becomes loading.
  EXPECT_EQ(shown, "loading");
  EXPECT_EQ(Logged("[LocalizationHelper] Loading not found de-DE Test"), 1);
}

}  // namespace
}  // namespace nutmeg::data
