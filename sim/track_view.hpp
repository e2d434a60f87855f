#pragma once
// What the bot sees of the track ahead: the solid parts it must not touch and the
// pick-ups it wants, as world boxes, read from the scene objects (positions, tags,
// collider sizes). An oncoming train's parts are moved to where the runner will meet
// them, on this run and on the next one from its holder, so that the planner can treat
// every box as standing still.

#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace sim {

struct Box {
  engine::Vec3 min{0.0f}, max{0.0f};
};

struct Seen {
  Box box;
  const engine::GameObject* object = nullptr;  // the collider's object
  bool solid = true;      // touching it ends or spoils the run
  bool walkable = false;  // a slope the runner climbs (a ramp wagon's slab), rising along +z
  float value = 0;        // not solid: how much the bot wants to touch it (below 0: would rather not)
  bool deadly = false;    // solid and ends the run even on a hoverboard
};

struct ViewRequest {
  engine::Vec3 runner{0.0f};  // the runner root's position
  float runSpeed = 0;         // the runner's forward speed, units per second of game time
  float ahead = 60;           // how far ahead to look, units of z
  bool magnet = false;        // the coin magnet draws the coins in: none is worth a move
};

// Solid parts whose touch ends or spoils a run, by tag.
bool isHazardTag(const std::string& tag);
// Of those, the ones a hoverboard does not save the run from.
bool isDeadlyTag(const std::string& tag);

// How much the bot wants to touch a part that is not a hazard, by tag; 0: it does not care.
float valueOfTag(const std::string& tag);

// Everything relevant within the request's reach, from active, enabled colliders.
std::vector<Seen> lookAhead(const engine::World& world, const engine::GameObject& runner, const ViewRequest& request);

// The name of the scene object a part belongs to: its topmost ancestor ("tauchet1(Clone)").
const std::string& ownerName(const engine::GameObject& part);

}  // namespace sim
