/*
 * Reads a local file in one go while acting like a request that takes a frame. start checks the
 * location, reads the file and keeps either the bytes or an error text; both are settled before it
 * returns, and only isDone waits for the frame count to move on. The engine must outlive the
 * download, which keeps a pointer to it.
 */
#include "platform/io/file_download.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/engine.h"

namespace vondra::platform {

namespace {
constexpr std::string_view kFilePrefix = "file://";

// A URL scheme ("http", "file", ...) before the first ':' of `location`, if it has one.
bool hasScheme(const std::string& location) {
  // "a/b:c" is a path, since a slash cannot stand in a scheme, while "a:b" counts as having one.
  const std::size_t colon = location.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(location[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(location[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// prefix must be in lower case, as only the text is lowered.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

std::optional<std::string> localPathOf(const std::string& location) {
  if (startsWithNoCase(location, kFilePrefix)) {
    // file:///abs/path: an empty host, then the absolute path. A host is another machine.
    if (location.size() <= kFilePrefix.size() || location[kFilePrefix.size()] != '/')
      return std::nullopt;
    return location.substr(kFilePrefix.size());
  }
  if (hasScheme(location) || location.empty()) return std::nullopt;
  return location;
}

FileDownload::FileDownload(const Engine& engine, std::string location)
    : engine_(&engine), location_(std::move(location)), startFrame_(engine.time().frameCount) {}

std::shared_ptr<FileDownload> FileDownload::start(const Engine& engine, std::string location) {
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<FileDownload> download(new FileDownload(engine, std::move(location)));
  download->read();
  return download;
}

bool FileDownload::isDone() const {
  return engine_->time().frameCount > startFrame_;
}

void FileDownload::read() {
  const std::optional<std::string> local = localPathOf(location_);
  if (!local) {
    error_ = "unsupported location";
    return;
  }
  const std::string& path = *local;
  // With an error_code these checks report failure as false instead of throwing.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error_ = "no such file: " + path;
    return;
  }
  if (std::filesystem::is_directory(path, ec)) {
    error_ = "not a file: " + path;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error_ = "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A read that broke off midway leaves no partial bytes behind.
  if (in.bad()) {
    bytes_.clear();
    error_ = "cannot read " + path;
  }
}

}  // namespace vondra::platform
