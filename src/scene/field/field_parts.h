#pragma once

#include "scene/field/play_field.h"

// The steps that build the play field, in the order that they need each other. Each adds its nodes
// below the field's, and fills in its handles.
namespace nutmeg::scene::field {

void AddRoad(PlayField& field, gameplay::GameControlType controlType);
void AddFootballer(PlayField& field);
void AddBall(PlayField& field);
void AddDefenders(PlayField& field);
void AddSurroundings(PlayField& field);
void AddCameraRig(PlayField& field);

}  // namespace nutmeg::scene::field
