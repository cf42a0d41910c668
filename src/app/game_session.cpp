#include "app/game_session.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <thread>

#include "ads/ads_manager.h"
#include "app/asset_folder.h"
#include "app/crash_notice.h"
#include "app/crash_report.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/local_analytics.h"
#include "platform/device/device.h"
#include "platform/io/asset_folders.h"
#include "platform/physics/bullet/bullet_physics.h"
#include "platform/physics/physics.h"
#include "platform/store/settings.h"
#include "scenes/build_list.h"

namespace vondra::app {

namespace {

// A log file that cannot be opened costs only persistence: the empty path gives a service without
// a file, and the game still starts.
std::shared_ptr<platform::LocalAnalytics> openAnalytics(const std::filesystem::path& file,
                                                        platform::DebugLog& log) {
  try {
    return std::make_shared<platform::LocalAnalytics>(file);
  } catch (const std::exception& e) {
    log.write(std::string("analytics: ") + e.what() + "; events are kept in memory only");
    return std::make_shared<platform::LocalAnalytics>(std::filesystem::path());
  }
}

AdsManager::Format managerFormat(platform::AdFormat format) {
  switch (format) {
    case platform::AdFormat::Interstitial:
      return AdsManager::Format::Interstitial;
    case platform::AdFormat::Banner:
      return AdsManager::Format::Banner;
    case platform::AdFormat::MediumRectangle:
      return AdsManager::Format::MediumRectangle;
    case platform::AdFormat::Rewarded:
      return AdsManager::Format::Rewarded;
    case platform::AdFormat::RewardedInterstitial:
      return AdsManager::Format::RewardedInterstitial;
  }
  return AdsManager::Format::Interstitial;
}

// The units the game's registered ad manager requests.
std::string unitOfTheAdManager(platform::AdFormat format, int tier) {
  // Looked up on every call, because the manager may register itself long after the session was
  // built. Until then the unit is an empty string.
  const AdsManager* manager = AdsManager::Instance;
  return manager == nullptr ? std::string() : manager->unitFor(managerFormat(format), tier);
}

}  // namespace

GameSession::GameSession(SessionConfig config)
    : GameSession(std::move(config), scenes::buildList()) {}

GameSession::GameSession(SessionConfig config, std::vector<platform::SceneEntry> buildList)
    : config_(std::move(config)), adUnitResolver_(unitOfTheAdManager) {
  if (config_.fps <= 0) config_.fps = 60;
  if (config_.streamingAssets.empty()) config_.streamingAssets = defaultStreamingAssets();
  if (config_.logEcho != nullptr || config_.crashReports) {
    std::ostream* echo = config_.logEcho;
    const bool crashReports = config_.crashReports;
    log_.setEcho([echo, crashReports](const std::string& line) {
      if (crashReports) noteCrashLogLine(line);
      if (echo != nullptr) *echo << line << std::endl;
    });
  }
  settings_ = platform::Settings::open(config_.dataDir, log_);
  if (config_.crashReports) {
    // Only once the data directory is this game's: a second game stops at the lock above.
    if (const auto report = takeUntoldCrashReport(config_.dataDir, log_)) {
      const std::string notice = crashNotice(*report);
      log_.write(notice);  // for a run whose log stands in for the notices
      settings_->addNotice(notice);
    }
    armCrashReport(config_.dataDir);
  }
  echoNewNotices();
  analytics_ = openAnalytics(config_.dataDir / "analytics.log", log_);

  engine_ = std::make_unique<platform::Engine>(log_);
  engine_->setSettings(settings_.get());
  engine_->provide<platform::AnalyticsService>(analytics_);
  auto folders = std::make_shared<platform::AssetFolders>();
  folders->streamingAssets = config_.streamingAssets;
  folders->persistentData = config_.dataDir;
  engine_->provide(std::move(folders));
  simulatedAds_ = std::make_shared<platform::SimulatedAdsSdk>(config_.simulatedAds);
  ads_ = simulatedAds_;
  engine_->provide<platform::AdsSdk>(ads_);
  engine_->setBuildList(std::move(buildList));
  // The cars, the zones and every solid thing run on Bullet, in the window and headless alike.
  platform::Physics::install(*engine_, std::make_unique<platform::bullet::BulletPhysics>(*engine_));
  // Long frames (a low --fps) must still be whole frames, not cut short.
  engine_->maximumDeltaTime = std::max(engine_->maximumDeltaTime, frameSeconds());
}

GameSession::~GameSession() {
  // No ad event may reach the game while its objects go away.
  if (simulatedAds_) simulatedAds_->shutdown();
  if (scriptedAds_) scriptedAds_->shutdown();
  // The scene's last hooks may still write settings, record events or log.
  engine_.reset();
  analytics_.reset();
  settings_.reset();
  log_.setEcho(nullptr);
  if (config_.crashReports) disarmCrashReport();
}

int GameSession::findScene(std::string_view nameOrIndex, std::string* error) const {
  const auto& scenes = engine_->buildList();
  int index = -1;
  const auto [end, ec] =
      std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index);
  // Only text that is a number from end to end counts as an index. "3" is scene 3, while "3rd" or
  // a number too large for int is looked up as a name.
  const bool isNumber =
      !nameOrIndex.empty() && ec == std::errc() && end == nameOrIndex.data() + nameOrIndex.size();
  if (!isNumber) index = engine_->sceneIndex(nameOrIndex);
  // One check covers both routes: a typed "-1", an index past the end and a failed name lookup all
  // end in the error text, which lists every scene with its index.
  if (index >= 0 && index < static_cast<int>(scenes.size())) return index;
  if (error != nullptr) {
    std::string names;
    for (std::size_t i = 0; i < scenes.size(); ++i)
      names += (i == 0 ? "" : ", ") + std::to_string(i) + " " + scenes[i].name;
    *error = "no scene \"" + std::string(nameOrIndex) + "\" in the build list (" +
             (names.empty() ? std::string("empty") : names) + ")";
  }
  return -1;
}

