#pragma once

#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace nutmeg::scene {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Puts `node` at that corner or edge of its parent, `inset` inwards. Along an axis on which the
/// anchor is central, `inset` moves it right or up.
void Place(Node& node, Anchor anchor, Vec2 inset);
/// `margin` inwards from each edge that the anchor touches.
void Place(Node& node, Anchor anchor, float margin = 0);
/// As wide as its parent less `sideMargin` at each side, `inset` from the top, centre or bottom.
void PlaceAcross(Node& node, Anchor anchor, float inset, float sideMargin);

/// What a function of the kit has just built: a `T`, and the means to finish it in one statement.
/// The placing comes last, and gives the `T`:
///
///     auto& name = Label(card, "Name", "Rookie").Sized(200, 30).At(Anchor::Top, theme.margin);
///
/// What a row or a column places needs no placing: the widget itself converts to `T&` and `Ref<T>`.
template <class T>
class Widget {
 public:
  Widget(T& built) : built(built) {}

  operator T&() const { return built; }
  operator Ref<T>() const { return built; }
  T& operator*() const { return built; }
  T* operator->() const { return &built; }

  Node& GetNode() const {
    if constexpr (std::same_as<T, Node>) {
      return built;
    } else {
      return built.node;
    }
  }

  Widget Sized(Vec2 size) const {
    GetNode().SetSize(size);
    return *this;
  }
  Widget Sized(float width, float height) const { return Sized({width, height}); }
  Widget Wide(float width) const { return Sized(width, GetNode().Size().y); }
  Widget Hidden() const {
    GetNode().SetActive(false);
    return *this;
  }

  /// For a label or a picture.
  Widget Tinted(Color color) const {
    built.color = color;
    return *this;
  }
  /// For a label.
  Widget Aligned(HorizontalAlign align, VerticalAlign vertical = VerticalAlign::Middle) const {
    built.style.align = align;
    built.style.verticalAlign = vertical;
    return *this;
  }
  Widget Wrapped() const {
    built.style.wrap = true;
    return *this;
  }
  /// For a button; see `Event::Add`.
  template <class Owner, class Listener>
  Widget OnClick(Owner& owner, Listener listener) const {
    built.onClick.Add(owner, std::move(listener));
    return *this;
  }

  T& At(Anchor anchor, float margin = 0) const {
    Place(GetNode(), anchor, margin);
    return built;
  }
  T& At(Anchor anchor, Vec2 inset) const {
    Place(GetNode(), anchor, inset);
    return built;
  }
  T& Across(Anchor anchor, float inset = 0, float sideMargin = 0) const {
    PlaceAcross(GetNode(), anchor, inset, sideMargin);
    return built;
  }
  /// Over the whole parent, less the margins (left, bottom, right, top).
  T& Stretched(Edges margins = {}) const {
    GetNode().Stretch(margins);
    return built;
  }

 private:
  T& built;
};

/// Where to build: a node, or the node of a component or a widget.
struct Parent {
  Parent(Node& node) : node(node) {}
  Parent(const Component& component) : node(component.node) {}
  template <class T>
  Parent(const Widget<T>& widget) : node(widget.GetNode()) {}

  Node& node;
};

/// What a label says: a text as it stands, or one that follows the language (see `Localized`).
struct Caption {
  Caption(const char* text = "") : text(text) {}
  Caption(std::string text) : text(std::move(text)) {}

  std::string text;
  bool isKey = false;
};

/// The text of a key of the language files.
inline Caption Localized(std::string key) {
  Caption caption(std::move(key));
  caption.isKey = true;
  return caption;
}

}  // namespace nutmeg::scene
