/*
 * Shows each text on a copy spawned from the pool, which goes back to the pool when its rise ends.
 * OnFirstFrame fills the pool and hides the template's copy in the scene.
 */
#include "gameplay/effects/text_mesh_effect_manager.h"

#include "core/helpers/text_extend.h"
#include "engine/scene/object_pool.h"

namespace nutmeg::gameplay {

void TextMeshEffectManager::DoAnimation(const std::string& text, Color color, Vec3 startPos) {
  DoAnimation(text, color, startPos, moveYOffset, timeAnimation);
}

void TextMeshEffectManager::DoAnimation(const std::string& text, Color color, Vec3 startPos,
                                        float rise, float time) {
  Node& copy = ObjectPool::Spawn(textMesh->node.Origin(), node, startPos);
  auto& shown = *copy.Get<TextMesh>();
  shown.color = color;
  // The end height is passed, not the distance: from 2 with a rise of 1, it is 3.
  core::TextMeshExtend::DoMoveY(shown, text, startPos.y + rise, time,
                                [&copy] { ObjectPool::Recycle(copy); });
}

void TextMeshEffectManager::OnFirstFrame() {
  ObjectPool::Create(textMesh->node.Origin(), initialPoolSize);
  textMesh->node.SetActive(false);
}

}  // namespace nutmeg::gameplay
