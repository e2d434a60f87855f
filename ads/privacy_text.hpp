#pragma once
// The privacy policy text: the shipped <GameId>UserContent.txt, enciphered like the
// configuration documents, deciphered once per run and put into the privacy view's
// text elements. Banners hide while the text is read.

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Text;
}

class Privacy_PolicyUIText : public engine::Behaviour {
 public:
  static inline engine::ClassWide<std::string> result{"Privacy_PolicyUIText.result", ""};
  static inline engine::ClassWide<bool> check{"Privacy_PolicyUIText.check", false};

  std::vector<engine::Text*> privacyUI;
  std::string filePath;

  void OnPrivacyClick();
  void PrivacyEnd();

 protected:
  void start() override;

 private:
  void loadText();
  void fill();
};
