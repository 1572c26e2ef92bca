/*
 * Builds the bytes of a MIDI file in strings and writes them in one go. Events are gathered by
 * tick, and Track turns them into delta times and closes the track.
 */
#include "midi_file.h"

#include <cmath>
#include <map>

#include "files.h"

namespace nutmeg::content {
namespace {

constexpr int division = 960;
constexpr int noteOff = 0x80, noteOn = 0x90, controlChange = 0xB0, programChange = 0xC0;
constexpr int meta = 0xFF, setTempo = 0x51, endOfTrack = 0x2F;
constexpr int reverbSend = 91;

/// Messages by tick; those on one tick keep the order in which they were added.
using Events = std::multimap<long, std::vector<int>>;

std::string BigEndian(long value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += char(value >> (8 * size));
  return bytes;
}

std::string VariableLength(long value) {
  // Seven bits to a byte, highest first, with the top bit set on all but the last: 960 becomes
  // 0x87 0x40.
  std::string bytes(1, char(value & 0x7F));
  while ((value >>= 7) > 0) bytes.insert(bytes.begin(), char(value | 0x80));
  return bytes;
}

std::string Track(Events events, long tail) {
  // The end comes tail ticks after the last event, so there must be at least one event.
  events.insert({events.rbegin()->first + tail, {meta, endOfTrack, 0}});
  std::string body;
  long now = 0;
  for (const auto& [tick, message] : events) {
    body += VariableLength(tick - now);
    // Only the low byte is kept, which lets the tempo be passed as plain shifts: 120 beats a
    // minute are 500000 microseconds, 07 A1 20.
    for (const int byte : message) body += char(byte);
    now = tick;
  }
  return "MTrk" + BigEndian(long(body.size()), 4) + body;
}

}  // namespace

void WriteMidi(const MidiPart& part, const std::string& path) {
  // At tempo 120, 0.5 s is one beat, or 960 ticks.
  const auto ticks = [&](double time) { return std::lround(time * part.tempo / 60 * division); };
  const int micros = int(std::lround(60e6 / part.tempo));
  const Events tempo = {{0, {meta, setTempo, 3, micros >> 16, micros >> 8, micros}}};

  Events events = {{0, {programChange | part.channel, part.program}},
                   {0, {controlChange | part.channel, reverbSend, part.reverb}}};
  // Note-offs go in first, so that on a shared tick they do not end the note that follows.
  for (const auto& note : part.notes) {
    events.insert({ticks(note.start + note.length), {noteOff | part.channel, note.key, 0}});
  }
  for (const auto& note : part.notes) {
    events.insert({ticks(note.start), {noteOn | part.channel, note.key, note.velocity}});
  }
  const std::string header =
      "MThd" + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(2, 2) + BigEndian(division, 2);
  WriteFile(path, header + Track(tempo, 0) + Track(events, ticks(part.tail)));
}

}  // namespace nutmeg::content
