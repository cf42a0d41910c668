#include "platform/store/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/store/sqlite_db.h"
#include "platform/store/store_image.h"

namespace vondra::platform {

namespace fs = std::filesystem;

namespace {

// Raised while loading a file that SQLite can read but that we cannot trust as our store; it
// takes the same path as SQLite's own corruption reports.
sqlite::Error damaged(const std::string& why) {
  return sqlite::Error(SQLITE_CORRUPT, why);
}

// SQLite's reports (quick_check's above all) may span lines; the log keeps one event a line.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

fs::path withSuffix(fs::path path, const char* suffix) {
  return path += suffix;
}

fs::path asideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &local);
  const std::string base = file.string() + ".damaged-" + stamp;
  // rename() would silently replace an earlier copy from the same second.
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec) && n < 10000; ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Returns an empty string when done, else why it could not be done.
std::string moveAside(const fs::path& file, const std::string& why, DebugLog& log) {
  const fs::path aside = asideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return "cannot move the damaged " + file.filename().string() + " aside: " + ec.message();
  // The journals hold the damaged file's latest pages; the copy is only whole with them. Best
  // effort: beside the fresh, empty file SQLite would just delete them.
  for (const char* suffix : {"-wal", "-journal"}) {
    const fs::path side = withSuffix(file, suffix);
    if (fs::exists(side, ec)) fs::rename(side, withSuffix(aside, suffix), ec);
  }
  fs::remove(withSuffix(file, "-shm"), ec);  // only an index of the WAL; SQLite rebuilds it
  log.write("settings: " + file.string() + " is damaged (" + oneLine(why) +
            "); moved it aside to " + aside.string() + " and started with fresh settings");
  return {};
}

// A newly created file is only durable once its directory entry is.
void syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::int64_t kVersion = 1;

// A store of a version this build does not know: left as it is, never written.
class NewerVersion : public std::runtime_error {
 public:
  explicit NewerVersion(std::int64_t version)
      : std::runtime_error("version " + std::to_string(version)), version(version) {}
  std::int64_t version;
};

std::uint32_t bigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

// SQLite reads the missing end of a file cut short as zeros and says nothing, so the last values
// come out wrong. It only ever writes whole pages, and the header says how many there are.
void checkWhole(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size < 100) return;  // missing, empty or too short for a header: SQLite judges
  unsigned char header[100];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return;
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return;  // 16 with the closing zero
  std::uint32_t pageSize = bigEndian(header + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return;
  if (size % pageSize != 0)
    throw damaged("the file is cut short: " + std::to_string(size) +
                  " bytes are no whole number of " + std::to_string(pageSize) + "-byte pages");
  // The count is only current when the two change counters agree.
  const std::uint32_t pages = bigEndian(header + 28, 4);
  const bool countValid = pages != 0 && bigEndian(header + 24, 4) == bigEndian(header + 92, 4);
  // Killed while copying its log back, the file may lack pages the log still holds.
  const std::uintmax_t logSize = fs::file_size(withSuffix(file, "-wal"), ec);
  const bool logHasPages = !ec && logSize > 32;  // more than the log's header
  if (countValid && !logHasPages && size / pageSize < pages)
    throw damaged("the file is cut short: it holds " + std::to_string(size / pageSize) +
                  " of its " + std::to_string(pages) + " pages");
}

std::int64_t queryInt(sqlite::Database& db, const char* sql) {
  sqlite::Statement query(db, sql);
  return query.step() ? query.columnInt(0) : 0;
}

// Checks that `db` is whole and ours, and gives its version: 0 for a new, empty file.
std::int64_t checkStore(sqlite::Database& db) {
  {
    sqlite::Statement check(db, "PRAGMA quick_check(1)");
    if (check.step() && check.columnText(0) != "ok")
      throw damaged("quick_check: " + check.columnText(0));
  }
  const std::int64_t version = queryInt(db, "PRAGMA user_version");
  if (version == 0 && queryInt(db, "SELECT count(*) FROM sqlite_schema") != 0)
    throw damaged("it holds some other program's tables");
  if (version < 0) throw damaged("unknown version " + std::to_string(version));
  return version;
}

