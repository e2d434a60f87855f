#pragma once
// The player's lasting progress in the stored settings: one getter and one saver per
// key. The keys and first-run values below are the saved-game format of installed games.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Settings;
}

class managerdata : public engine::Behaviour {
 public:
  static inline engine::ClassWide<managerdata*> manager{"managerdata.manager", nullptr};
  static inline engine::ClassWide<int> play{"managerdata.play", 0};
  static inline engine::ClassWide<int> key{"managerdata.key", 0};
  static inline engine::ClassWide<int> coin{"managerdata.coin", 0};
  static inline engine::ClassWide<int> coinmoney{"managerdata.coinmoney", 0};

  managerdata() = default;
  managerdata(const managerdata& other) = default;
  ~managerdata() override;

  // Getters: the stored value, 0 or "" when the key is absent.
  int Getcoin() const;
  int getkey() const;
  int getmuving() const;
  int getvan() const;
  int GetFly() const;
  int getsetting() const;
  int GetDataItemFly() const;
  int GetDataItemGiay() const;
  int GetDataItemMagnet() const;
  int GetDataItemX2() const;
  int Getvanchinh() const;
  int Getvantron() const;
  int Getvancamap() const;
  std::string Getvanuser() const;
  int GetCharacternvchinh() const;
  int GetCharacternvgirl() const;
  int GetCharacternvGau() const;
  std::string Getnowcharacter() const;

  // Adders: stored value (0 if absent) + value, then saved. Negative values spend;
  // callers check the balance first.
  void savecoin(int value);
  void savekey(int value);
  void savevan(int value);
  void SaveFly(int value);
  void SaveDataItemFly(int value);
  void SaveDataItemGiay(int value);
  void SaveDataItemMagnet(int value);
  void SaveDataItemX2(int value);

  // Overwriting setters, each followed by a save.
  void savesetting(int value);
  void Savevanchinh(int value);
  void Savevantron(int value);
  void Savevancamap(int value);
  void SetCharacternvchinh(int value);
  void SetCharacternvgirl(int value);
  void SetCharacternvGau(int value);
  void Savevanuser(std::string_view name);
  void Setnowcharacter(std::string_view name);

  // Stores a new best score only when it beats the stored one.
  void savemuving(int maxmuving);
  // Coins for the next upgrade step from level valuelv (0 for levels outside 0..5).
  static int Getprice(int valuelv);
  void GetAllachievement() {}

 protected:
  void awake() override;

 private:
  engine::Settings& store() const;
  int readInt(std::string_view key) const;
  void add(std::string_view key, int value);
  void overwrite(std::string_view key, int value);
  void initialiseInt(std::string_view key, int value);
  void initialiseString(std::string_view key, std::string_view value);
};
