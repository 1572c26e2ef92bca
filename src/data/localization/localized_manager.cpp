/*
 * Loads one language's texts into a shared map and writes them into the registered UI texts. A
 * choice runs from SetLocalized, which stores it, to LoadLocalized, which refills the map, and on
 * to UpdateAllText; a file that cannot be read leads through FallBackFrom to English. The map and
 * the text list are shared by the whole class, yet Key() finds texts only while a component exists
 * and a language is loaded.
 */
#include "data/localization/localized_manager.h"

#include <fmt/core.h>

#include <map>

#include "data/localization/localization_data.h"
#include "data/localization/ui_localized_text.h"
#include "data/serial/record_json.h"
#include "engine/app/device.h"
#include "engine/base/text.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace nutmeg::data {
namespace {

constexpr char preferenceKey[] = "localize";
constexpr char english[] = "en-UK";

// The order counts: NextLanguage steps through it, and DeviceLanguageCode takes the first code
// that fits.
constexpr LocalizationCode languages[] = {
    {english, "English"},    {"de-DE", "Deutsch"},    {"es-ES", "Español"}, {"fr-FR", "Français"},
    {"id-ID", "Indonesian"}, {"ja-JP", "日本"},       {"ko-KR", "한국어"},  {"pt-BR", "Português"},
    {"ru-RU", "Русский"},    {"vi-VN", "Tiếng Việt"}, {"zh-Hans", "中国"},  {"zh-Hant", "中國"},
};

ClassWide<std::map<std::string, std::string, std::less<>>> localizedData;
ClassWide<std::vector<Ref<UILocalizedText>>> uiTextList;

bool IsTraditionalChinese(const std::string& tag) {
  return tag.starts_with("zh-Hant") || tag == "zh-TW" || tag == "zh-HK" || tag == "zh-MO";
}

std::string DeviceLanguageCode() {
  const std::string& tag = Device::Info().language;
  // Comes before the prefix search, where "zh-TW" would become "zh-" and match zh-Hans first.
  if (IsTraditionalChinese(tag)) return "zh-Hant";
  // "pt-PT" gives "pt-" and finds pt-BR; a bare "de" gives "de-" and finds de-DE.
  const std::string prefix = tag.substr(0, tag.find('-')) + "-";
  for (const LocalizationCode& language : languages) {
    if (language.code.starts_with(prefix)) return std::string(language.code);
  }
  return english;
}

void StoreChoice(const std::string& code) {
  Preferences::SetString(preferenceKey, code);
  Preferences::Save();
}

/// Nothing when the file is missing or damaged.
std::optional<LocalizationData> ReadLanguage(const std::string& code) {
  const std::optional<std::string> text = Resources::ReadText("languages/" + code);
  if (!text) return {};
  try {
    LocalizationData language;
    ReadJson(*text, language);
    return language;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("[LocalizationHelper] SetLocalized: {}", failure.what()));
    return {};
  }
}

}  // namespace

void LocalizedManager::OnCreate() {
  if (!instance) instance = this;
}

void LocalizedManager::OnFirstFrame() {
  if (!loadAtStart) return;
  stringCode = Preferences::GetString(preferenceKey);
  // An empty stored choice makes SetLocalized store the device's language, which LoadLocalized
  // then reads back.
  SetLocalized(stringCode);
}

bool LocalizedManager::HasTexts() { return instance && !localizedData.empty(); }

std::string LocalizedManager::Key(std::string_view key, const Node* go) {
  if (!HasTexts()) return "...";
  const auto found = localizedData.find(key);
  if (found != localizedData.end()) return found->second;
  const std::string bareKey = Replace(key, "base_", "");
  Log::Error("[LocalizationHelper] " + bareKey + " not found " + *stringCode +
             (go ? " " + go->name : ""));
  return bareKey;
}

std::span<const LocalizationCode> LocalizedManager::Languages() { return languages; }

const LocalizationCode* LocalizedManager::Current() {
  for (const LocalizationCode& language : languages) {
    if (!current && language.code == *stringCode) current = &language;
  }
  return current;
}

void LocalizedManager::NextLanguage(int next) {
  if (!Current()) return;
  std::ptrdiff_t position = Current() - languages + next;
  // With 12 languages, a step of 1 from position 11 gives 12 and wraps to 0; -1 from 0 wraps to
  // 11.
  if (position >= std::ssize(languages)) position = 0;
  if (position < 0) position = std::ssize(languages) - 1;
  // Current() does not follow stringCode once it has an entry, so the new one is set before the
  // load refreshes the label.
  SetCurrent(&languages[position]);
  SetLocalized(std::string(Current()->code));
}

void LocalizedManager::SetLocalized(std::string code) {
  if (!code.empty()) stringCode = code;
  StoreChoice(code.empty() ? DeviceLanguageCode() : code);
  LoadLocalized(stringCode);
}

void LocalizedManager::LoadLocalized(std::string fileName) {
  if (fileName.empty()) stringCode = fileName = Preferences::GetString(preferenceKey, english);
  // Emptied before reading, so no text of the previous language outlives a failed load.
  localizedData.clear();
  if (const auto language = ReadLanguage(fileName)) {
    for (const auto& [key, value] : language->items) {
      // The first of two equal keys keeps its text; the later one is just logged.
      if (!localizedData.emplace(key, value).second) Log::Error(key + " is EXIT");
    }
    onSetLocalized(true);
  } else {
    FallBackFrom(fileName);
  }
  UpdateAllText();
}

void LocalizedManager::FallBackFrom(const std::string& fileName) {
  Log::Warning("Cannot find file! " + fileName + ".json");
  StoreChoice(english);
  // Ends the recursion: SetLocalized below loads English, and if that file is missing too, this
  // method is entered again with English.
  if (fileName == english) {
    Log::Error("!!! Cannot find file! " + fileName + ".json in Resources folder");
    return;
  }
  SetLocalized(english);
  // A successful English load has already sent true, so after a missing fr-FR listeners get true,
  // then false.
  onSetLocalized(false);
}

void LocalizedManager::UpdateAllText() {
  if (instance && currentName && Current()) currentName->text = Current()->name;
  for (const Ref<UILocalizedText>& ui : uiTextList) {
    if (ui) UpdateText(*ui);
  }
}

void LocalizedManager::UpdateText(UILocalizedText& ui) {
  if (!ui.key.empty()) ui.SetText(Key(ui.key, &ui.node));
}

void LocalizedManager::Register(UILocalizedText& ui) {
  // Entries whose text is gone are dropped at each registration, which keeps the list from growing
  // without end.
  std::erase_if(*uiTextList, [](const Ref<UILocalizedText>& entry) { return !entry; });
  uiTextList.emplace_back(ui);
}

}  // namespace nutmeg::data