template <typename Values>
void loadValues(sqlite::Database& db, const fs::path& file, Values& values, DebugLog& log) {
  sqlite::Statement all(db, "SELECT key, value FROM settings");
  int ignored = 0;
  while (all.step()) {
    std::string key = all.columnText(0);
    const std::int64_t number = all.columnInt(1);
    if (all.columnType(1) == SQLITE_TEXT)
      values.insert_or_assign(std::move(key), all.columnText(1));
    else if (all.columnType(1) == SQLITE_INTEGER &&
             number >= std::numeric_limits<std::int32_t>::min() &&
             number <= std::numeric_limits<std::int32_t>::max())
      values.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
    else
      ++ignored;  // written by hand or by some other tool; not worth dropping the whole file
  }
  if (ignored > 0)
    log.write("settings: ignored " + std::to_string(ignored) + " entries in " + file.string() +
              " that are neither 32-bit integers nor texts");
}

// A newer version most likely keeps its entries where this one does; if not, there is nothing
// this version can read.
template <typename Values>
void loadNewerValues(sqlite::Database& db, const fs::path& file, Values& values, DebugLog& log) {
  try {
    loadValues(db, file, values, log);
  } catch (const sqlite::Error&) {
    values.clear();
  }
}

// Reads a store that cannot be opened for writing, from a copy in memory: SQLite would need to
// make or rebuild the log's index beside it. Gives the version; throws damaged sqlite::Errors
// for a damaged file.
template <typename Values>
std::int64_t readOnly(const fs::path& file, Values& values, DebugLog& log) {
  checkWhole(file);
  std::string damage;
  const std::string image = storeImage(file, &damage);
  if (!damage.empty()) log.write("settings: " + file.string() + " is damaged (" + damage + ")");
  sqlite::Database db(sqlite::Database::Image{image});
  const std::int64_t version = checkStore(db);
  values.clear();
  if (version > kVersion)
    loadNewerValues(db, file, values, log);
  else if (version == kVersion)
    loadValues(db, file, values, log);
  return version;
}

}  // namespace

