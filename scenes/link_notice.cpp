/*
 * Shows a card for six seconds whenever the length of the services' list of opened addresses
 * changes. LinkNotice polls that list in update(), compares its length with the one it last saw
 * and fills three lines for the newest entry. It sits on a holder that stays active, and only the
 * card under it is switched on and off. buildLinkNotice() must set the card and the three texts
 * before the first update, which uses them directly.
 */
#include "scenes/link_notice.hpp"

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::ui::Anchor;
using namespace kit;

class LinkNotice : public engine::Behaviour {
 public:
  static constexpr double kShownSeconds = 6;  // real time: a paused game shows it too
  engine::GameObject* card = nullptr;
  engine::Text* title = nullptr;
  engine::Text* address = nullptr;
  engine::Text* note = nullptr;

 protected:
  void start() override {
    // Links opened before this screen were told on the screen that opened them.
    if (world().parts().services) seen_ = world().services().openedUrls().size();
  }

  void update() override {
    if (!world().parts().services) return;
    const engine::Services& services = world().services();
    // Only the length is compared, so several links opened between two updates show as one notice
    // with the last address.
    if (services.openedUrls().size() != seen_) {
      seen_ = services.openedUrls().size();
      show(services);
    }
    // Time counts only while the card is up, and show() sets it back to 0, so a second link gets
    // its own full six seconds.
    if (card->activeSelf() && (shownFor_ += time().unscaledDeltaTime) >= kShownSeconds) card->setActive(false);
  }

 private:
  void show(const engine::Services& services) {
    title->text = services.lastUrlLaunched() ? "Opening in your browser" : "Open this address in a browser";
    address->text = services.openedUrls().back();
    note->text = services.lastUrlCopied() ? "Copied to the clipboard" : "";
    shownFor_ = 0;
    card->setActive(true);
  }

  std::size_t seen_ = 0;
  double shownFor_ = 0;
};

}  // namespace

void buildLinkNotice(engine::GameObject& root) {
  engine::GameObject& holder = engine::ui::makeGroup(root, "linknotice", Layout::fill()).gameObject();
  auto& notice = holder.addComponent<LinkNotice>();
  // Under the top row of buttons, and it lets every click through.
  notice.card = &card(holder, "linknoticecard", Layout::at(Anchor::Top, {0, -110}, {1060, 136}), kCardSolid.withAlpha(0.94f), 16);
  // Each line is a child of the card, so hiding the card hides all three.
  const auto line = [&](const char* name, float y, float size, Color color, bool bold) {
    engine::Text& t = text(*notice.card, name, Layout::at(Anchor::Top, {0, y}, {1020, 40}), "", size, color,
                           engine::TextAlignment::MiddleCenter, bold);
    quiet(t);
    return &t;
  };
  notice.title = line("linknoticetitle", -10, kType.body, kGold, true);
  notice.address = line("linknoticeaddress", -50, kType.caption, kCream, false);
  notice.note = line("linknoticenote", -88, kType.caption, kCream.withAlpha(0.75f), false);
  notice.card->setActive(false);
}

}  // namespace railrun
