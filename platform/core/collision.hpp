#pragma once
// What a contact or trigger event tells the objects involved.

#include "platform/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  GameObject* gameObject = nullptr;  // the other object (owner of the other collider)
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other body, if it has one
  Vec3 point{0.0f};                  // a contact point, world space
  Vec3 normal{0.0f};                 // from the other object toward this one
};

}  // namespace engine
