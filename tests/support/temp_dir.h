#pragma once

#include <filesystem>

namespace vondra::test {

// A fresh directory of the test's own, removed with everything in it at the end. Each test
// gets its own, since ctest runs tests in parallel processes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vondra::test
