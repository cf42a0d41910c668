#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/debug_log.h"
#include "platform/store/store_lock.h"

namespace vondra::platform {

// Another game process holds the data directory. Two writers would each keep their own view in
// memory and overwrite the other's values, so the second one is refused.
class SettingsLockedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The persistent key/value store behind the game's saved settings. Reads come from memory; each
// write goes to SQLite at once, so a write that returned survives a crash or a power cut.
// Disk trouble is logged and never thrown: the game goes on with the values in memory.
// Main thread only.
class Settings {
 public:
  // Opens DATA_DIR/settings.db, creating directories as needed, and holds DATA_DIR/settings.lock
  // until destroyed (waiting up to `lockWait` for it, else throws SettingsLockedError).
  // A damaged database is moved aside to settings.db.damaged-YYYYMMDDTHHMMSS and replaced by a
  // fresh one; an unusable directory gives a store that keeps values in memory only.
  static std::unique_ptr<Settings> open(
      const std::filesystem::path& dataDir, DebugLog& log,
      std::chrono::milliseconds lockWait = std::chrono::seconds(3));
  static std::unique_ptr<Settings> inMemory(DebugLog& log);

  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  ~Settings();

  // A value keeps the type it was written with; reading it as the other type gives the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  void setInt(std::string_view key, int value);
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  bool persistent() const { return disk_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }  // empty when in memory
  // Every entry as text, sorted by key.
  std::vector<std::pair<std::string, std::string>> dump() const;

 private:
  using Value = std::variant<std::int32_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  class Disk;

  explicit Settings(DebugLog& log);
  void put(std::string_view key, Value value);
  void save(const std::function<void(Disk&)>& change);

  DebugLog& log_;
  Values values_;
  std::filesystem::path file_;
  StoreLock lock_;              // declared before disk_: the database closes before the lock goes
  std::unique_ptr<Disk> disk_;  // null when in memory only
};

// $XDG_DATA_HOME/vondra when that is set to an absolute path, else $HOME/.local/share/vondra.
std::filesystem::path defaultDataDir();

}  // namespace vondra::platform
