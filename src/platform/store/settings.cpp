#include "platform/store/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/store/sqlite_db.h"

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

}  // namespace

class Settings::Disk {
 public:
  // Opens and checks `file` and loads its entries into `values`. Throws sqlite::Error;
  // damagedFile() on it means the file itself is bad and should be moved aside.
  Disk(const fs::path& file, Values& values, DebugLog& log) : db_(file) {
    // Until the file proves sound, closing must not fold its log into it: a damaged file is
    // kept aside as it was found, together with its log.
    db_.checkpointOnClose(false);
    {
      sqlite::Statement check(db_, "PRAGMA quick_check(1)");
      if (check.step() && check.columnText(0) != "ok")
        throw damaged("quick_check: " + check.columnText(0));
    }
    const std::int64_t version = queryInt("PRAGMA user_version");
    if (version == 0 && queryInt("SELECT count(*) FROM sqlite_schema") != 0)
      throw damaged("it holds some other program's tables");
    if (version != 0 && version != 1) throw damaged("unknown version " + std::to_string(version));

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
          "PRAGMA user_version = 1;"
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
    load(file, values, log);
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
  void afterFailure() {
    put_->reset();
    erase_->reset();
    db_.rollbackIfOpen();
  }

  bool behind = false;  // a write failed, so the file lacks some of what is in memory

 private:
  std::int64_t queryInt(const char* sql) {
    sqlite::Statement query(db_, sql);
    return query.step() ? query.columnInt(0) : 0;
  }

  void load(const fs::path& file, Values& values, DebugLog& log) {
    sqlite::Statement all(db_, "SELECT key, value FROM settings");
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

  sqlite::Database db_;  // first: the statements must be finalized before it closes
  std::optional<sqlite::Statement> put_, erase_, eraseAll_;
};

Settings::Settings(DebugLog& log) : log_(log) {}
Settings::~Settings() = default;

std::unique_ptr<Settings> Settings::inMemory(DebugLog& log) {
  return std::unique_ptr<Settings>(new Settings(log));
}

std::unique_ptr<Settings> Settings::open(const fs::path& dataDir, DebugLog& log,
                                         std::chrono::milliseconds lockWait) {
  std::unique_ptr<Settings> settings(new Settings(log));
  // The game runs fine without saved settings, so an unusable directory is worth one line in the
  // log and nothing more.
  const auto memoryOnly = [&](const std::string& why) {
    log.write("settings: cannot use the data directory " + dataDir.string() + ": " + oneLine(why) +
              "; settings are kept in memory only");
    settings->lock_.release();
    return std::move(settings);
  };

  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return memoryOnly(ec.message());
  if (!fs::is_directory(dataDir, ec))
    return memoryOnly(std::make_error_code(std::errc::not_a_directory).message());

  const int lockError = settings->lock_.acquire(dataDir / "settings.lock", lockWait);
  if (lockError == EWOULDBLOCK)
    throw SettingsLockedError("the data directory " + dataDir.string() +
                              " is in use by another Vondra instance");
  if (lockError != 0) return memoryOnly("settings.lock: " + std::string(std::strerror(lockError)));

  const fs::path file = dataDir / "settings.db";
  for (bool movedAside = false;;) {
    Values values;
    try {
      settings->disk_ = std::make_unique<Disk>(file, values, log);
    } catch (const sqlite::Error& e) {
      if (!e.damagedFile() || movedAside)
        return memoryOnly("settings.db: " + std::string(e.what()));
      if (std::string failed = moveAside(file, e.what(), log); !failed.empty())
        return memoryOnly(failed);
      movedAside = true;
      continue;
    }
    settings->values_ = std::move(values);
    settings->file_ = file;
    syncDirectory(dataDir);
    return settings;
  }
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
  save([key](Disk& disk) { disk.erase(key); });
}

void Settings::deleteAll() {
  values_.clear();
  save([](Disk& disk) { disk.eraseAll(); });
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
  save([it](Disk& disk) { disk.put(it->first, it->second); });
}

void Settings::save(const std::function<void(Disk&)>& change) {
  if (!disk_) return;
  try {
    if (disk_->behind) {
      // Memory holds the truth; catch the file up with everything missed, not just this write.
      disk_->rewrite(values_);
      disk_->behind = false;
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