bool GameSession::launch(std::string_view nameOrIndex, std::string* error) {
  const int index = findScene(nameOrIndex, error);
  if (index < 0) return false;
  engine_->loadSceneNow(index);
  launched_ = true;
  if (config_.crashReports) noteCrashScene(engine_->activeScene().name());
  return true;
}

void GameSession::setRealTime(bool realTime) {
  realTime_ = realTime;
  // Restarts the schedule, so time that passed before the switch does not count as delay.
  nextFrameDue_ = std::chrono::steady_clock::now();
}

void GameSession::echoNewNotices() {
  // Runs every frame, so the serial number saves comparing the lists when nothing has changed.
  if (config_.noticeEcho == nullptr || settings_->noticeSerial() == noticeSerialEchoed_) return;
  noticeSerialEchoed_ = settings_->noticeSerial();
  const std::vector<std::string>& now = settings_->notices();
  for (const std::string& notice : now)
    if (std::find(noticesEchoed_.begin(), noticesEchoed_.end(), notice) == noticesEchoed_.end())
      *config_.noticeEcho << "vondra: " << notice << std::endl;
  // Replaced, not extended: a notice that goes away and later returns is printed again.
  noticesEchoed_ = now;
}

void GameSession::step(float seconds) {
  // A crash in this frame happens in the scene the last one left (a scene load takes effect at
  // a frame's end).
  if (config_.crashReports) noteCrashScene(engine_->activeScene().name());
  // Ad events due by this frame's end have happened before it runs, so the frame that sees them
  // is the same on every machine.
  if (simulatedAds_ && simulatedAds_->options().gameTime)
    simulatedAds_->advance(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(seconds, 0.0f))));
  engine_->frame(seconds);
}

void GameSession::frame() {
  step(frameSeconds());
  echoNewNotices();
  if (frameHook_) frameHook_();
  if (!realTime_) return;
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / config_.fps));
  nextFrameDue_ += period;
  const auto now = std::chrono::steady_clock::now();
  if (nextFrameDue_ > now)
    std::this_thread::sleep_until(nextFrameDue_);
  else if (now - nextFrameDue_ > period)
    nextFrameDue_ = now;  // fell behind: carry on from here rather than rush to catch up
}

bool GameSession::runFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    // Asked before each frame, so a stop requested during the last one still returns true.
    if (stopRequested()) return false;
    frame();
  }
  return true;
}

platform::ScriptedAdsSdk* GameSession::useScriptedAds(std::string* error) {
  if (launched_) {
    if (error != nullptr)
      *error =
          "the ads SDK can only be chosen before the game is launched (the ad manager "
          "keeps the SDK it starts with)";
    return nullptr;
  }
  // Later calls return the same object. The session owns it, so the pointer must not be kept
  // beyond the session.
  if (!scriptedAds_) {
    scriptedAds_ = std::make_shared<platform::ScriptedAdsSdk>();
    ads_ = scriptedAds_;
    engine_->provide<platform::AdsSdk>(ads_);
    simulatedAds_.reset();  // no ad was made on it yet; its thread ends here
  }
  return scriptedAds_.get();
}

std::string GameSession::adUnitFor(platform::ScriptedAdsSdk::Format format, int tier) const {
  return adUnitResolver_ ? adUnitResolver_(format, tier) : std::string();
}

bool GameSession::quitRequested() {
  return engine_->service<platform::Device>().quitRequested;
}

}  // namespace vondra::app
