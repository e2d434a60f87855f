#include "track/emty.hpp"

emty::~emty() {
  if (emtyplayer == this) emtyplayer = nullptr;
}

void emty::start() { emtyplayer = this; }

engine::Routine emty::intheplay() { co_return; }
engine::Routine emty::animationrunplay() { co_return; }
engine::Routine emty::alowcalltheactact() { co_return; }