class Settings::Disk {
 public:
  // Opens and checks `file` and loads its entries into `values`. Throws sqlite::Error;
  // damagedFile() on it means the file itself is bad and should be moved aside.
  Disk(const fs::path& file, Values& values, DebugLog& log) : db_(file) {
    // Until the file proves sound, closing must not fold its log into it: a damaged file is
    // kept aside as it was found, together with its log.
    db_.checkpointOnClose(false);
    checkWhole(file);
    const std::int64_t version = checkStore(db_);
    if (version > kVersion) {
      // Left as it was found; its entries are still worth playing with.
      loadNewerValues(db_, file, values, log);
      throw NewerVersion(version);
    }

    // WAL with synchronous=FULL: each commit appends to the log and fsyncs it once, so a write
    // that returned survives a power cut. DELETE mode would need synchronous=EXTRA (a directory
    // sync per commit, else a power cut can resurrect the journal and roll the write back) and
    // rewrites the database file each time; WAL is the cheaper of the two for many tiny writes.
    // Should WAL be refused (some file systems lack shared memory), fall back to that.
    bool wal = false;
    {
      sqlite::Statement mode(db_, "PRAGMA journal_mode = WAL");
      wal = mode.step() && mode.columnText(0) == "wal";
    }
    db_.exec(wal ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = EXTRA");

    if (version == 0) {
      // The value column has no declared type, so SQLite keeps integers and texts as written:
      // the storage class is the value's type.
      db_.exec(
          "BEGIN IMMEDIATE;"
          "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
          "PRAGMA user_version = 1;"  // kVersion
          "COMMIT");
    }
    try {
      put_.emplace(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
      erase_.emplace(db_, "DELETE FROM settings WHERE key = ?1");
      eraseAll_.emplace(db_, "DELETE FROM settings");
    } catch (const sqlite::Error& e) {
      if (e.code() != SQLITE_ERROR) throw;
      throw damaged(std::string("unexpected tables: ") + e.what());
    }
    loadValues(db_, file, values, log);
    db_.checkpointOnClose(true);
  }

  void put(const std::string& key, const Value& value) {
    put_->bind(1, key);
    if (const auto* number = std::get_if<std::int32_t>(&value))
      put_->bind(2, std::int64_t{*number});
    else
      put_->bind(2, std::get<std::string>(value));
    put_->run();
  }
  void erase(std::string_view key) { erase_->bind(1, key).run(); }
  void eraseAll() { eraseAll_->run(); }
  // Makes the file hold exactly `values`, in one transaction.
  void rewrite(const Values& values) {
    db_.exec("BEGIN IMMEDIATE");
    eraseAll_->run();
    for (const auto& [key, value] : values) put(key, value);
    db_.exec("COMMIT");
  }
  // The keys of one player action in one transaction; `values` holds what they are now.
  void writeTogether(bool cleared, const std::set<std::string, std::less<>>& keys,
                     const Values& values) {
    db_.exec("BEGIN IMMEDIATE");
    if (cleared) eraseAll_->run();
    for (const std::string& key : keys) {
      const auto it = values.find(key);
      if (it == values.end())
        erase(key);
      else
        put(key, it->second);
    }
    db_.exec("COMMIT");
  }
  void afterFailure() {
    put_->reset();
    erase_->reset();
    db_.rollbackIfOpen();
  }

  bool behind = false;  // a write failed, so the file lacks some of what is in memory

 private:
  sqlite::Database db_;  // first: the statements must be finalized before it closes
  std::optional<sqlite::Statement> put_, erase_, eraseAll_;
};

Settings::Settings(DebugLog& log) : log_(log), actions_(*this) {}

Settings::~Settings() {
  if (!unsaved_) return;
  try {
    saveNow([](Disk&) {});
  } catch (...) {
    // Nothing left to tell the player; the log has said it.
  }
}

std::unique_ptr<Settings> Settings::inMemory(DebugLog& log) {
  return std::unique_ptr<Settings>(new Settings(log));
}

std::unique_ptr<Settings> Settings::open(const fs::path& dataDir, DebugLog& log,
                                         std::chrono::milliseconds lockWait) {
  std::unique_ptr<Settings> settings(new Settings(log));
  settings->dataDir_ = dataDir;
  // The game runs fine without saved settings, so an unusable directory is worth one line in the
  // log and a notice, and a later write tries again.
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    settings->cannotSave(ec.message());
    return settings;
  }
  if (!fs::is_directory(dataDir, ec)) {
    settings->cannotSave(std::make_error_code(std::errc::not_a_directory).message());
    return settings;
  }
  const int lockError = settings->lock_.acquire(dataDir, lockWait);
  if (lockError == EWOULDBLOCK)
    throw SettingsLockedError("the data directory " + dataDir.string() +
                              " is in use by another Vondra instance");
  if (lockError != 0) {
    settings->cannotSave("cannot lock it: " + std::string(std::strerror(lockError)));
    return settings;
  }
  settings->attach(true);
  return settings;
}

bool Settings::attach(bool loading) {
  const fs::path file = dataDir_ / "settings.db";
  if (!loading) {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (!lock_.held()) {
      const int lockError = lock_.acquire(dataDir_, std::chrono::milliseconds(0));
      if (lockError != 0) {
        cannotSave(lockError == EWOULDBLOCK
                       ? std::string("another Vondra instance holds it")
                       : "cannot lock it: " + std::string(std::strerror(lockError)));
        return false;
      }
    }
  }
  for (bool movedAside = false;;) {
    Values found;
    try {
      disk_ = std::make_unique<Disk>(file, found, log_);
    } catch (const NewerVersion& e) {
      if (loading) values_ = std::move(found);
      neverSave(file, e.version);
      return false;
    } catch (const sqlite::Error& e) {
      if (e.damagedFile() && !movedAside) {
        if (std::string failed = moveAside(file, e.what(), log_); failed.empty()) {
          movedAside = true;
          setNotice(kNoticeProgressReset, true);
          continue;
        } else {
          // Nothing in it can be trusted, so nothing is read; a later write moves it aside.
          log_.write("settings: " + file.string() + " is damaged (" + oneLine(e.what()) +
                     "); started with fresh settings");
          setNotice(kNoticeProgressReset, true);
          cannotSave(failed);
          return false;
        }
      }
      if (loading) readWhatIsThere(file);
      cannotSave(file.filename().string() + ": " + e.what());
      return false;
    }
    if (loading) {
      values_ = std::move(found);
    } else {
      try {
        disk_->rewrite(values_);  // memory holds the truth
      } catch (const sqlite::Error& e) {
        disk_->afterFailure();
        disk_.reset();
        cannotSave(file.filename().string() + ": " + e.what());
        return false;
      }
      log_.write("settings: saving to " + file.string() + " works again");
    }
    file_ = file;
    syncDirectory(dataDir_);
    retry_ = false;
    unsaved_ = false;
    failureLogged_ = false;
    setNotice(kNoticeCannotSave, false);
    return true;
  }
}

// At start, with the file refused for writing: what it holds is the player's progress all the
// same.
void Settings::readWhatIsThere(const fs::path& file) {
  Values found;
  try {
    const std::int64_t version = readOnly(file, found, log_);
    values_ = std::move(found);
    if (version > kVersion) neverSave(file, version);
  } catch (const sqlite::Error& e) {
    if (!e.damagedFile()) return;  // nothing there to read
    log_.write("settings: " + file.string() + " is damaged (" + oneLine(e.what()) +
               "); started with fresh settings");
    setNotice(kNoticeProgressReset, true);
  }
}

void Settings::cannotSave(const std::string& why) {
  if (dataDir_.empty() || newerVersion_) return;
  retry_ = true;
  setNotice(kNoticeCannotSave, true);
  if (failureLogged_) return;
  failureLogged_ = true;
  log_.write("settings: cannot save in the data directory " + dataDir_.string() + ": " +
             oneLine(why) + "; settings are kept in memory and saved once writing works again");
}

void Settings::neverSave(const fs::path& file, std::int64_t version) {
  disk_.reset();
  retry_ = false;
  newerVersion_ = true;
  setNotice(kNoticeCannotSave, false);
  setNotice(kNoticeNewerVersion, true);
  log_.write("settings: " + file.string() +
             " was saved by a newer version of Vondra (store version " + std::to_string(version) +
             "); this version leaves it as it is and cannot save there: settings are kept in "
             "memory only");
}

void Settings::setNotice(std::string_view notice, bool shown) {
  const auto it = std::find(notices_.begin(), notices_.end(), notice);
  if (shown == (it != notices_.end())) return;
  if (shown)
    notices_.emplace_back(notice);
  else
    notices_.erase(it);
  ++noticeSerial_;
}

int Settings::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const auto* number = std::get_if<std::int32_t>(&it->second);
  return number ? *number : defaultValue;
}

