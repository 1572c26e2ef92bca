#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace nutmeg::engine {
class Text;
}

namespace nutmeg::data {

class UILocalizedText;

struct LocalizationCode {
  /// Names the language's file, and is what is stored as the choice.
  std::string_view code;
  /// The language's own name.
  std::string_view name;
};

/// Turns keys into texts of the player's language, and keeps every `UILocalizedText` up to date.
/// The language is the stored choice, else the device's, else English.
class LocalizedManager : public Component {
 public:
  /// The first one created.
  static inline ClassWide<Ref<LocalizedManager>> instance;
  /// The code of the language being loaded or shown.
  static inline ClassWide<std::string> stringCode;
  /// A label for the current language's name, if the scene has one.
  static inline ClassWide<Ref<Text>> currentName;
  /// True when a language was loaded; false after a missing one has fallen back to English.
  static inline ClassWide<Event<bool>> onSetLocalized;

  /// The text of `key`. A missing key is logged, with the name of the node that asked, and shown
  /// without "base_". Before a language is loaded the result is "...".
  static std::string Key(std::string_view key, const Node* go = nullptr);
  /// Whether a language is loaded.
  static bool HasTexts();

  static std::span<const LocalizationCode> Languages();
  /// One of `Languages`, remembered once found; null while `stringCode` is none of them.
  static const LocalizationCode* Current();
  static void SetCurrent(const LocalizationCode* language) { current = language; }
  /// Steps through `Languages`, from either end to the other.
  static void NextLanguage(int next);

  /// Stores the choice and loads it. An empty code stores the device's language.
  static void SetLocalized(std::string code);
  /// An empty name loads the stored choice.
  static void LoadLocalized(std::string fileName);

  static void UpdateAllText();
  static void UpdateText(UILocalizedText& ui);
  /// From now on `UpdateAllText` refreshes it.
  static void Register(UILocalizedText& ui);

  bool loadAtStart = true;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  static void FallBackFrom(const std::string& fileName);

  static inline ClassWide<const LocalizationCode*> current;
};

}  // namespace nutmeg::data
