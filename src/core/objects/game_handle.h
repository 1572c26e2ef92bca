#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/base.h"

namespace nutmeg::core {

/// What a game is set up with: one number, or one list of them.
struct GameHandleData {
  explicit GameHandleData(float value) : floatValue(value) {}
  explicit GameHandleData(double value) : doubleValue(value) {}
  explicit GameHandleData(std::vector<float> values) : floatsValue(std::move(values)) {}
  explicit GameHandleData(std::vector<double> values) : doublesValue(std::move(values)) {}

  float floatValue = 0;
  double doubleValue = 0;
  std::vector<float> floatsValue;
  std::vector<double> doublesValue;
};

/// A game that can be set up, played and ended from outside.
class IGameHandle {
 public:
  virtual ~IGameHandle() = default;

  virtual void Init(const GameHandleData& data) = 0;
  virtual void Die(bool isCompleted, std::string_view reason) = 0;
  virtual void Play(int startIndex) = 0;
  virtual void Restart() = 0;
  virtual void Clear() = 0;
};

}  // namespace nutmeg::core