std::string Settings::getString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* text = std::get_if<std::string>(&it->second);
  return text ? *text : std::string(defaultValue);
}

void Settings::setInt(std::string_view key, int value) {
  put(key, std::int32_t{value});
}

void Settings::setString(std::string_view key, std::string_view value) {
  put(key, std::string(value));
}

bool Settings::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Settings::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed(key, [key](Disk& disk) { disk.erase(key); });
}

void Settings::deleteAll() {
  values_.clear();
  if (batchDepth_ > 0) {
    batchCleared_ = true;
    batchKeys_.clear();
    return;
  }
  save("every key", [](Disk& disk) { disk.eraseAll(); });
}

void Settings::writeTogether(const std::function<void()>& writes) {
  struct Depth {
    Settings& settings;
    ~Depth() {
      if (--settings.batchDepth_ > 0) return;
      if (!settings.batchCleared_ && settings.batchKeys_.empty()) return;
      std::string keys = settings.batchCleared_ ? "every key" : "";
      for (const std::string& key : settings.batchKeys_) keys += (keys.empty() ? "" : ", ") + key;
      settings.save(std::move(keys), [&s = settings](Disk& disk) {
        disk.writeTogether(s.batchCleared_, s.batchKeys_, s.values_);
      });
      settings.batchCleared_ = false;
      settings.batchKeys_.clear();
    }
  } depth{*this};
  ++batchDepth_;
  writes();
}

