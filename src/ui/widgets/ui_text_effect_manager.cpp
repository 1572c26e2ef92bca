/*
 * Plays each text on a copy spawned from a pool, with the scene's own text as the hidden pattern.
 * DoAnimation sets the copy up anew, then starts a rise, a growth and a fade side by side; the end
 * of the fade returns the copy to the pool.
 */
#include "ui/widgets/ui_text_effect_manager.h"

#include "core/helpers/graphic_extend.h"
#include "engine/scene/node.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"

namespace nutmeg::ui {
namespace {

// Seconds.
constexpr float riseDelay = 0.2f;
constexpr float growDelay = 0.1f;
/// The share of the time that each fade takes, and the growing.
constexpr float edgeShare = 0.125f;

}  // namespace

void UITextEffectManager::OnFirstFrame() {
  ObjectPool::Create(text->node.Origin(), initialPoolSize);
  text->node.SetActive(false);
}

void UITextEffectManager::DoAnimation(const std::string& content, Color color, Vec3 startPos,
                                      float rise, float time, int fontSize) {
  using core::GraphicExtend;
  Node& copy = ObjectPool::Spawn(text->node.Origin(), node);
  // Its last rise outlasts its last fade.
  KillTweens(copy);
  // Everything an earlier use may have changed is set again here, as copies are reused.
  copy.SetPosition(startPos);
  Text& label = *copy.Get<Text>();
  label.style.size = static_cast<float>(fontSize != 0 ? fontSize : defaultFontSize);
  label.text = content;
  label.color = color;

  // For 0.25 seconds each fade takes 0.03125 and the full view between them 0.1875.
  const float edge = time * edgeShare;
  GraphicExtend::DOOffsetY(label, rise, time, riseDelay);
  GraphicExtend::DOScale(label, edge, 0, 1, growDelay);
  GraphicExtend::DOFadeInOut(label, edge, time - 2 * edge, edge, 0, 1, 0, true,
                             [&copy] { ObjectPool::Recycle(copy); });
}

}  // namespace nutmeg::ui
