#pragma once
// The cross-promotion icon on the menus: a picture of one of the maker's other apps,
// taken from the house-ad icon list, that opens the app's store page when pressed. When
// it rotates, the next app's picture waits on the child beside it and both slide along
// until the child stands where the icon stood; then the icon takes the child's picture
// and store link. Pictures come from the icon cache (the boot scene fills it) or are
// downloaded and cached. Without house ads, a usable list entry or a picture it
// deactivates itself; each time it is shown again it starts afresh.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/routine.hpp"
#include "platform/media/bitmap.hpp"

namespace engine {
class GameObject;
class HttpRequest;
class Image;
}  // namespace engine

class MiniADdIcon_script : public engine::Behaviour {
 public:
  static constexpr double kClosedSeconds = 11;
  // Consecutive failed loads of a next icon before the rotation stops for this visit.
  static constexpr int kMaxFailedSwitchLoads = 3;

  // From the scene.
  bool switchadicon = true;            // the icon rotates; cleared when there is no child
  engine::Image* picture = nullptr;    // the icon's picture; it slides during a switch
  engine::GameObject* child = nullptr; // an Image beside the picture, holding the next icon
  engine::GameObject* face = nullptr;  // what a close hides (the frame, badge and buttons)
  float speed = 200;                   // slide speed, canvas units per second

  std::string tempurl, url;
  std::string tempaddpackage;  // package of the shown icon
  std::string miniicon_url;    // store link opened on click
  std::string switchurl, switchtempaddpackage;
  std::string tempaddsprite, switchtempaddsprite;  // sprite-store names
  bool checkurl = false;
  bool checkshowadd = false;  // there is a picture to show the icon on
  bool isNicon = false;       // the next icon is loaded
  bool isTransicon = false;   // a switch waits for the next icon
  bool checktransition = false;
  engine::Vec3 startMarker{0.0f}, endMarker{0.0f};
  double startTime = 0;
  float journeyLength = 0;
  int recursivecalls = 0;

  void OnMiniaddicon();
  void OnCrossbtn();
  // Chooses and loads the next icon, unless a choice is already under way.
  void ManageswitchController();

 protected:
  void onEnable() override;
  void update() override;

 private:
  bool houseAdsOn() const;
  std::string drawUrl() const;
  void deactivate();
  void chooseFirst();
  void startSwitch();
  void slide();
  // The cached picture of the package, else the download's; nullopt when neither is.
  std::optional<engine::Bitmap> cachedPicture(const std::string& package) const;
  std::optional<engine::Bitmap> storeDownload(const std::string& package, const engine::HttpRequest& request) const;
  engine::Routine display();
  engine::Routine loadNext();
  engine::Routine switchAfter(double seconds);
  engine::Routine chooseAfter(double seconds);
  engine::Routine reopenAfter(double seconds);

  bool choosing_ = false;
  int failedLoads_ = 0;
};
