#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/node.h"

namespace nutmeg::engine {

/// One thing that an animator can be doing.
struct AnimatorState {
  /// The trigger of this name leads here from any state, this one included.
  std::string name;
  AnimationClip clip;
  /// Seconds of blending in from the pose before.
  float crossFade = 0.15f;
  /// The state that follows when a clip that does not loop has ended; without one the pose is held.
  std::string next;
  /// When set, this float parameter is the clip's phase, in place of the time.
  std::string phaseParameter;
};

/// The first is where an animator starts.
using AnimatorStates = std::shared_ptr<const std::vector<AnimatorState>>;

/// Poses the nodes at and below its own, after the frame's tweens. Whatever any of its clips moves
/// is the animator's, and rests where the playing clip has no track for it. When it is disabled
/// the nodes return to rest, and it starts over.
class Animator final : public Component {
 public:
  AnimatorStates states;
  float speed = 1;
  bool unscaledTime = false;

  /// Takes effect in the animator's next step; of several, the last. Unknown names are ignored.
  void SetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// Empty before the first step.
  std::string_view StateName() const;
  /// How far the state's clip has got: 0..1, and on from there for each further loop.
  float Phase() const { return phase; }

  /// Finds the nodes anew, after those below it were replaced. The state goes on.
  void Rebind();

 private:
  friend class AnimatorRunner;

  /// One property of one node.
  struct Channel {
    Ref<Node> node;
    AnimationClip::Property property;
    Vec3 rest;
    /// As differences from the rest pose: now, and when the state was entered.
    Vec3 current, fadeFrom;
    /// By state; null where the clip leaves it at rest.
    std::vector<const AnimationClip::Track*> tracks;

    Vec3 Neutral() const { return Vec3(property == AnimationClip::Property::Scale ? 1 : 0); }
    void Show(Vec3 difference);
  };

  void OnEnable() override;
  void OnDisable() override;

  void Bind();
  Channel& ChannelFor(Node& target, AnimationClip::Property property);
  int IndexOf(std::string_view stateName) const;
  void Enter(int index);
  void Advance();
  void Pose();

  AnimatorStates bound;
  std::vector<Channel> channels;
  std::map<std::string, float, std::less<>> floats;
  int state = -1;
  int triggered = -1;
  float phase = 0;
  float fadeLeft = 0;
};

}  // namespace nutmeg::engine
