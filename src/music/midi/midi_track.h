#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "music/midi/midi_message.h"

namespace nutmeg::music {

/// The messages of one track chunk, in file order.
struct MidiTrack {
  std::vector<std::unique_ptr<IMidiMessage>> messages;
  std::int64_t totalTicks = 0;  ///< The sum of the delta times, for a track that was read.
  std::string name;             ///< The text of the last track-name event read.
  float bpm = 0;                ///< Set by the tempo map, on the track with most note-ons only.

  /// Appends a `Kind` made from `arguments`.
  template <class Kind, class... Arguments>
  void Add(Arguments&&... arguments) {
    messages.push_back(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
  }

  /// The messages that are a `Kind`, in order.
  template <class Kind>
  std::vector<const Kind*> All() const {
    std::vector<const Kind*> found;
    for (const auto& message : messages) {
      if (const Kind* match = message->template As<Kind>()) found.push_back(match);
    }
    return found;
  }
};

}  // namespace nutmeg::music
