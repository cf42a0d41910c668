#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/action_ledger.h"
#include "platform/core/debug_log.h"
#include "platform/store/store_lock.h"

namespace vondra::platform {

// Another game process holds the data directory. Two writers would each keep their own view in
// memory and overwrite the other's values, so the second one is refused.
class SettingsLockedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the player is told about saved progress, one short line each.
inline constexpr std::string_view kNoticeProgressReset =
    "Saved progress was damaged and has been reset";
inline constexpr std::string_view kNoticeCannotSave =
    "Progress cannot be saved; it is kept while the game runs";
inline constexpr std::string_view kNoticeNewerVersion =
    "Progress was saved by a newer version of Vondra; this version cannot save it";

// The persistent key/value store behind the game's saved settings. Reads come from memory; each
// write goes to SQLite at once, so a write that returned survives a crash or a power cut.
// Disk trouble is logged and never thrown: the game goes on with the values in memory and saves
// them all once writing works again. Main thread only.
class Settings {
 public:
  // Opens DATA_DIR/settings.db, creating directories as needed, and holds a lock on DATA_DIR
  // until destroyed (waiting up to `lockWait` for it, else throws SettingsLockedError).
  // A damaged database is moved aside to settings.db.damaged-YYYYMMDDTHHMMSS and replaced by a
  // fresh one. A store that cannot be written (read-only, disk full) is read as it is and its
  // changes kept in memory until a later write finds writing works again; one written by a
  // newer version is read and never written.
  static std::unique_ptr<Settings> open(
      const std::filesystem::path& dataDir, DebugLog& log,
      std::chrono::milliseconds lockWait = std::chrono::seconds(3));
  static std::unique_ptr<Settings> inMemory(DebugLog& log);

  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  ~Settings();  // one last try to save what could not be saved yet

  // A value keeps the type it was written with; reading it as the other type gives the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  void setInt(std::string_view key, int value);
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Runs `writes` (sets and deletes; reads see each at once, as always) and saves them in one
  // transaction: however the game ends, the file holds all of them or none. For one player
  // action that writes several keys, such as a price and the unlock it pays for. A call inside
  // `writes` joins the outer one.
  void writeTogether(const std::function<void()>& writes);

  // One player action, one commit: a crash between two commits of one action would keep part
  // of it (the coins paid, the car still locked). The engine brackets each call into the game
  // (a hook, a contact, a press, a delayed call, a step of a sequence) with beginAction and
  // endAction; a call made inside another belongs to the outer one. An action that took more
  // than one commit is written to the log and counted, so that tests and scenario runs fail on
  // it. Writes outside any action are not counted. An action `ownAction` stands alone even
  // inside another (each event a queue delivers). `who` gives the action's name, asked for only
  // when it is needed.
  void beginAction(bool ownAction = false) { actions_.begin(ownAction); }
  template <class Who>
  void endAction(Who&& who) {
    if (actions_.end()) reportSplitAction(who());
  }
  // The running actions, which the engine opens and closes inline; an action it ends split it
  // names and hands to reportSplitAction, which logs it and closes it.
  ActionLedger& actions() { return actions_; }
  void reportSplitAction(const std::string& who) {
    splitAction(who);
    actions_.dropSplit();
  }
  int splitActions() const { return splitActions_; }
  const std::string& lastSplitAction() const { return lastSplitAction_; }  // its log line
  // Called after each commit (saved or, while saving does not work, kept to be saved) with the
  // keys it holds; one listener. For tools and tests that must stop at a chosen commit.
  void onCommit(std::function<void(const std::string& keys)> listener) {
    commitListener_ = std::move(listener);
  }

  // Writes reach the file now (false in memory and while saving does not work).
  bool persistent() const { return disk_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }  // empty while not persistent
  // Every entry as text, sorted by key.
  std::vector<std::pair<std::string, std::string>> dump() const;

  // What the player should be told now (kNotice... lines); `noticeSerial` grows on each change.
  const std::vector<std::string>& notices() const { return notices_; }
  std::uint64_t noticeSerial() const { return noticeSerial_; }
  // A notice of the game's own, shown with these (a crash last time).
  void addNotice(std::string_view notice) { setNotice(notice, true); }

 private:
  using Value = std::variant<std::int32_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  class Disk;

  explicit Settings(DebugLog& log);
  void put(std::string_view key, Value value);
  void changed(std::string_view key, const std::function<void(Disk&)>& change);
  // One commit: `keys` names what it saves.
  void save(std::string keys, const std::function<void(Disk&)>& change);
  void saveNow(const std::function<void(Disk&)>& change);
  void splitAction(const std::string& who);
  // Opens the file for writing. At start (`loading`) its entries become the values; later
  // the values in memory are written over it.
  bool attach(bool loading);
  void readWhatIsThere(const std::filesystem::path& file);
  void cannotSave(const std::string& why);
  void neverSave(const std::filesystem::path& file, std::int64_t version);
  void setNotice(std::string_view notice, bool shown);

  DebugLog& log_;
  Values values_;
  std::filesystem::path dataDir_;  // empty when in memory
  std::filesystem::path file_;
  bool retry_ = false;          // not persistent, but a later write may find saving works
  bool unsaved_ = false;        // memory holds changes the file lacks
  bool failureLogged_ = false;  // one log line for a run of failures
  bool newerVersion_ = false;   // the file is a newer version's: never written
  int batchDepth_ = 0;
  bool batchCleared_ = false;
  std::set<std::string, std::less<>> batchKeys_;
  ActionLedger actions_;
  int splitActions_ = 0;
  std::string lastSplitAction_;
  std::function<void(const std::string&)> commitListener_;
  std::vector<std::string> notices_;
  std::uint64_t noticeSerial_ = 0;
  StoreLock lock_;              // declared before disk_: the database closes before the lock goes
  std::unique_ptr<Disk> disk_;  // null when not persistent
};

// $XDG_DATA_HOME/vondra when that is set to an absolute path, else $HOME/.local/share/vondra.
std::filesystem::path defaultDataDir();

}  // namespace vondra::platform
