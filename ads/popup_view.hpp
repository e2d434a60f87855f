#pragma once
// The boot scene's promoted-game popup and its two-button dialog. The dialog is drawn by
// our UI (the phone's native dialog stands behind the same calls): "Ok" opens the
// promoted game's store page, "Cancel" only closes; either leads on to the next
// splash step.

#include <functional>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

enum class MessageState : int { OK = 0, YES = 1, Cancel = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };

class AndroidDialog : public engine::Behaviour {
 public:
  static inline engine::ClassWide<std::function<void(MessageState)>> onDialogPopupComplete{
      "AndroidDialog.onDialogPopupComplete", {}};
  std::string title, message, ok, cancel, urlString;

  // The plug-in's answer: "0" OK (the URL opens first), "1" Cancel; anything else
  // raises nothing. The dialog object goes after every answer.
  void OnDialogPopUpCallBack(const std::string& buttonIndex);

 protected:
  void start() override;
};

struct NativeDialog {
  std::string title, message, yesButton = "Ok", noButton = "Cancel", urlString;
  NativeDialog(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {}
  void SetUrlString(std::string url) { urlString = std::move(url); }
  // Shows it on top of the current scene.
  void init(engine::World& world) const;
};

class PopupView : public engine::Behaviour {
 public:
  static inline engine::ClassWide<PopupView*> PopupView_ins{"PopupView.PopupView_ins", nullptr};

  void OnDialogPopUp();
  void OnDialogPopupComplete(MessageState state);
  void cross();
  void crossShow();
  void OnImageClick();
  void OnCrossClick();

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  engine::Routine crossAfter(double seconds);
};
