#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/scripted_ads_sdk.h"
#include "platform/ads/simulated_ads_sdk.h"
#include "platform/core/debug_log.h"
#include "platform/core/engine.h"

namespace vondra::platform {
class LocalAnalytics;
class Settings;
}  // namespace vondra::platform

namespace vondra::app {

struct SessionConfig {
  std::filesystem::path dataDir;          // settings.db and analytics.log live here
  std::filesystem::path streamingAssets;  // empty: defaultStreamingAssets()
  int fps = 60;                           // every frame is 1/fps seconds long
  std::ostream* logEcho = nullptr;        // when set, every log line is written here at once
  // When set, what the player is told about saved progress (reset, cannot save) is written here
  // as it appears, for a run without a window that does not echo the log.
  std::ostream* noticeEcho = nullptr;
  // The game itself (not a test): a crash leaves a report in dataDir with the scene and the last
  // log lines, and the next start tells the player of it among the notices.
  bool crashReports = false;
  platform::SimulatedAdsSdk::Options simulatedAds;  // the ads SDK the game gets by default
};

// The ad unit a tier (0 high, 1 medium, 2 normal) of a format requests; "" when there is none.
using AdUnitResolver = std::function<std::string(platform::ScriptedAdsSdk::Format, int tier)>;

// One run of the game without a window: the log, the engine, the settings store, the local
// analytics, the asset folders and the ads SDK, wired the way the game expects them. The runner and
// the tests drive it frame by frame.
class GameSession {
 public:
  // The game's own build list. Throws platform::SettingsLockedError when another game holds the
  // data directory.
  explicit GameSession(SessionConfig config);
  GameSession(SessionConfig config, std::vector<platform::SceneEntry> buildList);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;
  ~GameSession();

  platform::DebugLog& log() { return log_; }
  platform::Engine& engine() { return *engine_; }
  platform::Settings& settings() { return *settings_; }
  platform::LocalAnalytics& analytics() { return *analytics_; }
  int fps() const { return config_.fps; }

  // The ads SDK the game runs on: the simulated one, or the scripted one once asked for.
  platform::AdsSdk& ads() { return *ads_; }
  platform::SimulatedAdsSdk* simulatedAds() { return simulatedAds_.get(); }
  platform::ScriptedAdsSdk* scriptedAds() { return scriptedAds_.get(); }
  // Puts the game on the scripted ads SDK. Only before launch(): the ad manager keeps the SDK
  // it starts with. Null (and why in `error`) afterwards.
  platform::ScriptedAdsSdk* useScriptedAds(std::string* error);
  // Which unit a tier requests; by default the game's registered ad manager answers.
  std::string adUnitFor(platform::ScriptedAdsSdk::Format format, int tier) const;
  void setAdUnitResolver(AdUnitResolver resolver) { adUnitResolver_ = std::move(resolver); }
  float frameSeconds() const { return 1.0f / static_cast<float>(config_.fps); }

  // A scene by name or build index; -1 (and why in `error`) when the build list has none.
  int findScene(std::string_view nameOrIndex, std::string* error) const;
  // Loads the first scene at once. False (and why) for a scene not in the build list.
  bool launch(std::string_view nameOrIndex, std::string* error);
  bool launched() const { return launched_; }

  // Real time: each frame waits until its 1/fps slot is over, as a window would.
  void setRealTime(bool realTime);
  // Asked before every frame; true stops the run (a signal, for the runner).
  void setStopCheck(std::function<bool()> stopCheck) { stopCheck_ = std::move(stopCheck); }
  bool stopRequested() const { return stopCheck_ && stopCheck_(); }
  // Called after every frame(), so a window can show what a script advances to.
  void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

  // One frame of 1/fps seconds.
  void frame();
  // One engine frame of `seconds`, with the ads SDK's game clock (when it runs on one) moved on
  // first: what a windowed frame and frame() both run.
  void step(float seconds);
  // Up to `count` frames; false when the stop check ended them early.
  bool runFrames(std::int64_t count);
  // The game asked to quit (the device's quit).
  bool quitRequested();

 private:
  SessionConfig config_;
  platform::DebugLog log_;
  std::unique_ptr<platform::Settings> settings_;
  std::shared_ptr<platform::LocalAnalytics> analytics_;
  std::unique_ptr<platform::Engine> engine_;
  std::shared_ptr<platform::AdsSdk> ads_;
  std::shared_ptr<platform::SimulatedAdsSdk> simulatedAds_;
  std::shared_ptr<platform::ScriptedAdsSdk> scriptedAds_;
  AdUnitResolver adUnitResolver_;
  bool launched_ = false;
  bool realTime_ = false;
  std::chrono::steady_clock::time_point nextFrameDue_{};
  std::function<bool()> stopCheck_;
  std::function<void()> frameHook_;
  std::vector<std::string> noticesEchoed_;
  std::uint64_t noticeSerialEchoed_ = 0;

  void echoNewNotices();
};

}  // namespace vondra::app
