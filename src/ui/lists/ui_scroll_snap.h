#pragma once

#include <optional>
#include <vector>

#include "engine/tween/node_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/game_object_extend.h"

namespace nutmeg::ui {

/// A carousel: a scrolling list that settles with one item on a marker. Items shrink, fade, turn
/// and recede with their distance from it, and are switched off beyond a band.
///
/// The scroll rect must move freely: the carousel itself brings it back from beyond the ends.
class UIScrollSnap : public GameObjectExtend, public DragHandler {
 public:
  /// The one on its own node when empty.
  Ref<ScrollRect> scrollRect;
  Ref<Node> centerTransform;
  /// Optional. "Next" goes towards the first item.
  Ref<Button> scrollNextButton, scrollPrevButton;
  /// It can be dragged only with more items than this.
  int minimumItemsDisabale = 1;
  /// The content's own when 0.
  float layoutGroupSpacing = 0;

  // The falloff is 1 at the centre and 0 at the edge of the band.
  float minScale = 0.85f;
  float scaleExtra = 1;
  float minAlpha = 0;
  float alphaExtra = 2.5f;
  /// The turn in degrees, and the depth, at the edge of the band.
  float scaleRotate = 1;
  float localZ = 220;
  /// Scales how still it must be to snap, and how far a vertical list may run past an end.
  float deltaToSnap = 1;
  /// The seconds that a snap takes for each unit of its way.
  float timeToTransition = 0.0025f;

  /// The item that is or will be centred. It is -1, and nothing snaps, until the first `ScrollTo`.
  int currentIndex = -1;
  /// During a move or a drag. The owner sets it to keep snaps off while it changes the list.
  bool isChanging = false;

  /// A snap has completed, at that index.
  Event<int> onChangedEvent;
  Event<bool> onChangingEvent;

  /// Centres an item, on scaled time. `extraTime` lengthens the move and then delays its
  /// completion; a large negative one makes both happen at once. Without `force` the request is
  /// dropped while `isChanging`.
  void ScrollTo(int index, bool disableScroll = true, float extraTime = 0, bool force = false,
                Action onDone = {});
  /// By the item's first child.
  void ScrollTo(const Node& child) { ScrollTo(IndexOf(child)); }
  /// Measures the items. The owner calls it after adding or removing any.
  virtual void UpdateLayout();
  /// Measures and places a carousel that has no items.
  void AddSample();
  virtual void AddChildSample(const Action& actionOnDone);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  /// How an item inside the band looks.
  struct Falloff {
    float strength = 1;
    /// -1..1 across the band.
    float turn = 0;
    bool visible = true;
  };

  enum class Overrun { None, BeforeFirst, AfterLast };

  /// What sets the two directions apart.
  struct Direction {
    Axis axis;
    /// The nearest item is still when it moves less than `deltaToSnap` over this in a frame.
    float settleFactor;
    /// The `extraTime` of a button's step.
    float buttonTime;
    /// Whether a least scale or opacity of 1 leaves the items' own alone.
    bool skipsNeutralLimits;
  };

  explicit UIScrollSnap(Direction direction) : direction(direction) {}

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  /// What is moved onto the centre marker.
  virtual Node* Viewport() const = 0;
  /// The content's anchored coordinate that centres an item.
  virtual float RestingPlace(int index) const = 0;
  virtual Overrun OverrunAt(float contentPosition) const = 0;
  /// For an item at the centre less `offset`; nothing when that is outside the band.
  virtual std::optional<Falloff> FalloffAt(float offset) const = 0;
  /// Reads the markers again; true when they have moved.
  virtual bool FollowMarkers();
  /// The end of a snap, before and after its events.
  virtual void OnSnapping() {}
  virtual void OnSnapped() {}

  /// One item on (`by` 1) or back (-1).
  void Step(int by, float extraTime);
  /// `offset` over `reach`; a band without reach has everything at its edge.
  static float Share(float offset, float reach) { return reach == 0 ? 1 : offset / reach; }

  /// From one item to the next, and from the first to the last.
  float pitch = 0;
  float span = 0;
  /// The centre marker's world coordinate.
  float center = 0;

 private:
  float Along(Vec2 vector) const { return direction.axis == Axis::X ? vector.x : vector.y; }
  void AllowDragging(bool allowed);
  void SetChanging(bool value);
  void StopMoving();
  void FinishSnap(const Action& onDone);
  /// Returns the item nearest to the centre, the later of equals.
  int MeasureItems();
  void Follow();
  void ReturnFromOverrun();
  void UpdateSnap(int nearest);
  void Pose(const ItemRect& entry, const Falloff& falloff) const;

  const Direction direction;
  /// For each item, the centre less its world coordinate.
  std::vector<float> distReposition;
  /// The nearest item and its distance when the items were last posed.
  int posedNearest = -1;
  float minDistance = 0;
  int indexToSnap = -1;
  bool isDragged = false;
};

}  // namespace nutmeg::ui
