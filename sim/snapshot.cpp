/*
 * Turns the running game into JSON and finds single values in it by dotted key. takeSnapshot()
 * fills one section per subsystem through the small helpers above it, and lookUp() later searches
 * that finished object without touching the engine. lookUpObject() skips the snapshot and reads
 * one object straight from the world. Both lookups answer an unknown key with JSON null instead of
 * throwing, so a caller can't tell an absent value from a stored null.
 */
#include "sim/snapshot.hpp"

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/mesh_renderer.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/rect_transform.hpp"
#include "runner/playermuving.hpp"
#include "sim/fields.hpp"
#include "sim/layout_check.hpp"

namespace sim {
namespace {

// Applies to the log and the debug log separately, so a snapshot holds up to 20 lines of each.
constexpr std::size_t kLogLines = 20;

nlohmann::json vec(engine::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

nlohmann::json lastLines(const engine::Log::Lines& lines) {
  nlohmann::json out = nlohmann::json::array();
  // With 25 lines this starts at index 5. The size test comes first because the unsigned
  // subtraction would wrap for a shorter log.
  const std::size_t from = lines.size() > kLogLines ? lines.size() - kLogLines : 0;
  for (std::size_t i = from; i < lines.size(); ++i) out.push_back(lines[i]);
  return out;
}

// Where a seen UI object lies on screen and, for a text, the size its text takes there.
void addPlace(nlohmann::json& entry, const engine::GameObject& o, const engine::Graphic& graphic, float screenHeight) {
  const auto* rect = o.getComponent<engine::RectTransform>();
  // Without a RectTransform the entry has no "rect", and a key asking for one finds null.
  if (!rect) return;
  entry["rect"] = topLeftRect(rect->screenRect(), screenHeight);
  if (const auto* text = dynamic_cast<const engine::Text*>(&graphic))
    if (const auto extent = textExtentOf(*text))
      entry["text_size"] = {{"width", extent->size.x}, {"height", extent->size.y}};
}

nlohmann::json uiObjects(const engine::World& world) {
  const float screenHeight = static_cast<float>(world.input().screenHeight());
  nlohmann::json out = nlohmann::json::object();
  for (const auto& o : world.objects()) {
    const auto* graphic = o->getComponent<engine::Graphic>();
    if (!graphic) continue;
    // Between two objects of equal visibility the later one in world order replaces the earlier.
    // With "Text" objects visible, hidden, visible, the hidden one is skipped and the third is
    // kept.
    const bool visible = o->activeInHierarchy() && graphic->enabled();
    // Names may repeat (every button's label is "Text"): a visible one wins.
    if (out.contains(o->name()) && out[o->name()]["visible"].get<bool>() && !visible) continue;
    nlohmann::json entry{{"visible", visible}};
    if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) entry["text"] = text->text;
    // Hidden objects get no "rect" or "text_size", so the presence of those keys also tells that
    // the object was visible.
    if (visible) addPlace(entry, *o, *graphic, screenHeight);
    out[o->name()] = std::move(entry);
  }
  return out;
}

nlohmann::json settings(const engine::Settings& s) {
  nlohmann::json out = nlohmann::json::object();
  // Each entry holds a variant; visiting it stores the value under its own JSON type instead of
  // turning everything into text.
  for (const auto& entry : s.entries())
    std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

nlohmann::json events(const engine::Services& services) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& e : services.events()) out.push_back({{"sink", e.sink}, {"name", e.name}, {"params", e.params}});
  return out;
}

// The node at a dotted path below node, or null.
const nlohmann::json* walk(const nlohmann::json& node, std::string_view path) {
  // Steps down one object per path part: "position.x" goes to "position", then "x". The result
  // points into node and is good only as long as node lives. Arrays are not indexed, so a path
  // that leads into one ends in null.
  const nlohmann::json* at = &node;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = path.find('.', start);
    const std::string part(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    // The test has to come before the subscript below, because the const operator[] must not be
    // used with a missing key.
    if (!at->is_object() || !at->contains(part)) return nullptr;
    at = &(*at)[part];
    if (dot == std::string_view::npos) return at;
    start = dot + 1;
  }
}

nlohmann::json animator(const engine::Animator& a) {
  // All three kinds of parameter share one flat object, so a scenario needs no kind in its key.
  // Should a name occur in two kinds, the later loop's value stays.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, v] : a.bools()) out[name] = v;
  for (const auto& [name, v] : a.integers()) out[name] = v;
  for (const auto& [name, v] : a.floats()) out[name] = v;
  return out;
}

nlohmann::json sounds(const engine::AudioSystem& audio, std::uint64_t after) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& play : audio.played())
    if (play.frame > after) out.push_back(play.clip);
  return out;
}

