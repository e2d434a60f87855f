#pragma once
// Stored settings: 32-bit ints, 32-bit floats and strings by key, backed by SQLite.
// Reads and writes go to memory; save() commits every change in one transaction, so a
// value saved survives the process being killed right after. A Batch holds the commits
// of a change that spans several saves (a purchase: coins and item) back to its end.
// A file that cannot be opened as our store is moved aside and the last good copy kept
// beside it (backup()) is restored, else a fresh store starts; either with a log line.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // Opens or creates the store file (its folder is created too).
  static std::unique_ptr<Settings> open(const std::filesystem::path& file);
  // A store that is never written to disk (tests, the simulator without a data folder).
  static std::unique_ptr<Settings> inMemory();
  ~Settings();

  // A key stored with another type reads as the fallback.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  bool has(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Commits all changes since the last save; false when the disk refused. The first
  // refusal is logged; later ones are quiet until a save succeeds again.
  bool save();

  // While one lives, save() only notes that a save is wanted; the outermost batch's end
  // commits once. Whatever it holds back reaches the disk together or not at all.
  class Batch {
   public:
    explicit Batch(Settings& settings);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Settings& settings_;
  };

  // Copies the committed store to the last good copy "<file>.backup" (through a
  // temporary file and a rename). Opening a store with something in it does it too.
  // Nothing for an in-memory store; false (logged like a refused save) when it failed.
  bool backup();

  const std::map<std::string, Value, std::less<>>& entries() const;
  const std::filesystem::path& file() const;  // empty for an in-memory store

 private:
  Settings();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The user's data folder: the override when given, else $XDG_DATA_HOME/railrun,
// else ~/.local/share/railrun. Not created here.
std::filesystem::path dataFolder(const std::filesystem::path& override = {});

}  // namespace engine
