// Coin and item placement of the generator: the pool of 300 coins, the coin layouts
// of the patterns, the respawn and flight trails, and their clearing. They arrive
// with the coin work; until then they place nothing.

#include "track/makesupway.hpp"

void Makesupway::Createcoin() {}

engine::Routine Makesupway::Createcoinformap(int, float) { co_return; }

engine::Routine Makesupway::CreateCoinWenDie(float) { co_return; }

engine::Routine Makesupway::CreaTeCoinInmap5() { co_return; }

engine::Routine Makesupway::creacoinforitemfly(float) { co_return; }

engine::Routine Makesupway::createcoinforitemflylong(float) { co_return; }

void Makesupway::Deletecoin() {}
