/*
 * Drives a shop carousel in which the scroll position decides what is offered. CheckiteminTheList
 * measures the active strip's icons against the centre mark, stores the centred one in bettent,
 * shows the model of the same name and writes the button label. ClicBuyvan then reads that label
 * back to decide between buying and selecting, and stores the result through managerdata. The
 * class-wide openshopcharacter picks the icon list, the model list and the ownership rules, and
 * also sets the spin speed in rotaychilditem. The lists are filled once in start(), so children
 * added afterwards are not seen.
 */
#include "shell/canvatbuyshop.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"

using shell::setText;
using shell::show;

namespace {

constexpr float kCentred = 0.2f;  // icon widths from the centre mark
constexpr float kCentredScale = 1.5f;
constexpr const char* kSelected = "SELECTED";
constexpr const char* kSelect = "SELECT";

bool isCharacter(const std::string& name) { return name == "nvchinh" || name == "nvgirl" || name == "nvgau"; }
bool isBoard(const std::string& name) { return name == "vanchinh" || name == "vantron" || name == "vancamap"; }

// A null parent gives an empty list and the result holds no null entries, so callers loop over it
// without checks.
std::vector<engine::GameObject*> childrenOf(engine::GameObject* parent, bool skipMarks) {
  std::vector<engine::GameObject*> out;
  if (!parent) return out;
  for (engine::Transform* t : parent->transform().children())
    if (!skipMarks || t->gameObject().name() != "m") out.push_back(&t->gameObject());
  return out;
}

rotaychilditem* spinner(engine::GameObject& icon) { return icon.getComponent<rotaychilditem>(); }

}  // namespace

int Canvatbuyshop::priceOf(const std::string& name) {
  if (name == "nvchinh") return 95000;
  if (name == "nvgirl") return 75000;
  if (name == "nvgau") return 66000;
  if (name == "vanchinh") return 55000;
  if (name == "vantron") return 47000;
  if (name == "vancamap") return 99000;
  return 0;
}

void Canvatbuyshop::start() {
  openshopcharacter = true;
  img = childrenOf(tranformlist, true);
  imgcharacter = childrenOf(tranformlistcharacter, true);
  item = childrenOf(playeritem, false);
  itemcharacter = childrenOf(playeritemCharacter, false);
  showBalance();
  CheckiteminTheList();
}

void Canvatbuyshop::showBalance() {
  const managerdata* data = managerdata::manager;
  if (!data) return;
  setText(cointxt, data->Getcoin());
  setText(keytxt, data->getkey());
}

void Canvatbuyshop::BTNbuyCharacter() {
  // The flag has to change before CheckiteminTheList runs, which reads it to choose the lists and
  // the label rule.
  openshopcharacter = true;
  if (panebuyall && panebuycharacter) panebuyall->content = panebuycharacter->name();
  show(panebuycharacter, true);
  show(characterselecshow, true);
  show(charactershowvan, false);
  show(panebuyvan, false);
  CheckiteminTheList();
}

void Canvatbuyshop::BTNbuyvan() {
  openshopcharacter = false;
  if (panebuyall && panebuyvan) panebuyall->content = panebuyvan->name();
  show(panebuyvan, true);
  show(charactershowvan, true);
  show(characterselecshow, false);
  show(panebuycharacter, false);
  CheckiteminTheList();
}

void Canvatbuyshop::CheckiteminTheList() {
  auto* mark = Objectcheck ? Objectcheck->getComponent<engine::RectTransform>() : nullptr;
  if (!mark) return;
  // Centres, not pivots: an icon's pivot may sit on its edge.
  const float centre = mark->screenRect().centre().x;
  const bool characters = openshopcharacter;
  for (engine::GameObject* icon : characters ? imgcharacter : img) {
    auto* rect = icon->getComponent<engine::RectTransform>();
    if (!rect) continue;
    const engine::Rect box = rect->screenRect();
    // At least 1, so an icon with no width cannot cause a division by zero.
    const float width = std::max(box.max.x - box.min.x, 1.0f);
    const float d = std::abs(box.centre().x - centre) / width;
    rotaychilditem* spin = spinner(*icon);
    // Distance is counted in icon widths: with a width of 200, an icon 30 off the mark gives 0.15
    // and is centred, while one 50 off gives 0.25 and is reset. When no icon is close enough,
    // bettent, the model and the label keep their last values.
    if (d >= kCentred) {
      if (spin) spin->istrue = false;
      icon->transform().setLocalScale(engine::Vec3{1.0f});
      continue;
    }
    bettent = icon;
    if (spin) spin->istrue = true;
    icon->transform().setLocalScale(engine::Vec3{kCentredScale});
    showOnly(characters ? itemcharacter : item, icon->name());
    setButtonText(icon->name());
  }
}

