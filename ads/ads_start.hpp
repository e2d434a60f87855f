#pragma once
// The ad test panel: one button per operation of the ad layer that a tester wants to try
// by hand, and one text that shows what the last one read. The operations without a
// counterpart on this build keep their buttons and do nothing.

#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class AdsStart : public engine::Behaviour {
 public:
  // From the scene.
  engine::Text* maintext = nullptr;
  engine::GameObject* movie = nullptr;  // the full-screen movie panel, hidden

  // The package identifier in the text: the part after the last "/" cut before its last
  // ".", when the text holds both; else the text unchanged.
  static std::string packageOfText(std::string_view text);

  // No movie ships: a black panel naming the file stands in until any input.
  void showmovie();
  void closemovie();
  void levelload();
  void printpackages();
  void get_bundleindetifier();
  void get_domainname();
  void get_siteurl();
  void showbanner() {}
  void hidebanner() {}
  void show_interestial() {}
  void get_gpend() {}
  void get_exit() {}
  void get_rewardvideo() {}

 protected:
  void start() override;

 private:
  void show(const std::string& text);
};