std::vector<std::pair<std::string, std::string>> Settings::dump() const {
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    const auto* number = std::get_if<std::int32_t>(&value);
    entries.emplace_back(key, number ? std::to_string(*number) : std::get<std::string>(value));
  }
  return entries;
}

void Settings::put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::move(value)).first;
  } else {
    // Game code may store the same value every frame; each real write costs an fsync.
    if (it->second == value) return;
    it->second = std::move(value);
  }
  changed(it->first, [it](Disk& disk) { disk.put(it->first, it->second); });
}

// Inside writeTogether the key waits for the others; the values then say what to write.
void Settings::changed(std::string_view key, const std::function<void(Disk&)>& change) {
  if (batchDepth_ > 0) {
    batchKeys_.emplace(key);
    return;
  }
  save(std::string(key), change);
}

void Settings::save(std::string keys, const std::function<void(Disk&)>& change) {
  saveNow(change);
  actions_.committed(keys);
  if (commitListener_) commitListener_(keys);
}

void Settings::splitAction(const std::string& who) {
  std::string commits;
  const std::vector<std::string>& all = actions_.commits();
  for (const std::string& keys : all) commits += (commits.empty() ? "" : "; ") + keys;
  lastSplitAction_ = "settings: " + who + " saved one action in " + std::to_string(all.size()) +
                     " commits (" + commits + "); a crash between them would keep only part of it";
  ++splitActions_;
  log_.write(lastSplitAction_);
}

void Settings::saveNow(const std::function<void(Disk&)>& change) {
  if (!disk_) {
    if (!retry_) return;
    unsaved_ = true;
    attach(false);  // writes everything in memory when it works
    return;
  }
  try {
    if (disk_->behind) {
      // Memory holds the truth; catch the file up with everything missed, not just this write.
      disk_->rewrite(values_);
      disk_->behind = false;
      unsaved_ = false;
      setNotice(kNoticeCannotSave, false);
      log_.write("settings: saving to " + file_.string() + " works again");
    } else {
      change(*disk_);
    }
  } catch (const sqlite::Error& e) {
    disk_->afterFailure();
    // One line for a run of failures: a full disk would otherwise fill the log on every write.
    if (!disk_->behind)
      log_.write("settings: cannot save to " + file_.string() + " (" + oneLine(e.what()) +
                 "); changes are kept in memory and saved once writing works again");
    disk_->behind = true;
    unsaved_ = true;
    setNotice(kNoticeCannotSave, true);
  }
}

fs::path defaultDataDir() {
  // Relative XDG paths are invalid by the XDG rules and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "vondra";
  fs::path home;
  if (const char* env = std::getenv("HOME"); env && *env)
    home = env;
  else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
    home = user->pw_dir;
  return home / ".local" / "share" / "vondra";
}

}  // namespace vondra::platform
