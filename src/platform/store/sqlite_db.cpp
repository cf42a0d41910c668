#include "platform/store/sqlite_db.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace vondra::platform::sqlite {

namespace {

using OpenCall = int (*)(const char*, int, int);
OpenCall systemOpen = nullptr;

// The first open that failed in the running call. SQLite tries a refused open again read-only
// and reports the errno of that retry: "No such file or directory" for a log an immutable
// directory refused to create (EPERM). The first refusal is the cause.
struct OpenFailure {
  int error = 0;
  std::string file;
};
thread_local OpenFailure firstOpenFailure;

int watchedOpen(const char* file, int flags, int mode) {
  const int fd = systemOpen(file, flags, mode);
  if (fd < 0 && firstOpenFailure.error == 0) {
    const int error = errno;
    firstOpenFailure.error = error;
    firstOpenFailure.file = file;
    errno = error;  // SQLite reads it next
  }
  return fd;
}

// Puts watchedOpen between SQLite's unix files and the system, once, before the first database
// opens (SQLite lets a program replace its system calls only while no other thread uses it).
void watchOpens() {
  static const bool watching = [] {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (vfs == nullptr || vfs->iVersion < 3 || vfs->xGetSystemCall == nullptr) return false;
    systemOpen = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
    if (systemOpen == nullptr) return false;
    return vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&watchedOpen)) ==
           SQLITE_OK;
  }();
  (void)watching;  // without it, messages name SQLite's own errno, as before
}

// A call into SQLite begins: failures of earlier calls are not its cause.
void beginCall() {
  firstOpenFailure.error = 0;
}

// SQLite's own words plus the OS reason when there is one ("unable to open database file" alone
// does not tell the player what is wrong).
std::string describe(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // SQLite only records the OS error for these; for other codes it may be a stale one.
  const int primary = rc & 0xff;
  if (primary == SQLITE_CANTOPEN && firstOpenFailure.error != 0) {
    return text + " (" + std::filesystem::path(firstOpenFailure.file).filename().string() + ": " +
           std::strerror(firstOpenFailure.error) + ")";
  }
  const bool osError = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR;
  const int sysErr = db && osError ? sqlite3_system_errno(db) : 0;
  if (sysErr != 0) text += std::string(" (") + std::strerror(sysErr) + ")";
  return text;
}

}  // namespace

bool Error::damagedFile() const {
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

Database::Database(const std::filesystem::path& file) {
  watchOpens();
  beginCall();
  const int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    Error failure(rc & 0xff, describe(db_, rc));
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw failure;
  }
  // SQLite quietly falls back to read-only when the file is not writable; that store would fail
  // every write later, so refuse it now.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw Error(SQLITE_READONLY, "the database file is read-only");
  }
}

Database::Database(Image image) {
  int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK && !image.bytes.empty()) {
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.bytes.size()));
    if (copy == nullptr) {
      rc = SQLITE_NOMEM;
    } else {
      std::memcpy(copy, image.bytes.data(), image.bytes.size());
      // SQLite owns the copy from here on, even when this fails.
      rc = sqlite3_deserialize(db_, "main", copy, static_cast<sqlite3_int64>(image.bytes.size()),
                               static_cast<sqlite3_int64>(image.bytes.size()),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    }
  }
  if (rc != SQLITE_OK) {
    Error failure(rc & 0xff, describe(db_, rc));
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw failure;
  }
}

Database::~Database() {
  sqlite3_close_v2(db_);
}

void Database::exec(const char* sql) {
  beginCall();
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw error(rc);
}

void Database::checkpointOnClose(bool on) {
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

void Database::rollbackIfOpen() {
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Error Database::error(int rc) const {
  return Error(rc & 0xff, describe(db_, rc));
}

Statement::Statement(Database& db, const char* sql) : db_(db) {
  beginCall();
  const int rc =
      sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (rc != SQLITE_OK) throw db.error(rc);
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::string_view text) {
  const int rc =
      sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) throw db_.error(rc);
  return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) throw db_.error(rc);
  return *this;
}

bool Statement::step() {
  beginCall();
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Error failure = db_.error(rc);  // before the reset, which may change the message
  sqlite3_reset(stmt_);
  throw failure;
}

void Statement::run() {
  while (step()) {
  }
  reset();
}

void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int Statement::columnType(int column) const {
  return sqlite3_column_type(stmt_, column);
}

std::int64_t Statement::columnInt(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

std::string Statement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);  // after _text, so it counts UTF-8 bytes
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace vondra::platform::sqlite
