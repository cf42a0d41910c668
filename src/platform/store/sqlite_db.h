#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin owner of SQLite handles for the settings store. Errors come out as exceptions so the
// store can sort them (damaged file, or disk trouble) in one place; they never reach game code.
namespace vondra::platform::sqlite {

class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }  // primary SQLite result code
  bool damagedFile() const;           // the file itself is bad, not the disk or the directory

 private:
  int code_;
};

class Database {
 public:
  // Opens `file` read-write, creating it if missing. Throws when it cannot be opened for writing.
  explicit Database(const std::filesystem::path& file);
  // A database file's bytes, opened read-only in memory; no file is touched.
  struct Image {
    std::string_view bytes;
  };
  explicit Database(Image image);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  void exec(const char* sql);
  // On by default; off, closing leaves the write-ahead log alone instead of folding it into the
  // database file.
  void checkpointOnClose(bool on);
  void rollbackIfOpen();  // after a failed write, so the next one starts clean
  sqlite3* handle() const { return db_; }
  Error error(int rc) const;  // `rc` with the connection's message

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(Database& db, const char* sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t value);
  bool step();  // true while a row is ready
  void run();   // steps to the end, then resets for the next use
  void reset();

  int columnType(int column) const;  // SQLITE_INTEGER, SQLITE_TEXT, ...
  std::int64_t columnInt(int column) const;
  std::string columnText(int column) const;

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace vondra::platform::sqlite
