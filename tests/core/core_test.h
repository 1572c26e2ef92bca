#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "support/engine_test.h"

namespace nutmeg::core {

using Lines = std::vector<std::string>;

/// Keeps a diary of what happened, in order.
class CoreTest : public test::EngineTest {
 protected:
  /// A callback that writes `line`.
  Action Note(std::string line) {
    return [this, line = std::move(line)] { diary.push_back(line); };
  }
  template <class... Args>
  void Watch(Event<Args...>& event, std::string line) {
    event.Add(*app, Note(std::move(line)));
  }
  /// The lines since the last call.
  Lines Heard() { return std::exchange(diary, {}); }

  Lines diary;
};

}  // namespace nutmeg::core
