#include "sim/snapshot.hpp"

#include <string>
#include <variant>

#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"

namespace sim {
namespace {

constexpr std::size_t kLogLines = 20;

nlohmann::json vec(engine::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

nlohmann::json lastLines(const std::deque<std::string>& lines) {
  nlohmann::json out = nlohmann::json::array();
  const std::size_t from = lines.size() > kLogLines ? lines.size() - kLogLines : 0;
  for (std::size_t i = from; i < lines.size(); ++i) out.push_back(lines[i]);
  return out;
}

nlohmann::json uiObjects(const engine::World& world) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& o : world.objects()) {
    const auto* graphic = o->getComponent<engine::Graphic>();
    if (!graphic) continue;
    const bool visible = o->activeInHierarchy() && graphic->enabled();
    // Names may repeat (every button's label is "Text"): a visible one wins.
    if (out.contains(o->name()) && out[o->name()]["visible"].get<bool>() && !visible) continue;
    nlohmann::json entry{{"visible", visible}};
    if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) entry["text"] = text->text;
    out[o->name()] = std::move(entry);
  }
  return out;
}

nlohmann::json settings(const engine::Settings& s) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& entry : s.entries())
    std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

nlohmann::json events(const engine::Services& services) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& e : services.events()) out.push_back({{"sink", e.sink}, {"name", e.name}, {"params", e.params}});
  return out;
}

}  // namespace

nlohmann::json takeSnapshot(engine::Engine& engine, const engine::GameObject* runner) {
  const engine::World& world = engine.world();
  nlohmann::json s;
  s["frame"] = world.time().frameCount;
  s["time"] = {{"game", world.time().time}, {"real", world.time().unscaledTime}, {"scale", world.time().timeScale}};
  nlohmann::json classes = nlohmann::json::object();
  for (const auto& field : engine::classFields()) classes[field.name] = field.value();
  s["classes"] = std::move(classes);
  if (runner) {
    nlohmann::json r{{"position", vec(runner->transform().position())}};
    if (const auto* body = runner->getComponent<engine::Rigidbody>()) r["velocity"] = vec(body->velocity());
    s["runner"] = std::move(r);
  }
  s["ui"] = uiObjects(world);
  s["settings"] = settings(engine.settings());
  s["log"] = lastLines(engine::log().lines());
  s["debuglog"] = lastLines(engine::log().debugLines());
  s["events"] = events(engine.services());
  s["scenes"] = engine.scenes().history();
  return s;
}

nlohmann::json lookUp(const nlohmann::json& snapshot, std::string_view key) {
  const std::string k(key);
  if (const auto& classes = snapshot.at("classes"); classes.contains(k)) return classes.at(k);
  // Settings and UI names may hold dots: try the longest known head first.
  for (const char* section : {"settings", "ui"}) {
    const std::string head = std::string(section) + ".";
    if (k.rfind(head, 0) != 0 || !snapshot.contains(section)) continue;
    const std::string rest = k.substr(head.size());
    if (snapshot[section].contains(rest)) return snapshot[section][rest];
  }
  const nlohmann::json* node = &snapshot;
  std::size_t start = 0;
  while (start <= k.size()) {
    const std::size_t dot = k.find('.', start);
    const std::string part = k.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!node->is_object() || !node->contains(part)) return nullptr;
    node = &(*node)[part];
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return *node;
}

}  // namespace sim
