/*
 * Puts a localized string into the node's Text. OnCreate finds that component, OnEnable registers
 * with LocalizedManager and asks for a text, and SetText writes the string in the chosen letter
 * case.
 */
#include "data/localization/ui_localized_text.h"

#include "data/localization/localized_manager.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace nutmeg::data {

void UILocalizedText::OnCreate() { uiText = node.Get<Text>(); }

void UILocalizedText::OnEnable() {
  // std::exchange hands back the old flag, so only the first enable gets past this line.
  if (std::exchange(isRegistered, true)) return;
  LocalizedManager::Register(*this);
  LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetKey(std::string value) {
  if (value == key) return;
  key = std::move(value);
  LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetText(const std::string& value) {
  if (!uiText) return;
  switch (textStyle) {
    case TextStyle::Normal:
      uiText->text = value;
      break;
    case TextStyle::ToLower:
      uiText->text = ToLower(value);
      break;
    case TextStyle::ToUpper:
      uiText->text = ToUpper(value);
      break;
  }
}

}  // namespace nutmeg::data