// NAME and PROPERTY of "NAME.PROPERTY", with the known properties tried at the end so
// that names may hold dots.
bool splitObjectKey(std::string_view key, std::string_view& name, std::string_view& property) {
  for (std::string_view p : {".position.x", ".position.y", ".position.z", ".active", ".visible", ".tag"}) {
    // The strict size test demands at least one character of name, so ".active" alone is refused.
    // "a.b.position.x" splits into "a.b" and "position.x".
    if (key.size() > p.size() && key.substr(key.size() - p.size()) == p) {
      name = key.substr(0, key.size() - p.size());
      // property views a string literal and stays valid, while name views the caller's key and
      // must not outlive it.
      property = p.substr(1);
      return true;
    }
  }
  return false;
}

// Active objects win over inactive ones of the same name: a hidden pool copy must not
// shadow the one on the track.
const engine::GameObject* objectAt(const engine::World& world, std::string_view path) {
  // Only the first slash splits the path: "toa(Clone)/support" looks for roots or other objects
  // named "toa(Clone)" and gives "support", with any further slashes, to findChild. Without a
  // slash, head is the whole path.
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const engine::GameObject* inactive = nullptr;
  for (const auto& o : world.objects()) {
    if (o->isDestroyed() || o->name() != head) continue;
    const engine::GameObject* found = slash == std::string_view::npos ? o.get() : o->findChild(path.substr(slash + 1));
    // An object with the right name but without that child does not end the search; a later one of
    // the same name may have it.
    if (!found) continue;
    if (found->activeInHierarchy()) return found;
    // Keeps the first inactive match as the fallback, while the loop goes on in case an active one
    // follows.
    if (!inactive) inactive = found;
  }
  return inactive;
}

bool visible(const engine::GameObject& o) {
  if (!o.activeInHierarchy()) return false;
  // A mesh decides before a graphic when an object has both. An object with neither counts as
  // visible while it is active; whether the camera sees it plays no part.
  if (const auto* mesh = o.getComponent<engine::MeshRenderer>()) return mesh->enabled();
  if (const auto* graphic = o.getComponent<engine::Graphic>()) return graphic->enabled();
  return true;
}

const char* placeName(engine::BannerPlace place) {
  switch (place) {
    case engine::BannerPlace::Bottom: return "bottom";
    case engine::BannerPlace::Top: return "top";
    case engine::BannerPlace::TopLeft: return "topleft";
    case engine::BannerPlace::TopRight: return "topright";
  }
  return "";
}

// The simulated ad networks: the ad on screen, the banners, and each client's counts.
nlohmann::json ads(engine::AdNetworks& networks) {
  nlohmann::json out;
  // Stays null while no ad is on screen, so the key exists in every snapshot.
  out["shown"] = nullptr;
  if (const auto& shown = networks.shownAd())
    out["shown"] = {{"network", shown->network}, {"kind", engine::adKindName(shown->kind)}, {"unit", shown->unit},
                    {"completed", shown->completed}, {"secondsLeft", networks.rewardedSecondsLeft()}};
  out["banners"] = nlohmann::json::object();
  // Keyed by network, so if one network lists two banners the later place is the one reported.
  for (const auto& b : networks.shownBanners()) out["banners"][b.network] = placeName(b.place);
  out["networks"] = nlohmann::json::object();
  for (const auto& [name, client] : networks.clients()) {
    nlohmann::json kinds;
    for (engine::AdKind kind : engine::kAdKinds)
      kinds[std::string(engine::adKindName(kind))] = {
          {"ready", client->isReady(kind)}, {"loads", client->loadsAsked(kind)}, {"shows", client->shows(kind)}};
    out["networks"][name] = std::move(kinds);
  }
  return out;
}

// What reached the two analytics files: events counted by name, blanks written as "_"
// so that a scenario's one-word keys can name them ("analytics.flurry.ADShow_Admob").
nlohmann::json analyticsFiles(const engine::Services& services) {
  nlohmann::json out = nlohmann::json::object();
  for (const char* sink : {"facebook", "flurry"}) {
    nlohmann::json counts = nlohmann::json::object();
    std::string error;
    // With no data folder, or when the read gives no text, the loop below sees an empty string and
    // the sink still appears, with no counts.
    const auto text = services.dataFolder().empty()
                          ? std::nullopt
                          : engine::readFileBounded(services.dataFolder() / fmt::format("analytics-{}.jsonl", sink),
                                                    engine::Services::kMaxAnalyticsFile, error);
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
      // The false argument turns off exceptions: a broken line parses to a discarded value, which
      // fails is_object() and is skipped rather than ending the snapshot.
      const auto event = nlohmann::json::parse(line, nullptr, false);
      if (!event.is_object() || !event.contains("name") || !event["name"].is_string()) continue;
      std::string name = event["name"].get<std::string>();
      std::replace(name.begin(), name.end(), ' ', '_');
      // Counting follows the blank replacement, so "Level Up" and "Level_Up" add to the same
      // count. A name not met before starts from 0 and becomes 1.
      counts[name] = counts.value(name, 0) + 1;
    }
    out[sink] = std::move(counts);
  }
  return out;
}

}  // namespace

