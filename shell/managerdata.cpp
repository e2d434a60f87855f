/*
 * Reads and writes the world's settings store directly and keeps no copy of a value, so a change
 * made elsewhere in the store is seen by the next getter. The named methods are thin wrappers over
 * a few helpers, which either add to a stored number or replace it, and save at once. awake must
 * run before others use the manager pointer; it also fills in the keys that are absent.
 */
#include "shell/managerdata.hpp"

#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"

managerdata::~managerdata() {
  if (manager == this) manager = nullptr;
}

engine::Settings& managerdata::store() const { return world().settings(); }

int managerdata::readInt(std::string_view k) const { return store().getInt(k, 0); }

void managerdata::add(std::string_view k, int value) {
  // Spending passes a negative value: with 1200 stored, -500 leaves 700. Nothing here stops the
  // result from going below zero.
  store().setInt(k, readInt(k) + value);
  // Saves the whole store, so a value that a caller set just before, such as a mission bought with
  // these coins, is written along with it.
  store().save();
}

void managerdata::overwrite(std::string_view k, int value) {
  store().setInt(k, value);
  store().save();
}

// Each key on its own, so that a store that lost one key is repaired on the next start;
// awake saves them all in one transaction (a durable save each was most of a first start).
void managerdata::initialiseInt(std::string_view k, int value) {
  // Tests for the key, not for a zero value: a player who has spent every coin keeps 0 and is not
  // given the first 1000 again.
  if (!store().has(k)) store().setInt(k, value);
}

void managerdata::initialiseString(std::string_view k, std::string_view value) {
  if (!store().has(k)) store().setString(k, value);
}

void managerdata::awake() {
  initialiseInt("key", 4);
  initialiseInt("coin", 1000);
  initialiseInt("coinmuving", 0);
  initialiseInt("van", 0);
  initialiseInt("setting", 1);
  initialiseInt("fly", 0);
  play = 1;
  manager = this;
  initialiseInt("itemfly", 0);
  initialiseInt("giay", 0);
  initialiseInt("magnet", 0);
  initialiseInt("x2", 0);
  initialiseInt("vanchinh", 1);
  initialiseInt("vantron", 0);
  initialiseInt("vancamap", 0);
  // Names the one van key that starts at 1; the two defaults have to agree if either is changed.
  // The same holds for "nowcharacter" and "nvgirl" below.
  initialiseString("selectedvan", "vanchinh");
  initialiseInt("nvchinh", 0);
  initialiseInt("nvgirl", 1);
  initialiseInt("nvgau", 0);
  initialiseString("nowcharacter", "nvgirl");
  store().save();
}

int managerdata::Getcoin() const { return readInt("coin"); }
int managerdata::getkey() const { return readInt("key"); }
int managerdata::getmuving() const { return readInt("coinmuving"); }
int managerdata::getvan() const { return readInt("van"); }
int managerdata::GetFly() const { return readInt("fly"); }
int managerdata::getsetting() const { return readInt("setting"); }
int managerdata::GetDataItemFly() const { return readInt("itemfly"); }
int managerdata::GetDataItemGiay() const { return readInt("giay"); }
int managerdata::GetDataItemMagnet() const { return readInt("magnet"); }
int managerdata::GetDataItemX2() const { return readInt("x2"); }
int managerdata::Getvanchinh() const { return readInt("vanchinh"); }
int managerdata::Getvantron() const { return readInt("vantron"); }
int managerdata::Getvancamap() const { return readInt("vancamap"); }
std::string managerdata::Getvanuser() const { return store().getString("selectedvan", ""); }
int managerdata::GetCharacternvchinh() const { return readInt("nvchinh"); }
int managerdata::GetCharacternvgirl() const { return readInt("nvgirl"); }
int managerdata::GetCharacternvGau() const { return readInt("nvgau"); }
std::string managerdata::Getnowcharacter() const { return store().getString("nowcharacter", ""); }

// From here to SaveDataItemX2 the argument is a difference, not a new total: savekey(2) on a
// stored 4 gives 6.
void managerdata::savecoin(int value) { add("coin", value); }
void managerdata::savekey(int value) { add("key", value); }
void managerdata::savevan(int value) { add("van", value); }
void managerdata::SaveFly(int value) { add("fly", value); }
void managerdata::SaveDataItemFly(int value) { add("itemfly", value); }
void managerdata::SaveDataItemGiay(int value) { add("giay", value); }
void managerdata::SaveDataItemMagnet(int value) { add("magnet", value); }
void managerdata::SaveDataItemX2(int value) { add("x2", value); }

// From here on the argument replaces the stored value, so calling twice with the same number
// changes nothing more.
void managerdata::savesetting(int value) { overwrite("setting", value); }
void managerdata::Savevanchinh(int value) { overwrite("vanchinh", value); }
void managerdata::Savevantron(int value) { overwrite("vantron", value); }
void managerdata::Savevancamap(int value) { overwrite("vancamap", value); }
void managerdata::SetCharacternvchinh(int value) { overwrite("nvchinh", value); }
void managerdata::SetCharacternvgirl(int value) { overwrite("nvgirl", value); }
void managerdata::SetCharacternvGau(int value) { overwrite("nvgau", value); }

void managerdata::Savevanuser(std::string_view name) {
  store().setString("selectedvan", name);
  store().save();
}

void managerdata::Setnowcharacter(std::string_view name) {
  store().setString("nowcharacter", name);
  store().save();
}

void managerdata::savemuving(int maxmuving) {
  // An equal score also returns here, which spares a save: with 1200 stored, 1200 writes nothing
  // and 1201 replaces it.
  if (maxmuving <= getmuving()) return;
  overwrite("coinmuving", maxmuving);
}

int managerdata::Getprice(int valuelv) {
  // The price belongs to the step that leaves the given level, so level 2 costs 3000 to leave, and
  // all six steps from level 0 come to 145000.
  switch (valuelv) {
    case 0: return 500;
    case 1: return 1500;
    case 2: return 3000;
    case 3: return 10000;
    case 4: return 30000;
    case 5: return 100000;
    default: return 0;
  }
}
