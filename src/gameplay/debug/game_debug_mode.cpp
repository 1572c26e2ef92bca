/*
 * Six handlers each hand their own flag, layer name and event to one helper, which does the
 * switching. The events are class-wide, so a listener needs no reference to this component.
 */
#include "gameplay/debug/game_debug_mode.h"

namespace nutmeg::gameplay {
namespace {

void Switch(bool& active, const std::string& layer, Text& label, const Event<bool>& changed) {
  // The flag turns first because the label and the event both use the new value: from true, the
  // first press sends false and the label begins with "Enable".
  active = !active;
  label.text = (active ? "Disable " : "Enable ") + layer;
  changed(active);
}

}  // namespace

void GameDebugMode::HandleCandyManager(Text& label) {
  Switch(candyActive, "Candy Manager", label, OnCandyActiveChanged);
}

void GameDebugMode::HandleTrapManager(Text& label) {
  Switch(trapActive, "Trap Manager", label, OnTrapActiveChanged);
}

void GameDebugMode::HandleCloudNear(Text& label) {
  Switch(cloudNearActive, "Cloud Near", label, OnCloudNearActiveChanged);
}

void GameDebugMode::HandleCloudFar(Text& label) {
  Switch(cloudFarActive, "Cloud Far", label, OnCloudFarActiveChanged);
}

void GameDebugMode::HandleRockNear(Text& label) {
  Switch(rockNearActive, "Rock Near", label, OnRockNearActiveChanged);
}

void GameDebugMode::HandleRockFar(Text& label) {
  Switch(rockFarActive, "Rock Far", label, OnRockFarActiveChanged);
}

}  // namespace nutmeg::gameplay