nlohmann::json lookUpObject(const engine::World& world, std::string_view key) {
  std::string_view name, property;
  // The key arrives without its "object." head, which Session::value() has cut off.
  if (!splitObjectKey(key, name, property)) return nullptr;
  const engine::GameObject* o = objectAt(world, name);
  // A missing object gives null even for "active" and "visible", which keeps it distinct from an
  // inactive one's false.
  if (!o) return nullptr;
  const engine::Vec3 p = o->transform().position();
  if (property == "position.x") return p.x;
  if (property == "position.y") return p.y;
  if (property == "position.z") return p.z;
  if (property == "active") return o->activeInHierarchy();
  if (property == "visible") return visible(*o);
  // Only "tag" is left here, since splitObjectKey() accepts just the properties tested above and
  // this one. A property added there needs its own branch here, or it would return the tag.
  return o->tag();
}

nlohmann::json takeSnapshot(engine::Engine& engine, const engine::GameObject* runner, std::uint64_t soundsAfter) {
  const engine::World& world = engine.world();
  nlohmann::json s;
  s["frame"] = world.time().frameCount;
  s["time"] = {{"game", world.time().time}, {"real", world.time().unscaledTime}, {"scale", world.time().timeScale}};
  nlohmann::json classes = nlohmann::json::object();
  // The full "Class.field" name is one flat key with a dot in it, not a nested path, which is why
  // lookUp() tries the whole key here before it splits anything.
  for (const auto& field : engine::classFields()) classes[field.name] = field.value();
  s["classes"] = std::move(classes);
  s["fields"] = instanceFields();
  if (runner) {
    nlohmann::json r{{"position", vec(runner->transform().position())}};
    if (const auto* body = runner->getComponent<engine::Rigidbody>()) r["velocity"] = vec(body->velocity());
    // The animator comes from the Playermuving singleton, not from the runner argument, so both
    // pointers are checked before "anim" is added.
    if (const Playermuving* p = Playermuving::player; p && p->animationPlayer) r["anim"] = animator(*p->animationPlayer);
    s["runner"] = std::move(r);
  }
  // Without an object tagged MainCamera that carries a Camera, the section is left out altogether.
  if (const engine::GameObject* o = world.findWithTag("MainCamera"))
    if (const auto* camera = o->getComponent<engine::Camera>()) s["camera"] = {{"fieldOfView", camera->fieldOfView}};
  s["ui"] = uiObjects(world);
  s["settings"] = settings(engine.settings());
  s["sounds"] = sounds(engine.audio(), soundsAfter);
  s["log"] = lastLines(engine::log().lines());
  s["debuglog"] = lastLines(engine::log().debugLines());
  s["events"] = events(engine.services());
  s["services"] = {{"quit", engine.services().quitRequested()}, {"opened", engine.services().openedUrls()}};
  s["analytics"] = analyticsFiles(engine.services());
  s["ads"] = ads(engine.services().adNetworks());
  s["scenes"] = engine.scenes().history();
  return s;
}

nlohmann::json lookUp(const nlohmann::json& snapshot, std::string_view key) {
  const std::string k(key);
  // at() throws if "classes" is missing, so the argument must be a snapshot from takeSnapshot(),
  // which always writes that section.
  if (const auto& classes = snapshot.at("classes"); classes.contains(k)) return classes.at(k);
  // Instance fields: "Class.field[.x]" under fields.Class.
  if (const std::size_t dot = k.find('.'); dot != std::string::npos && snapshot.contains("fields")) {
    const auto& fields = snapshot["fields"];
    if (const std::string cls = k.substr(0, dot); fields.contains(cls))
      if (const nlohmann::json* found = walk(fields[cls], k.substr(dot + 1))) return *found;
  }
  // Settings and UI names may hold dots: try the longest known head first.
  for (const char* section : {"settings", "ui"}) {
    const std::string head = std::string(section) + ".";
    // rfind from position 0 can only match at the start, which makes it a prefix test.
    if (k.rfind(head, 0) != 0 || !snapshot.contains(section)) continue;
    const std::string rest = k.substr(head.size());
    // "settings.a.b" tries "a.b" as one name. "ui.scoretext.text" normally has no object called
    // "scoretext.text", so it falls through to the walk below, which goes ui, scoretext, text.
    if (snapshot[section].contains(rest)) return snapshot[section][rest];
  }
  const nlohmann::json* found = walk(snapshot, k);
  return found ? *found : nullptr;
}

}  // namespace sim
