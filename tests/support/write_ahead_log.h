#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vondra::test {

// The bytes of a store's write-ahead log (file-wal), to forge frames a damaged disk or a
// hostile hand could leave: change what a frame claims, then write the chain of checksums
// afresh, as SQLite writes it, so the log passes as sound.
class WriteAheadLog {
 public:
  explicit WriteAheadLog(const std::filesystem::path& file);

  std::size_t frames() const;
  std::size_t lastCommit() const;  // the frame that commits the last transaction
  void setPage(std::size_t frame, std::uint32_t page);
  void setSizeAfterCommit(std::size_t frame, std::uint32_t pages);
  // Writes the checksums afresh and the log back to its file.
  void save();
  std::size_t size() const { return bytes_.size(); }

 private:
  std::size_t at(std::size_t frame) const;
  std::uint32_t pageSize() const;

  std::filesystem::path file_;
  std::string bytes_;
};

// A store as a crash leaves it in `dir`: settings.db and its log with three commits (the
// table, then "Score" 4321, then "Vehicle1" "Unlocked"), copied while its writer still had them
// open. Gives the path of settings.db.
std::filesystem::path crashedStore(const std::filesystem::path& dir);

}  // namespace vondra::test
