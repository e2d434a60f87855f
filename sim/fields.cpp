/*
 * Reads and writes fields by a "Class.field" name, sending visitors through an object's
 * visitFields. A table pairs each singleton's class name with two functions, one giving the live
 * object and one building a spare. Reading and writing go to the live object, while the check
 * whether a name exists visits a spare and so works before a scene runs. Names are looked up among
 * the class-wide fields first and the singletons second.
 */
#include "sim/fields.hpp"

#include <memory>

#include "platform/core/class_state.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/parse_number.hpp"
#include "runner/camerafolow.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"
#include "track/makesupway.hpp"

namespace sim {
namespace {

struct Singleton {
  const char* name;
  engine::Behaviour* (*live)();
  std::unique_ptr<engine::Behaviour> (*probe)();  // a fresh instance, to learn the field names
};

template <class T>
Singleton singleton(const char* name, engine::ClassWide<T*>& instance) {
  // Each T has its own instantiation and so its own static pointer. That lets the lambdas below
  // capture nothing, which they must not do if they are to convert to plain function pointers.
  static engine::ClassWide<T*>* field = &instance;
  return {name, [] { return static_cast<engine::Behaviour*>(field->get()); },
          [] { return std::unique_ptr<engine::Behaviour>(std::make_unique<T>()); }};
}

const std::vector<Singleton>& singletons() {
  static const std::vector<Singleton> list{
      singleton("Playermuving", Playermuving::player),   singleton("Makesupway", Makesupway::makemap),
      singleton("emty", emty::emtyplayer),               singleton("UImanager", UImanager::uimanager),
      singleton("Perencamera", Perencamera::managerscen), singleton("Camerafolow", Camerafolow::camfolowplayer),
  };
  return list;
}

nlohmann::json vec(engine::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// The overload chosen by the field's type keeps that type in the JSON, so a bool stays a bool and
// an int does not turn into a float.
class Reader final : public engine::FieldVisitor {
 public:
  nlohmann::json out = nlohmann::json::object();
  void field(std::string_view n, bool& v) override { out[std::string(n)] = v; }
  void field(std::string_view n, int& v) override { out[std::string(n)] = v; }
  void field(std::string_view n, float& v) override { out[std::string(n)] = v; }
  void field(std::string_view n, engine::Vec3& v) override { out[std::string(n)] = vec(v); }
};

// Writes one named field; `found` tells whether the name was met, `error` why not written.
class Writer final : public engine::FieldVisitor {
 public:
  Writer(std::string_view name, const nlohmann::json& value, std::string_view text)
      : name_(name), value_(value), text_(text) {}
  bool found = false;
  std::string error;
  void field(std::string_view n, bool& v) override { write(n, v, "true or false"); }
  void field(std::string_view n, int& v) override { write(n, v, "a whole number"); }
  void field(std::string_view n, float& v) override { write(n, v, "a number"); }
  // The comma puts both assignments under the one if. The name still counts as found, so the
  // caller reports this reason and not an unknown field.
  void field(std::string_view n, engine::Vec3&) override {
    if (n == name_) found = true, error = "is a vector, which a scenario cannot write";
  }

 private:
  template <class T>
  void write(std::string_view n, T& v, const char* kind) {
    // The visitor is shown each field the object lists, so all but the named one must pass through
    // untouched.
    if (n != name_) return;
    found = true;
    if (!engine::assignValue(v, value_)) error = std::string("needs ") + kind + ", not " + std::string(text_);
  }
  // These are views and a reference, not copies: the arguments given to the constructor must
  // outlive the Writer.
  std::string_view name_;
  const nlohmann::json& value_;
  std::string_view text_;
};

// Splits at the first dot: in "Playermuving.delayleftright" dot is 12, the class is the first 12
// characters and field becomes "delayleftright". The field is filled in even when no class
// matches.
const Singleton* singletonOf(const std::string& name, std::string& field) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) return nullptr;
  field = name.substr(dot + 1);
  for (const Singleton& s : singletons())
    if (name.compare(0, dot, s.name) == 0 && dot == std::char_traits<char>::length(s.name)) return &s;
  return nullptr;
}

nlohmann::json parseValue(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  // Whole numbers are tried before fractions, so "5" becomes an integer and not 5.0.
  if (const auto whole = engine::parseNumber<long long>(text)) return *whole;
  if (const auto d = engine::parseNumber<double>(text)) return *d;
  return text;
}

}  // namespace

nlohmann::json instanceFields() {
  nlohmann::json out = nlohmann::json::object();
  for (const Singleton& s : singletons()) {
    engine::Behaviour* b = s.live();
    if (!b) continue;
    Reader reader;
    b->visitFields(reader);
    out[s.name] = std::move(reader.out);
  }
  return out;
}

bool fieldKnown(const std::string& name) {
  if (engine::findClassField(name)) return true;
  std::string field;
  const Singleton* s = singletonOf(name, field);
  if (!s) return false;
  const nlohmann::json nothing;
  // Only found matters here. Whatever the null value does to the field happens to a spare object
  // that is gone after the next statement.
  Writer probe(field, nothing, "");
  s->probe()->visitFields(probe);
  return probe.found;
}

std::string writeField(const std::string& name, const std::string& text) {
  const nlohmann::json value = parseValue(text);
  // A class-wide field settles the matter, even when it refuses the value: the singletons are not
  // tried after it.
  if (const engine::ClassField* f = engine::findClassField(name)) {
    if (f->assign(value)) return "";
    return name + " cannot take " + text;
  }
  std::string field;
  const Singleton* s = singletonOf(name, field);
  // Null stands both for an unknown class and for a known one with no live object, and both get
  // the same message.
  engine::Behaviour* live = s ? s->live() : nullptr;
  if (!live) return "no live object has the field " + name;
  Writer writer(field, value, text);
  live->visitFields(writer);
  if (!writer.found) return "no field " + name;
  if (!writer.error.empty()) return name + " " + writer.error;
  return "";
}

}  // namespace sim
