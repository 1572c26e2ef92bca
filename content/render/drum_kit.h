#pragma once

#include <map>
#include <string>

namespace nutmeg::content {

/// The voice that plays every drum.
inline const std::string drumVoice = "drums";

struct Drum {
  int key;       ///< General MIDI percussion key
  int velocity;  ///< of a plain stroke; this is what balances the kit
};

inline const std::map<std::string, Drum> drumKit = {
    {"kick", {36, 112}},    {"rim", {37, 92}},        {"snare", {38, 104}},    {"clap", {39, 98}},
    {"lowtom", {43, 100}},  {"midtom", {47, 98}},     {"hightom", {50, 96}},   {"hat", {42, 82}},
    {"pedal", {44, 78}},    {"openhat", {46, 74}},    {"crash", {49, 98}},     {"ride", {51, 84}},
    {"cymbals", {57, 92}},  {"tambourine", {54, 74}}, {"cowbell", {56, 72}},   {"conga", {63, 86}},
    {"lowconga", {64, 86}}, {"timbale", {65, 92}},    {"maracas", {70, 76}},   {"claves", {75, 76}},
    {"block", {76, 78}},    {"triangle", {81, 70}},   {"castanets", {85, 86}},
};

}  // namespace nutmeg::content
