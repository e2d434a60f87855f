/*
 * Publishes the live instance and clears the class-wide flags as it wakes, because they outlast
 * any one instance.
 */
#include "runner/manageritem.hpp"

Manageritem::~Manageritem() {
  if (mngitem == this) mngitem = nullptr;
}

void Manageritem::awake() {
  mngitem = this;
  DeleteAllItemWendie();
}

void Manageritem::DeleteAllItemWendie() {
  van = false;
  giay = false;
  x2coin = false;
  hutcoin = false;
  baycoin = false;
  baylongcoin = false;
  usingbayitembuy = false;
}
