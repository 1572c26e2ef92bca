/*
 * Hands this skin to its animation controller on creation, after the base class's own creation
 * step.
 */
#include "gameplay/defenders/enemy_skin_manager.h"

#include "engine/base/log.h"

namespace nutmeg::gameplay {

void EnemySkinManager::OnCreate() {
  ObjectSkinManager::OnCreate();
  if (!enemyAnim) return Log::Error("enemyAnim cannot be null!");
  enemyAnim->SetSkin(*this);
}

}  // namespace nutmeg::gameplay
