#pragma once
// The boot scene's controller, as far as the configuration download needs it: the
// current document type, the running instance, and the home-ad panel that an offline
// start hides. The boot scene's own behaviour is built on this class.

#include "adconfig/network_handler.hpp"
#include "adconfig/xml_type.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
}

class Briskolocal : public ORBNetworkHandlerDelegate {
 public:
  static inline engine::ClassWide<XML> xmltype{"Briskolocal.xmltype", XML::Local};
  static inline engine::ClassWide<Briskolocal*> Briskolocal_ins{"Briskolocal.Briskolocal_ins", nullptr};

  engine::GameObject* panelhomead = nullptr;  // from the scene

  void NetworkCallSuccess(std::string data) override;
  void NetworkCallFailure(std::string errorMsg) override;

 protected:
  void start() override;
  void onDestroy() override;
};
