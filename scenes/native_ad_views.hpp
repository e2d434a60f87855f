#pragma once
// The native-ad views of the scenes: a rectangle that the view fills with a test native
// ad (media, icon, texts, call to action, AdChoices mark) or its house GIF. A view under
// 180 units high is laid out as a strip, a taller one as a card: media beside the words
// when it is wider than high, above them when it is higher. Given a tall layout too, it
// follows the canvas's shape.

#include <optional>
#include <string>

#include "ads/native_ad_test.hpp"
#include "platform/ui/builders.hpp"

namespace engine {
class GameObject;
}

namespace railrun {

struct NativeAdViewSetup {
  std::string name;
  engine::ui::Layout layout;
  NativeAdtype kind = NativeAdtype::Simple;
  Adplacementtype place = Adplacementtype::SplashLeft;
  std::string tag;  // "Splash", "Loading" or "Panal": the native order list it follows
  // Where it goes on a tall canvas (a phone held upright), its parts sized for a
  // fingertip; of the same kind as layout (strip, or card wider or higher than high).
  std::optional<engine::ui::Layout> tall = std::nullopt;
  // Shrinks to stay inside the window, as a view beside a card may have to.
  bool shrinkIntoWindow = false;
};

NativeAdTest& makeNativeAdView(engine::GameObject& parent, const NativeAdViewSetup& setup);

}  // namespace railrun
