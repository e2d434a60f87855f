/*
 * Keeps the registered fields in one process-wide vector that lookups scan in order and resets
 * walk through.
 */
#include "platform/core/class_state.hpp"

namespace engine {
namespace {

std::vector<ClassField>& registry() {
  static std::vector<ClassField> fields;  // function-local: safe during static initialisation
  return fields;
}

}  // namespace

void registerClassField(ClassField field) { registry().push_back(std::move(field)); }

const std::vector<ClassField>& classFields() { return registry(); }

void resetClassState() {
  for (auto& f : registry()) f.reset();
}

// The first of several equal names wins. The pointer holds only until the next registration, which
// may move the vector's elements.
const ClassField* findClassField(std::string_view name) {
  for (const auto& f : registry())
    if (f.name == name) return &f;
  return nullptr;
}

nlohmann::json classFieldValue(std::string_view name) {
  const ClassField* f = findClassField(name);
  return f ? f->value() : nullptr;
}

}  // namespace engine
