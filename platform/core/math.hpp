#pragma once
// Vectors, matrices and quaternions (GLM), and the engine's angle conventions.
// World axes: x right, y up, z forward (left-handed; the camera looks along +z).
// Euler angles are degrees, applied about z, then x, then y: q = qy * qx * qz.

// GLM_FORCE_LEFT_HANDED is set for every target (cmake/targets.cmake) so that
// projections and look-at agree with these axes wherever GLM is included.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

// Degrees about x, y, z to a rotation (z first, then x, then y).
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
// The rotation's angles in degrees, each in [0, 360).
Vec3 eulerAngles(const Quat& q);

float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
// Clamped linear interpolation (t outside 0..1 is clamped).
float lerp(float a, float b, float t);
Vec3 lerp(Vec3 a, Vec3 b, float t);
// Spherical interpolation of rotations, t clamped to 0..1.
Quat slerp(const Quat& a, const Quat& b, float t);
// Smooth damping toward a target (critically damped spring); velocity is carried by the caller.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
// Rotation whose forward is along `forward` with the given up.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
