#include "platform/store/store_image.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace vondra::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::size_t kDatabaseHeader = 100;

std::string readAll(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The log's running checksum: pairs of 32-bit words in the byte order its magic number names.
struct Checksum {
  bool bigEndianWords;
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;

  // The two sums feed each other, so s0 must be updated before s1: from zero, the words 1 and 2
  // give s0 = 1 and s1 = 3. Sums carry over between calls.
  void add(const std::string& bytes, std::size_t at, std::size_t length) {
    for (std::size_t i = at; i + 8 <= at + length; i += 8) {
      s0 += word(bytes, i) + s1;
      s1 += word(bytes, i + 4) + s0;
    }
  }
  std::uint32_t word(const std::string& bytes, std::size_t at) const {
    return bigEndianWords ? bigEndian(bytes, at) : littleEndian(bytes, at);
  }
};

}  // namespace

std::string storeImage(const fs::path& file, std::string* damage) {
  std::string image = readAll(file);
  fs::path logFile = file;
  logFile += "-wal";
  const std::string log = readAll(logFile);
  if (damage != nullptr) damage->clear();

  const std::uint32_t magic = log.size() >= kLogHeader ? bigEndian(log, 0) : 0;
  const std::size_t pageSize = magic != 0 ? bigEndian(log, 8) : 0;
  const bool logUsable = (magic == 0x377f0682 || magic == 0x377f0683) && pageSize >= 512 &&
                         pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  if (logUsable) {
    Checksum sum{magic == 0x377f0683};
    sum.add(log, 0, 24);
    if (sum.s0 == bigEndian(log, 24) && sum.s1 == bigEndian(log, 28)) {
      // Frames count only up to the last commit whose chain of checksums holds. Each frame adds
      // at most one page to the database, so no sound log names a page or a size beyond the
      // file's pages plus its frames: a checksum that holds over such a claim is damage all the
      // same, and would have the image take gigabytes.
      const std::size_t frames = (log.size() - kLogHeader) / (kFrameHeader + pageSize);
      const std::uint64_t mostPages = (image.size() + pageSize - 1) / pageSize + frames;
      std::string pages = image;
      std::string committed = image;
      bool anyCommit = false;
      for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= log.size();
           at += kFrameHeader + pageSize) {
        if (bigEndian(log, at + 8) != bigEndian(log, 16) ||
            bigEndian(log, at + 12) != bigEndian(log, 20))
          break;  // left over from before the log was last restarted
        sum.add(log, at, 8);
        sum.add(log, at + kFrameHeader, pageSize);
        if (sum.s0 != bigEndian(log, at + 16) || sum.s1 != bigEndian(log, at + 20)) break;
        const std::uint32_t page = bigEndian(log, at);
        if (page == 0) break;
        const std::uint32_t sizeAfter = bigEndian(log, at + 4);
        if (page > mostPages || sizeAfter > mostPages) {
          if (damage != nullptr)
            *damage = "frame " + std::to_string((at - kLogHeader) / (kFrameHeader + pageSize) + 1) +
                      " of the write-ahead log claims " +
                      (page > mostPages ? "page " + std::to_string(page)
                                        : "a size of " + std::to_string(sizeAfter) + " pages") +
                      " where the files hold at most " + std::to_string(mostPages) +
                      "; read up to the commit before it";
          break;
        }
        const std::size_t offset = static_cast<std::size_t>(page - 1) * pageSize;
        if (pages.size() < offset + pageSize) pages.resize(offset + pageSize, '\0');
        pages.replace(offset, pageSize, log, at + kFrameHeader, pageSize);
        if (sizeAfter != 0) {
          pages.resize(static_cast<std::size_t>(sizeAfter) * pageSize, '\0');
          committed = pages;
          anyCommit = true;
        }
      }
      if (anyCommit) image = std::move(committed);
    }
  }
  // Read and write versions 1: a file without a log.
  if (image.size() >= kDatabaseHeader) image[18] = image[19] = 1;
  return image;
}

}  // namespace vondra::platform
