/*
 * Connects the skin to its animation driver on the first frame, after the base class has done its
 * own setup.
 */
#include "gameplay/skins/character_skin_manager.h"

#include "engine/base/log.h"

namespace nutmeg::gameplay {

void CharacterSkinManager::OnFirstFrame() {
  ObjectSkinManager::OnFirstFrame();
  if (!characterAnim) return Log::Error("characterAnim cannot be null!");
  characterAnim->SetSkin(*this);
}

}  // namespace nutmeg::gameplay
