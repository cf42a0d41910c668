/*
 * Turns a window size into one line of text and back, and keeps that line in a file. Reading and
 * writing share the text format, so a size within the bounds comes back unchanged. Failures come
 * back as an empty optional or false, with the reason in the caller's string if one was given.
 */
#include "app/window/window_size_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vondra::app {

namespace {

// Both ends count as inside: 320x180 passes, 319x180 does not.
bool inBounds(const WindowSize& size) {
  return size.width >= kMinWindowSize.width && size.width <= kMaxWindowSize.width &&
         size.height >= kMinWindowSize.height && size.height <= kMaxWindowSize.height;
}

}  // namespace

std::optional<WindowSize> parseWindowSize(const std::string& text) {
  std::istringstream in(text);
  WindowSize size;
  if (!(in >> size.width >> size.height)) return std::nullopt;
  std::string rest;
  // Extraction skips whitespace, so the newline formatWindowSize adds passes, while "1280 720 px"
  // is refused.
  if (in >> rest) return std::nullopt;
  if (!inBounds(size)) return std::nullopt;
  return size;
}

std::string formatWindowSize(const WindowSize& size) {
  return std::to_string(size.width) + " " + std::to_string(size.height) + "\n";
}

std::optional<WindowSize> readWindowSize(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file);
  if (!in) return std::nullopt;  // a first run: no size yet
  std::ostringstream text;
  text << in.rdbuf();
  const auto size = parseWindowSize(text.str());
  if (!size && error != nullptr)
    *error = file.string() + " does not hold a window size (\"width height\", " +
             std::to_string(kMinWindowSize.width) + "x" + std::to_string(kMinWindowSize.height) +
             " or more)";
  return size;
}

bool writeWindowSize(const std::filesystem::path& file, const WindowSize& size,
                     std::string* error) {
  std::error_code ec;
  // A failure here is not checked; it surfaces when the temporary file cannot be opened.
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written aside and moved over, so a crash mid-write never leaves half a size behind.
  std::filesystem::path temporary = file;
  // Appends to the name, window.txt becoming window.txt.new, so the rename stays within one
  // directory.
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << formatWindowSize(size);
    // Closing flushes the buffer, so a late write error shows in the check below.
    out.close();
    if (!out) {
      if (error != nullptr)
        *error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    if (error != nullptr) *error = "cannot replace " + file.string() + ": " + ec.message();
    // Reuses ec, so the message above has to be built first.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace vondra::app
