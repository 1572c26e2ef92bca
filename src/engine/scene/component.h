#pragma once

#include <string_view>

#include "engine/base/class_wide.h"
#include "engine/base/event.h"
#include "engine/routine/routine.h"

namespace nutmeg::engine {

class CanvasDrawable;
class Node;

/// A behaviour on a node, made by `Node::Add`. What the scene sets on it are its public fields.
///
/// The hooks are called in scene order, and only while the node is active. An exception ends that
/// call only. In a template, the first hook comes when the whole template has been built.
class Component : public Object {
 public:
  Component();

  /// A disabled component gets no per-frame calls; its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Whether it is enabled, on an active node.
  bool IsLive() const { return live; }

  /// Runs `routine` up to its first wait. It stops when the node is deactivated or destroyed. On an
  /// inactive node it does not start, and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Different for each component of a launch, and above 0.
  int InstanceId() const { return instanceId; }
  /// The component as something that a canvas draws, or null. Known from its type when it is
  /// added, since a canvas asks every component of its branch each frame.
  CanvasDrawable* AsCanvasDrawable() const { return canvasDrawable; }

  Node& node;

 protected:
  /// Once, when the node is first active, whether the component is enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, at the start of the first frame that finds the component live.
  virtual void OnFirstFrame() {}
  virtual void OnUpdate() {}
  /// After every update, routine and tween of the frame.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  /// See `Scene::Send`.
  virtual void OnMessage(std::string_view /*message*/, std::string_view /*text*/) {}

 private:
  friend class Node;
  friend class Scene;

  CanvasDrawable* canvasDrawable = nullptr;

  /// Makes the calls that the node's state and `enabled` now ask for.
  void Sync();

  int instanceId;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool hasRoutines = false;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
};

}  // namespace nutmeg::engine
