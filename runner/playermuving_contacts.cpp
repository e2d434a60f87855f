// What the runner's body touches, the crash and death poses, and the resets of a
// continue and of the end of a run.

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/camerafolow.hpp"
#include "runner/ik_emty.hpp"
#include "runner/ikanimation.hpp"
#include "runner/manageritem.hpp"
#include "runner/myani.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "runner/slideraxspeed.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"
#include "track/emty.hpp"
#include "track/makesupway.hpp"

namespace {

constexpr float kCrashHeight = 7;  // contacts begun this high never crash

void setCameraHeight(float height) {
  if (Perencamera::managerscen) Perencamera::managerscen->height = height;
}

}  // namespace

void Playermuving::onCollisionEnter(const engine::Collision& contact) {
  engine::GameObject* other = contact.gameObject;
  if (!other) return;
  if (other->compareTag("speeditem")) world().destroy(*other);
  alowjupm = true;
  if (!isplay && !Slideraxspeed::IntheuseingItem) return;
  const float y = transform().position().y;
  if (y < 5) delayleftright = false;
  setAnimBool("down", true);
  if (other->compareTag("wall")) setAnimBool("jump", false);
  if (y >= kCrashHeight) return;
  // Crashes and stumbles by obstacle tag join here with the crash handling.
}

void Playermuving::onCollisionStay(const engine::Collision& contact) {
  engine::GameObject* other = contact.gameObject;
  if (!other) return;
  if (other->compareTag("wall") || other->compareTag("headship")) {
    alowjupm = true;
    setAnimBool("jump", false);
  }
  if (other->compareTag("taungang") && checkdie) checkdie->transform().setPosition(transform().position());
}

void Playermuving::onCollisionExit(const engine::Collision& contact) {
  if (contact.gameObject && contact.gameObject->compareTag("upcamera") && rb) rb->setUseGravity(true);
}

void Playermuving::enterthedie() {
  if (rb) rb->setVelocity(engine::Vec3{0.0f});
  setCameraHeight(3);
  isplay = false;
  if (emty::emtyplayer) emty::emtyplayer->OnanimationCash();
  gettranformofplayerforitemvantomuving = transform().position().z;
  Camerafolow::isdowham = false;
  if (UImanager::uimanager) UImanager::uimanager->Lost();
  setAnimBool("die", true);
  setAnimBool("jump", false);
  setAnimBool("cut", false);
  setAnimBool("again", false);
  if (myanimodel && myanimodel->playermodol) myanimodel->playermodol->setActive(false);
}

void Playermuving::Enterdieinfart() {
  setCameraHeight(3);
  isplay = false;
  if (emty::emtyplayer) emty::emtyplayer->OnanimationCash();
  gettranformofplayerforitemvantomuving = transform().position().z;
  Camerafolow::isdowham = false;
  setAnimBool("die", true);
}

void Playermuving::playnowthehere() {
  setAnimBool("play", true);
  for (const char* name : {"again", "die", "flylong", "van", "bay"}) setAnimBool(name, false);
  if (animationPlayer) animationPlayer->setApplyRootMotion(false);
  transform().translate({0.0f, 4.0f, 0.0f});
  if (playermodol) {
    playermodol->transform().setEulerAngles(rotationanimation);
    playermodol->transform().setPosition(transform().position() - engine::Vec3{0, 1, 0});
  }
  if (engine::CapsuleCollider* c = capsule()) c->setEnabled(true);
  if (rb) rb->setUseGravity(true);
  touchtheship = false;
}

engine::Routine Playermuving::playagain(int vlalue) {
  world().time().timeScale = 1;
  setAnimBool("again", false);
  setAnimBool("play", true);
  setAnimBool("die", false);
  engine::Transform& t = transform();
  const float z = t.position().z;
  if (z < 100) tranformformuvingwendie = glm::distance(t.position(), engine::Vec3{0, 0, 100}) + 40;
  else tranformformuvingwendie = Makesupway::checkshowx - z + 40;
  muvingsecon = 50;
  if (Makesupway::makemap) Makesupway::makemap->startRoutine(Makesupway::makemap->MuvingbackAllemtyWendie());
  Makesupway::backtobehigh = -1.0f;

  posisonanimation = {0.0f, 0.2f, posisonanimation.z};
  t.setPosition({0.0f, 0.8f, t.position().z});
  posisonanimation = t.position() - engine::Vec3{0, 1, 0};
  if (checkdie) checkdie->transform().setPosition(t.position());
  if (playermodol) playermodol->transform().setPosition(posisonanimation);
  rotationanimation.y = 0;
  if (playermodol) playermodol->transform().setEulerAngles(rotationanimation);
  if (animationPlayer) animationPlayer->setApplyRootMotion(false);
  if (Makesupway::makemap && Makesupway::checkshowx > t.position().z + 30) Makesupway::makemap->randumtheemty();

  OurtCut();
  const engine::Vec3 p = t.position();
  t.setPosition({0.0f, p.y + 1, p.z});
  Makesupway::backtobehigh = 1.0f;
  co_await engine::seconds(0.5);

  if (rb) rb->setUseGravity(true);
  if (engine::CapsuleCollider* c = capsule()) c->setEnabled(true);
  if (head)
    if (auto* c = head->getComponent<engine::Collider>()) c->setEnabled(true);
  if (vlalue == 1) savethetranformcheckformuvingvoin += tranformformuvingwendie + 50;
  else savethetranformcheckformuvingvoin = t.position().z;
  if (emty::emtyplayer) emty::emtyplayer->Agan();
  if (playermodol) playermodol->transform().setEulerAngles(rotationanimation);
  posisonanimation.x = 0;
  posisonanimation.y = 0;
  touchtheship = false;
}

void Playermuving::backtodie() {
  if (checkdie) checkdie->transform().setPosition(transform().position());
}

void Playermuving::OurtCut() { setAnimBool("cash", false); }

void Playermuving::Inthecatch() {
  if (!playermodol) return;
  playermodol->transform().setEulerAngles({0.0f, 180.0f, 0.0f});
  playermodol->transform().setPosition(transform().position() - engine::Vec3{0.5f, 1.0f, 0.6f});
}

engine::Routine Playermuving::OntheCasth() {
  setAnimBool("cash", true);
  co_await engine::nextFrame();
}

engine::Routine Playermuving::DelaytoFixAnimation() {
  for (int i = 0; i < 10 && !isplay; ++i) {
    setAnimBool("cut", true);
    setAnimBool("die", true);
    setAnimBool("again", false);
    co_await engine::seconds(0.1);
  }
}

void Playermuving::surf() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Getitemplay();
  startRoutine(EffectWenHavaeItem());
  if (managerdata::manager) managerdata::manager->savevan(1);
}

void Playermuving::ExitAllItem() {
  IkEmty::iklegth = 0.0f;
  IkEmty::iklegth1 = 0.0f;
  IKanimation::iklegth = 0.0f;
  for (engine::GameObject* o : {magnet1, magnet2, baycaodai, baycao, giayleft, giayrigh})
    if (o) o->setActive(false);
  SetVan(false);
}

void Playermuving::clicontheplayagainseleckey() {
  setAnimBool("play", true);
  setAnimBool("again", false);
  setAnimBool("die", false);
}
