#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nutmeg::engine {
class Text;
}

namespace nutmeg::data {

/// Keeps the `Text` of its node showing a key in the player's language.
class UILocalizedText : public Component {
 public:
  enum class TextStyle { Normal, ToLower, ToUpper };

  const std::string& Key() const { return key; }
  /// A different key is shown at once.
  void SetKey(std::string value);
  /// Shows `value` in the text style.
  void SetText(const std::string& value);

  /// For the scene to set; later changes go through `SetKey`.
  std::string key;
  TextStyle textStyle = TextStyle::Normal;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<Text> uiText;
  bool isRegistered = false;
};

}  // namespace nutmeg::data
