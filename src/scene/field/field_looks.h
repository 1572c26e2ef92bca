#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

// Everything that the play field shows, and nothing that it does. The sizes are in field_layout.h.
// Figures stand on their node's origin and face its +z; their animators' states are named after
// `gameplay::AnimState`.
namespace nutmeg::scene::field {

/// How a footballer wears his hair.
enum class Haircut { Short, Crop, Mohawk, Curls, Bun, Spikes };

/// The colours of a footballer, and his haircut.
struct Kit {
  Color shirt, shorts, socks, skin, hair;
  Color boots = Color::Hex(0x1B1F33);
  Haircut haircut = Haircut::Short;
};

/// A jointed footballer in his kit, with the joints that the animators' clips move: build every
/// character on the pitch with it, so that he runs, passes and shoots.
Template Footballer(std::string name, const Kit& kit);

/// What shows until the catalogues announce the player's choice. A ball is centred on its node.
Template DefaultFootballer();
Template DefaultBall();
/// For the animator above the footballer, whichever character he is.
AnimatorStates FootballerStates();

/// The defenders take turns at this many looks.
inline constexpr int defenderLooks = 2;
/// Each gives the animator its states, and builds the figure below it.
void DressDefender(Animator& animator, int look);
void DressKeeper(Animator& animator);

/// The ring's scale must stay near 1: a quarter is taken off it as the footballer arrives. Every
/// hit sets off `burst`, and a perfect one `perfect` as well.
void DressTarget(SpriteRenderer& ring, ParticleSystem& burst, ParticleSystem& perfect);
/// The grass with its lines is the tile's own mesh; the stands beside it are below it.
void DressTile(Node& tile);
/// The node is the middle of the goal line, and the net lies along its +z.
void DressGoal(Node& goal);
void DressLight(DirectionalLight& light);
void DressCamera(Camera& camera);

}  // namespace nutmeg::scene::field
