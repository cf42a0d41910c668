#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vondra::platform {

class Engine;

// Reads a local file the way a web request would fetch it: the bytes are read at once, but the
// download reports done only from the next frame on, so callers wait for it as for a real
// request. Takes "file:///absolute/path" (the rest taken literally, no %-decoding) or a plain
// path; any other location (http:, https:, file://host/...) fails with "unsupported location"
// and nothing goes over the network.
class FileDownload {
 public:
  static std::shared_ptr<FileDownload> start(const Engine& engine, std::string location);

  bool isDone() const;
  const std::string& error() const { return error_; }  // empty = ok
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  const std::string& location() const { return location_; }

 private:
  FileDownload(const Engine& engine, std::string location);
  void read();

  const Engine* engine_;
  std::string location_;
  std::int64_t startFrame_;
  std::string error_;
  std::vector<std::uint8_t> bytes_;
};

// The local path a location names, or nothing for an unsupported one.
std::optional<std::string> localPathOf(const std::string& location);

}  // namespace vondra::platform
