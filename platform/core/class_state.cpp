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

nlohmann::json classFieldValue(std::string_view name) {
  for (auto& f : registry())
    if (f.name == name) return f.value();
  return nullptr;
}

}  // namespace engine
