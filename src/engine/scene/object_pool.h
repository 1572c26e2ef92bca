#pragma once

#include "engine/scene/node.h"

namespace nutmeg::engine {

/// Keeps copies of templates for use again. A waiting copy is inactive, and has left its parent.
class ObjectPool {
 public:
  /// Opens a pool for the template, with `count` copies waiting. Nothing when it has one already.
  static void Create(const Template& original, int count);
  /// An active copy at `localPosition`, unrotated, as the last child of `parent`: a waiting one if
  /// there is any. Opens the pool when there is none.
  static Node& Spawn(const Template& original, Node& parent, Vec3 localPosition = Vec3(0));
  /// Takes a copy back; one that is already waiting stays as it is. A node whose template has no
  /// pool is destroyed.
  static void Recycle(Node& node);

  static int CountWaiting(const Template& original);
};

}  // namespace nutmeg::engine
