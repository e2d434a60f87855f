#pragma once
// The behaviour of every pool coin and of the two end-of-flight markers: spin, magnet
// pull, and the end of a flight when the runner passes a marker. Filled in with the
// track cleanup; the runner disables it on a collected coin.

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Chekdestroi : public engine::Behaviour {
 public:
  engine::GameObject* coin = nullptr;  // the spinning child "Coincon"
  float speed = 10;
  bool rotaychidcoi = false;
  bool alow = true;
  engine::Transform* target = nullptr;

  Chekdestroi() = default;
  Chekdestroi(const Chekdestroi&) = default;
};