void Canvatbuyshop::showOnly(const std::vector<engine::GameObject*>& models, const std::string& name) {
  // Models are matched to icons by object name, so a model must be named exactly like its icon; a
  // name without a match hides them all.
  for (engine::GameObject* model : models) show(model, model->name() == name);
}

// Without managerdata nothing counts as owned, and setButtonText then shows prices.
bool Canvatbuyshop::owned(const std::string& name) const {
  const managerdata* data = managerdata::manager;
  if (!data) return false;
  if (name == "nvchinh") return data->GetCharacternvchinh() == 1;
  if (name == "nvgirl") return data->GetCharacternvgirl() == 1;
  if (name == "nvgau") return data->GetCharacternvGau() == 1;
  if (name == "vanchinh") return data->Getvanchinh() == 1;
  if (name == "vantron") return data->Getvantron() == 1;
  return name == "vancamap" && data->Getvancamap() == 1;
}

std::string Canvatbuyshop::inUse() const {
  const managerdata* data = managerdata::manager;
  if (!data) return {};
  return openshopcharacter ? data->Getnowcharacter() : data->Getvanuser();
}

void Canvatbuyshop::setButtonText(const std::string& name) {
  // A name outside the active strip's three items leaves the label as it was, so the 0 from
  // priceOf is never shown.
  if (!(openshopcharacter ? isCharacter(name) : isBoard(name))) return;
  // An unowned nvgirl reads 75000, an owned one SELECT, and the one in use SELECTED.
  if (!owned(name)) setText(cost, priceOf(name));
  else setText(cost, std::string(name == inUse() ? kSelected : kSelect));
}

void Canvatbuyshop::ClicBuyvan() {
  managerdata* data = managerdata::manager;
  if (!data || !bettent || !cost) return;
  const std::string name = bettent->name();
  const bool characters = openshopcharacter;
  // The label doubles as the item's state: SELECTED ends here, SELECT skips the payment, and other
  // text is parsed as the price.
  if (!(characters ? isCharacter(name) : isBoard(name)) || cost->text == kSelected) return;
  engine::Settings::Batch purchase(world().settings());  // price, owned flag and selection together
  if (cost->text != kSelect) {
    const std::optional<int> price = engine::parseNumber<int>(cost->text);
    // Returning here comes before the first write, so a refused purchase changes nothing. For
    // nvgau at 66000, a balance of 60000 stops here, while 70000 goes on and passes -66000 to
    // savecoin.
    if (!price || data->Getcoin() < *price) return;
    data->savecoin(-*price);
    if (name == "nvchinh") data->SetCharacternvchinh(1);
    else if (name == "nvgirl") data->SetCharacternvgirl(1);
    else if (name == "nvgau") data->SetCharacternvGau(1);
    else if (name == "vanchinh") data->Savevanchinh(1);
    else if (name == "vantron") data->Savevantron(1);
    else data->Savevancamap(1);
  }
  if (characters) data->Setnowcharacter(name);
  else data->Savevanuser(name);
  setText(cost, std::string(kSelected));
  showBalance();
}

void Canvatbuyshop::GetCharacTerOnClic(engine::GameObject& icon) {
  // setButtonText and inUse read the shared flag, so it is forced to characters for this one call
  // and then put back, leaving the active strip unchanged.
  const bool was = openshopcharacter;
  openshopcharacter = true;
  setButtonText(icon.name());
  openshopcharacter = was;
  showOnly(itemcharacter, icon.name());
}

void Canvatbuyshop::step(int direction) {
  if (!panebuyall) return;
  const std::vector<engine::GameObject*>& icons = openshopcharacter ? imgcharacter : img;
  // The spacing is measured between the first two icons, so a shorter strip cannot be stepped.
  if (icons.size() < 2) return;
  auto* first = icons[0]->getComponent<engine::RectTransform>();
  auto* second = icons[1]->getComponent<engine::RectTransform>();
  if (!first || !second) return;
  const float slot = second->anchoredPosition.x - first->anchoredPosition.x;
  const engine::Vec2 at = panebuyall->contentOffset();
  // Rounding first makes a step land on a whole slot even from mid-scroll: with a slot of 200 and
  // an offset of 390, 1.95 rounds to 2, and a direction of 1 gives 3, an offset of 600.
  const float index = std::round(at.x / slot) + static_cast<float>(direction);
  panebuyall->setContentOffset({index * slot, at.y});
}

void rotaychilditem::awake() {
  // Without a child called "item", child keeps its value; if that is null, update does nothing.
  if (engine::Transform* t = gameObject().transform().find("item")) child = &t->gameObject();
}

void rotaychilditem::update() {
  if (!istrue || !child) return;
  // The angle is added once per update, so a full turn takes 240 updates on the character strip
  // and 90 on the board strip.
  const float degrees = Canvatbuyshop::openshopcharacter ? 1.5f : 4.0f;
  engine::Transform& t = child->transform();
  t.setLocalEulerAngles(t.localEulerAngles() + engine::Vec3{0, 0, degrees});
}
