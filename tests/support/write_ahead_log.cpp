/*
 * Edits an SQLite write-ahead log in memory and builds a store that still has one. The constructor
 * reads the whole file into a byte string, the setters overwrite header fields in place, and
 * save() recomputes the checksums and replaces the file. Until save() runs, edits exist only in
 * memory and the stored checksums do not match them.
 */
#include "support/write_ahead_log.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace vondra::test {

namespace fs = std::filesystem;

namespace {

// With 4096-byte pages a frame takes 24 + 4096 = 4120 bytes, so frame 2 starts at 32 + 2 * 4120 =
// 8272.
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::uint32_t get32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  // Big-endian: bytes 00 00 10 00 give 4096. The cast stops a byte of 0x80 or more from being
  // sign-extended over the others.
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

void put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 4; i-- > 0; v >>= 8) b[at + i] = static_cast<char>(v & 0xff);
}

}  // namespace

WriteAheadLog::WriteAheadLog(const fs::path& file) : file_(file) {
  std::ifstream in(file, std::ios::binary);
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t WriteAheadLog::pageSize() const {
  // 0 stands for a log too short to hold a header; frames() then reports none.
  return bytes_.size() >= kLogHeader ? get32(bytes_, 8) : 0;
}

std::size_t WriteAheadLog::at(std::size_t frame) const {
  return kLogHeader + frame * (kFrameHeader + pageSize());
}

std::size_t WriteAheadLog::frames() const {
  if (bytes_.size() < kLogHeader || pageSize() == 0) return 0;
  // The division drops an incomplete frame at the end of the file.
  return (bytes_.size() - kLogHeader) / (kFrameHeader + pageSize());
}

std::size_t WriteAheadLog::lastCommit() const {
  std::size_t last = 0;
  // A commit frame carries a nonzero database size in its second word; other frames hold 0 there.
  // The result is also 0 when no frame commits.
  for (std::size_t i = 0; i < frames(); ++i)
    if (get32(bytes_, at(i) + 4) != 0) last = i;
  return last;
}

void WriteAheadLog::setPage(std::size_t frame, std::uint32_t page) {
  // The page number is the first word of the frame header; `frame` must be below frames().
  put32(bytes_, at(frame), page);
}

void WriteAheadLog::setSizeAfterCommit(std::size_t frame, std::uint32_t pages) {
  put32(bytes_, at(frame) + 4, pages);
}

void WriteAheadLog::save() {
  // Pairs of 32-bit words in the byte order the magic number names, summed on from the header.
  const bool bigEndianWords = get32(bytes_, 0) == 0x377f0683;
  const auto word = [&](std::size_t i) {
    if (bigEndianWords) return get32(bytes_, i);
    std::uint32_t v = 0;
    for (std::size_t k = 4; k-- > 0;) v = v << 8 | static_cast<unsigned char>(bytes_[i + k]);
    return v;
  };
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;
  const auto add = [&](std::size_t from, std::size_t length) {
    // Each pair feeds both sums, and s1 uses the s0 just updated. From zero, words 1, 2 give s0 =
    // 1, s1 = 3; then 3, 4 give s0 = 7, s1 = 14. Overflow wraps modulo 2^32, as the checksum
    // requires.
    for (std::size_t i = from; i < from + length; i += 8) {
      s0 += word(i) + s1;
      s1 += word(i + 4) + s0;
    }
  };
  // The header's own checksum fills bytes 24 to 31, so only the 24 bytes before it are summed.
  add(0, 24);
  put32(bytes_, 24, s0);
  put32(bytes_, 28, s1);
  for (std::size_t i = 0; i < frames(); ++i) {
    // Only the page number and the commit size are summed from the frame header, then the page.
    // The sums carry on from frame to frame, so changing one frame alters the checksum of every
    // later one.
    add(at(i), 8);
    add(at(i) + kFrameHeader, pageSize());
    put32(bytes_, at(i) + 16, s0);
    put32(bytes_, at(i) + 20, s1);
  }
  std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes_;
}

fs::path crashedStore(const fs::path& dir) {
  const fs::path running = dir / "running";
  fs::create_directories(running);
  sqlite3* db = nullptr;
  sqlite3_open((running / "settings.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL;"
               "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
               "PRAGMA user_version = 1;"
               "INSERT INTO settings VALUES('Score', 4321);"
               "INSERT INTO settings VALUES('Vehicle1', 'Unlocked');",
               nullptr, nullptr, nullptr);
  fs::create_directories(dir);
  // Copied before the close, because closing the last connection moves the log into the database
  // and deletes it.
  for (const char* name : {"settings.db", "settings.db-wal"})
    fs::copy_file(running / name, dir / name, fs::copy_options::overwrite_existing);
  sqlite3_close(db);
  fs::remove_all(running);
  return dir / "settings.db";
}

}  // namespace vondra::test
