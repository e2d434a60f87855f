#pragma once
// Named instance fields that a behaviour shows to tools: the simulator reads them into
// its snapshot and scenarios write them. A behaviour lists its own in visitFields.

#include <string_view>

#include "platform/core/math.hpp"

namespace engine {

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, bool& value) = 0;
  virtual void field(std::string_view name, int& value) = 0;
  virtual void field(std::string_view name, float& value) = 0;
  virtual void field(std::string_view name, Vec3& value) = 0;
};

}  // namespace engine
