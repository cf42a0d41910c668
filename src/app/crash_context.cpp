/*
 * Gathers what a crash report needs while the game still runs normally, in fixed buffers and
 * atomics that a signal handler can read without allocating. A successful arm() opens the context
 * to the handler and learns the home directory that noteLogLine() replaces; lines noted before the
 * first one are kept as they came. A change of scene also refreshes the UTC offset.
 */
#include "app/crash_context.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vondra::app {

namespace {

bool continuesAName(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// The home directory, without a trailing slash; empty when there is no usable one.
std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return {};
  std::string path = home;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // A home of "/" would match every slash in a log line, so it counts as none.
  return path == "/" ? std::string() : path;
}

}  // namespace

CrashContext& crashContext() {
  static CrashContext context;
  return context;
}

bool CrashContext::arm(const std::filesystem::path& dataDir) {
  // Cleared while the path changes, and left so if the new one is too long; the store at the end
  // publishes the finished text.
  armed_.store(false, std::memory_order_release);
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(dataDir, ec);
  if (ec) absolute = dataDir;
  std::string text = absolute.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  // Room for "/crash-YYYYMMDD-HHMMSS-NN.txt" after it.
  if (text.empty() || text.size() + 40 >= sizeof(directory_)) return false;
  std::memcpy(directory_, text.c_str(), text.size() + 1);
  home_ = homeDirectory();
  refreshUtcOffset();
  armed_.store(true, std::memory_order_release);
  return true;
}

void CrashContext::disarm() {
  armed_.store(false, std::memory_order_release);
}

void CrashContext::noteScene(std::string_view name) {
  if (name == lastScene_) return;
  lastScene_ = name;
  // The name goes into the buffer not on show, 0 and 1 taking turns, so a crash during the copy
  // still finds the previous scene whole.
  const int next = 1 - shownScene_.load(std::memory_order_relaxed);
  SceneName& scene = scenes_[next];
  scene.length = std::min(name.size(), kSceneBytes);
  std::memcpy(scene.text, name.data(), scene.length);
  shownScene_.store(next, std::memory_order_release);
  // Summer time may have begun since the game started.
  refreshUtcOffset();
}

void CrashContext::addScene(FixedText& out) const {
  const SceneName& scene = scenes_[shownScene_.load(std::memory_order_acquire)];
  out.add(std::string_view(scene.text, std::min(scene.length, kSceneBytes)));
}

void CrashContext::noteLogLine(std::string_view line) {
  if (home_.empty() || line.find(home_) == std::string_view::npos) {
    log_.push(line);
    return;
  }
  std::string scrubbed;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t found = line.find(home_, at);
    const std::size_t end = found == std::string_view::npos ? line.size() : found;
    scrubbed.append(line.substr(at, end - at));
    if (found == std::string_view::npos) break;
    const std::size_t after = found + home_.size();
    // "/home/al" is not the home of "/home/alice".
    const bool whole = after == line.size() || !continuesAName(line[after]);
    // With home "/home/al", "/home/al/save" becomes "~/save" and "/home/alice" stays.
    scrubbed.append(whole ? std::string_view("~") : std::string_view(home_));
    at = after;
  }
  log_.push(scrubbed);
}

// Worked out ahead because localtime_r is not async-signal-safe; if it fails, the last offset
// stands.
void CrashContext::refreshUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) != nullptr) utcOffset_.store(local.tm_gmtoff);
}

}  // namespace vondra::app
