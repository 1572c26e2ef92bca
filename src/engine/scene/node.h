#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace nutmeg::engine {

/// An object in the scene: a pose, a rectangle, components and children. Its parent owns it.
///
/// Every node has a rectangle, which only the UI gives a size. The node's origin is the rectangle's
/// pivot, and lies `AnchoredPosition` away from its anchor in the parent's rectangle. Under a
/// parent without a size, that is the local position.
class Node final : public Object {
 public:
  ~Node() override;

  std::string name;
  std::string tag;
  /// 0..31. A camera draws the layers of its mask.
  int layer = 0;

  // Hierarchy

  /// Null for a root.
  Node* Parent() const { return parent; }
  /// Makes it the last child. It keeps its local pose and anchors, or else its pose in the world.
  void SetParent(Node& newParent, bool keepWorldPose = false);
  /// An empty last child, on this node's layer.
  Node& AddChild(std::string childName);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const { return *children.at(index); }
  /// In sibling order. Go by index instead when the loop may add, move or reorder children.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);
  /// Whether it is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;
  /// The first node of that name below this one, in scene order, active or not; or null.
  Node* Find(std::string_view descendantName) const;

  /// The template that it is a copy of; `Origin().Instantiate(parent)` makes another.
  const Template& Origin() const { return origin; }
  /// Destroys it and all below it at the end of the frame.
  void Destroy();
  /// Whether `Destroy` was called on it.
  bool IsDoomed() const { return doomed; }

  // Activity

  /// Its own switch.
  bool IsActive() const { return active; }
  void SetActive(bool value);
  /// Whether it and all above it are switched on.
  bool IsActiveInScene() const { return activeInScene; }

  // Components

  /// On an active node outside a template, `OnCreate` and `OnEnable` are called before it returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    SetReceiver();
    T* component = new T(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<CanvasDrawable, T>) component->canvasDrawable = component;
    Adopt(component, !KeepsUpdate<T>(0), !KeepsLateUpdate<T>(0));
    return *component;
  }
  /// The first component that is a `T` (which may be any interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// As `Get`, among the live components.
  template <class T>
  T* GetLive() const {
    for (const auto& component : components) {
      T* found = component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
      if (found) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// On this node or the first below it, in scene order, active or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      found = (*child)->template GetInChildren<T>();
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // Pose. Euler angles are in degrees and read back in 0..360.

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 value);
  Quat LocalRotation() const { return rotation; }
  void SetLocalRotation(Quat value);
  Vec3 LocalEuler() const;
  void SetLocalEuler(Vec3 value);
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 Euler() const;
  void SetEuler(Vec3 value);

  /// Turns it about one of its own axes.
  void Rotate(Vec3 localAxis, float degrees);
  /// Turns its +z towards a point in the world.
  void LookAt(Vec3 point, Vec3 up = {0, 1, 0});

  const Mat4& LocalToWorld() const { return Placed().toWorld; }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// Along an axis that is scaled to nothing, the result is 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Rectangle. Anchors and pivot are fractions, (0, 0) at the lower left; all start at the centre.

  Vec2 AnchoredPosition() const { return offset; }
  void SetAnchoredPosition(Vec2 value);
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  /// The size beyond what the anchors span.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  Vec2 Size() const { return Placed().size; }
  void SetSize(Vec2 value) { SetSizeDelta(value - ParentRect().size * (anchorMax - anchorMin)); }
  /// In the node's own space.
  Rect LocalRect() const { return {-pivot * Size(), Size()}; }
  /// Anchors it to the whole of the parent's rectangle, less the margins.
  void Stretch(Edges margins = {});

 private:
  friend class Component;
  friend class Scene;
  friend class Template;

  /// What follows from the node's own values and its parent's.
  struct Placement {
    Mat4 toWorld{1};
    Vec2 size{0};
    bool stale = true;
  };

  explicit Node(std::string name) : name(std::move(name)) {}

  // Components that keep the empty per-frame hooks stay off the per-frame lists.
  using Hook = void (Component::*)();
  template <class T>
    requires std::same_as<decltype(&T::OnUpdate), Hook>
  static constexpr bool KeepsUpdate(int) {
    return true;
  }
  template <class T>
  static constexpr bool KeepsUpdate(...) {
    return false;
  }
  template <class T>
    requires std::same_as<decltype(&T::OnLateUpdate), Hook>
  static constexpr bool KeepsLateUpdate(int) {
    return true;
  }
  template <class T>
  static constexpr bool KeepsLateUpdate(...) {
    return false;
  }

  // Hands the node to the component under construction, so that no subclass has to pass it up.
  void SetReceiver();
  static Node& TakeReceiver();
  void Adopt(Component* component, bool hasUpdate, bool hasLateUpdate);

  /// A held node counts as inactive: it is being built or destroyed.
  void SetHeld(bool value);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void AnnounceDestruction();
  std::unique_ptr<Node> Detach();

  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
  Vec2 AnchorPoint() const;
  const Placement& Placed() const;
  void Invalidate();
  template <class T>
  void Change(T& field, T value);

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Template origin;
  bool active = true;
  bool activeInScene = true;
  bool held = false;
  bool doomed = false;

  Vec3 offset{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  /// The angles as they were set, which `rotation` alone cannot give back exactly.
  Vec3 euler{0};
  bool hasEuler = true;
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0};
  mutable Placement placement;
};

}  // namespace nutmeg::engine
