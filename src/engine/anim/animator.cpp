/*
 * Plays keyframed states on nodes, blending each new state in from the pose shown when it was
 * entered. Bind turns the clips into channels, one for each node and property that a clip moves,
 * and each step then advances the phase and writes every channel as a difference from its rest
 * pose. Triggers are only noted when set and are taken at the start of the next step. State
 * indices and track pointers belong to the bound list, so a changed list must be bound before
 * anything uses them.
 */
#include "engine/anim/animator.h"

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "engine/tween/ease.h"

namespace nutmeg::engine {

using Property = AnimationClip::Property;

/// Steps the live animators.
class AnimatorRunner final : public System {
 public:
  void OnAnimate() override {
    for (Animator* animator : animators) animator->Advance();
  }

  std::vector<Animator*> animators;
};

// Searches the assigned states, not the bound ones, so a trigger set right after new states were
// assigned already refers to those.
void Animator::SetTrigger(std::string_view name) {
  if (const int index = IndexOf(name); index >= 0) triggered = index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto known = floats.find(name); known != floats.end()) {
    known->second = value;
  } else {
    floats.emplace(name, value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto known = floats.find(name);
  return known == floats.end() ? 0 : known->second;
}

std::string_view Animator::StateName() const {
  return state < 0 ? std::string_view() : (*bound)[state].name;
}

void Animator::Rebind() {
  // The nodes must be back at rest before binding, because ChannelFor reads their present pose as
  // the rest pose. Otherwise the current offset would become part of it and be added twice.
  for (Channel& channel : channels) channel.Show(channel.Neutral());
  Bind();
}

void Animator::OnEnable() { App::Current().Get<AnimatorRunner>().animators.push_back(this); }

void Animator::OnDisable() {
  std::erase(App::Current().Get<AnimatorRunner>().animators, this);
  for (Channel& channel : channels) channel.Show(channel.Neutral());
  state = triggered = -1;
}

void Animator::Bind() {
  // An index means nothing in another list, so the animator starts over there. With the same list
  // the state goes on.
  if (bound != states) state = -1;
  bound = states;
  channels.clear();
  for (std::size_t index = 0; bound && index < bound->size(); ++index) {
    const AnimatorState& each = (*bound)[index];
    // Keeps a value that was set before binding, and adds 0 only for an unknown parameter.
    if (!each.phaseParameter.empty()) floats.try_emplace(each.phaseParameter);
    for (const AnimationClip::Track& track : each.clip.tracks) {
      Node* target = track.nodeName.empty() ? &node : node.Find(track.nodeName);
      if (target) ChannelFor(*target, track.property).tracks[index] = &track;
    }
  }
}

Animator::Channel& Animator::ChannelFor(Node& target, Property property) {
  for (Channel& channel : channels) {
    if (channel.node == &target && channel.property == property) return channel;
  }
  const Vec3 rest = property == Property::Position ? target.LocalPosition()
                    : property == Property::Euler  ? target.LocalEuler()
                                                   : target.LocalScale();
  Channel& channel = channels.emplace_back(target, property, rest);
  channel.current = channel.fadeFrom = channel.Neutral();
  channel.tracks.resize(bound->size());
  return channel;
}

int Animator::IndexOf(std::string_view stateName) const {
  for (int index = 0; states && index < std::ssize(*states); ++index) {
    if ((*states)[index].name == stateName) return index;
  }
  return -1;
}

void Animator::Enter(int index) {
  // The very first state appears at once, as there is no earlier pose to blend from.
  fadeLeft = state < 0 ? 0 : (*bound)[index].crossFade;
  state = index;
  phase = 0;
  // Starts from the pose on show, even halfway through another fade, so an interrupted blend does
  // not jump.
  for (Channel& channel : channels) channel.fadeFrom = channel.current;
}

void Animator::Advance() {
  if (bound != states) Rebind();
  if (!bound || bound->empty()) return;
  // The exchange uses up the trigger. With no trigger and no state yet, the maximum turns -1 into
  // 0, the first state.
  if (triggered >= 0 || state < 0) Enter(std::max(std::exchange(triggered, -1), 0));

  const AnimatorState& now = (*bound)[state];
  const float seconds = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  fadeLeft = std::max(fadeLeft - seconds, 0.f);
  if (!now.phaseParameter.empty()) {
    phase = GetFloat(now.phaseParameter);
  } else {
    // A clip of 2 seconds gains 0.25 in a step of half a second. A clip without length is at its
    // end immediately.
    phase = now.clip.length > 0 ? phase + seconds / now.clip.length : 1;
  }
  if (!now.clip.loops) phase = Clamp01(phase);
  Pose();

  // Goes through the trigger, so the end pose is shown for this step and a trigger set before the
  // next step takes precedence.
  if (!now.clip.loops && phase >= 1 && !now.next.empty()) SetTrigger(now.next);
}

void Animator::Pose() {
  const AnimatorState& now = (*bound)[state];
  // A looping phase keeps counting, so 2.25 samples the clip at 0.25.
  const float at = now.clip.loops ? phase - std::floor(phase) : phase;
  const float weight = fadeLeft > 0 ? Eased(Ease::InOutSine, 1 - fadeLeft / now.crossFade) : 1;
  for (Channel& channel : channels) {
    const AnimationClip::Track* track = channel.tracks[state];
    channel.Show(Lerp(channel.fadeFrom, track ? track->Sample(at) : channel.Neutral(), weight));
  }
}

void Animator::Channel::Show(Vec3 difference) {
  current = difference;
  if (!node) return;
  switch (property) {
    case Property::Position:
      return node->SetLocalPosition(rest + difference);
    case Property::Euler:
      return node->SetLocalEuler(rest + difference);
    case Property::Scale:
      return node->SetLocalScale(rest * difference);
  }
}

}  // namespace nutmeg::engine
