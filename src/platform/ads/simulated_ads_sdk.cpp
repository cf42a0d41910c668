/*
 * Plays an ad network without one: loads fill by chance, shows end after a set time, and the
 * outcomes reach the game's handlers as events on one worker thread. A load or show settles its
 * outcome under the one shared mutex, then posts an event that finds its ad through a weak
 * pointer. Handlers run with that mutex released, because they may call back into an ad, which
 * locks it again. Full-screen ads share a single slot for the ad on show, while banners sit in a
 * list that is read for visibility on request.
 */
#include "platform/ads/simulated_ads_sdk.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <type_traits>
#include <utility>

#include "platform/ads/ads_worker.h"

namespace vondra::platform {

namespace simulated_ads {

using Options = SimulatedAdsSdk::Options;
using RewardedInterstitialCompletion =
    std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)>;

const AdReward kReward{"Reward", 10};
const char* const kNoFill = "No fill";

// An unset handler is skipped; calling an empty std::function would throw.
template <class Handler, class... Args>
void call(const Handler& handler, const Args&... args) {
  if (handler) handler(args...);
}

class FullScreen;
class SimulatedBanner;

// Shared by the SDK object and the ads it creates. Each ad holds a strong reference, so the mutex
// and the worker last as long as any ad does, even after the SDK object is gone.
struct SharedState {
  explicit SharedState(const Options& o)
      : options(o),
        worker(o.gameTime ? AdsWorker::TimeSource::Game : AdsWorker::TimeSource::Wall),
        random(o.seed) {}

  const Options options;
  AdsWorker worker;
  mutable std::mutex mutex;  // guards everything below and every ad's state
  std::mt19937 random;
  // Weak, so the list does not keep a banner alive once the game has let go of it.
  std::vector<std::weak_ptr<SimulatedBanner>> banners;
  std::weak_ptr<FullScreen> shown;
  // Number of the latest show across all ads. It is raised before use, so the first show is 1 and
  // 0 stays free to mean none.
  std::uint64_t lastShow = 0;

  // Under the mutex: whether a load of `unit` made now will fill.
  bool fills(const std::string& unit) {
    // Sample units return before the draw, so they leave the random sequence of the other units
    // unchanged. For those, a fillRate of 0.25 fills about one load in four, and 0 fills none.
    if (AdsSdk::isSampleUnit(unit)) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < options.fillRate;
  }
};

// What the three full-screen formats share: being the ad on show, and how a show ends.
class FullScreen {
 public:
  FullScreen(std::shared_ptr<SharedState> state, std::string unit, AdFormat format)
      : state_(std::move(state)),
        unit_(std::move(unit)),
        format_(format),
        owner_(state_->worker.newOwner()) {}
  virtual ~FullScreen() = default;

  AdFormat format() const { return format_; }
  const std::string& unit() const { return unit_; }
  const std::shared_ptr<AdsWorker::Owner>& owner() const { return owner_; }

  // On the SDK thread: the show is over, watched to its end or closed by the player.
  virtual void deliverEnd(bool watched) = 0;

  std::uint64_t showing = 0;  // the number of the show under way, 0 none; guarded

 protected:
  // Under the mutex: puts the ad on show; returns the show's number.
  std::uint64_t beginShowLocked(const std::shared_ptr<FullScreen>& self) {
    showing = ++state_->lastShow;
    // Takes the slot even if another ad holds it; that ad keeps its own show number, so its timed
    // end still arrives.
    state_->shown = self;
    return showing;
  }
  void endShowLocked() {
    showing = 0;
    // A later show may have put another ad in the slot, and that one must stay.
    if (state_->shown.lock().get() == this) state_->shown.reset();
  }
  // Reports the presentation at once and ends the show by itself after the show time, unless
  // the player has closed it by then.
  void scheduleShow(const std::shared_ptr<FullScreen>& self, std::uint64_t show,
                    std::function<void()> presented) {
    // Posted without delay and ahead of the end event, so the opening is reported before the end
    // even with a show time of zero.
    state_->worker.post(owner_, std::move(presented));
    const std::weak_ptr<FullScreen> weak = self;
    state_->worker.post(
        owner_,
        [weak, show] {
          const auto ad = weak.lock();
          if (!ad) return;
          {
            std::lock_guard lock(ad->state_->mutex);
            // The number ties this timer to its own show. If show 3 was closed early and the ad is
            // up again as show 7, the timer of show 3 finds 7 and leaves the new show alone.
            if (ad->showing != show) return;
            ad->endShowLocked();
          }
          ad->deliverEnd(true);
        },
        state_->options.showTime);
  }

  std::shared_ptr<SharedState> state_;
  std::string unit_;
  AdFormat format_;
  std::shared_ptr<AdsWorker::Owner> owner_;
};

// An interstitial or a rewarded ad; only the reward differs.
template <class Base, AdFormat kFormat>
class SimulatedFullScreenAd final
    : public Base,
      public FullScreen,
      public std::enable_shared_from_this<SimulatedFullScreenAd<Base, kFormat>> {
 public:
  SimulatedFullScreenAd(std::shared_ptr<SharedState> state, std::string unit)
      : FullScreen(std::move(state), std::move(unit), kFormat) {}

  const std::string& adUnit() const override { return unit_; }

  // The outcome is drawn now and only delivered after the latency, so with a fixed seed the draws
  // follow the order of the load calls. A destroyed ad draws nothing and reports nothing.
  void load(const AdRequest&) override {
    bool ok = false;
    {
      std::lock_guard lock(state_->mutex);
      if (destroyed_) return;
      ok = state_->fills(unit_);
    }
    const auto weak = this->weak_from_this();
    state_->worker.post(
        owner_,
        [weak, ok] {
          if (const auto ad = weak.lock()) ad->settle(ok);
        },
        state_->options.latency);
  }

  bool isLoaded() const override {
    std::lock_guard lock(state_->mutex);
    return loaded_;
  }

  void show() override {
    // Needs the ad to be owned by a shared_ptr, as the create functions arrange; otherwise this
    // throws.
    const auto self = this->shared_from_this();
    std::uint64_t show = 0;
    {
      std::lock_guard lock(state_->mutex);
      if (destroyed_) return;
      if (loaded_) {
        // One load pays for one show: a second show() without a new load takes the failure path
        // below.
        loaded_ = false;
        show = beginShowLocked(self);
      }
    }
    const std::weak_ptr<SimulatedFullScreenAd> weak = self;
    if (show == 0) {
      state_->worker.post(owner_, [weak] {
        if (const auto ad = weak.lock())
          call(ad->onAdFailedToShow, AdError{"The ad is not ready."});
      });
      return;
    }
    scheduleShow(self, show, [weak] {
      if (const auto ad = weak.lock()) call(ad->onAdOpening);
    });
  }

  void destroy() override {
    // Retiring comes before the lock because it waits for a running event of this ad, and that
    // event may need the mutex. Taking the mutex first could leave both threads waiting for each
    // other.
    state_->worker.retire(owner_);
    std::lock_guard lock(state_->mutex);
    destroyed_ = true;
    loaded_ = false;
    endShowLocked();
  }

  void deliverEnd(bool watched) override {
    // Decided at compile time, since InterstitialAd has no reward handler to name. The reward is
    // reported before the close, and a show the player cut short brings only the close.
    if constexpr (std::is_same_v<Base, RewardedAd>)
      if (watched) call(this->onUserEarnedReward, kReward);
    call(this->onAdClosed);
  }

 private:
  void settle(bool ok) {
    {
      std::lock_guard lock(state_->mutex);
      // A failed load does not clear the flag, so an ad that was already loaded can still be
      // shown.
      if (ok) loaded_ = true;
    }
    if (ok)
      call(this->onAdLoaded);
    else
      call(this->onAdFailedToLoad, AdError{kNoFill});
  }

  bool loaded_ = false;  // guarded by the state's mutex, as is destroyed_
  bool destroyed_ = false;
};

using SimulatedInterstitial = SimulatedFullScreenAd<InterstitialAd, AdFormat::Interstitial>;
using SimulatedRewarded = SimulatedFullScreenAd<RewardedAd, AdFormat::Rewarded>;

// Exists only once its load has succeeded, so it has no loaded state. It can be presented once;
// another presentation takes a new ad from loadRewardedInterstitial.
class SimulatedRewardedInterstitial final
    : public RewardedInterstitialAd,
      public FullScreen,
      public std::enable_shared_from_this<SimulatedRewardedInterstitial> {
 public:
  SimulatedRewardedInterstitial(std::shared_ptr<SharedState> state, std::string unit)
      : FullScreen(std::move(state), std::move(unit), AdFormat::RewardedInterstitial) {}

  const std::string& adUnit() const override { return unit_; }

  void show(std::function<void(const AdReward&)> onReward) override {
    const auto self = shared_from_this();
    std::uint64_t show = 0;
    {
      std::lock_guard lock(state_->mutex);
      if (destroyed_) return;
      if (!presentedOnce_) {
        presentedOnce_ = true;
        // Kept until the end of the show, where deliverEnd uses it. A refused second show() does
        // not replace it.
        onReward_ = std::move(onReward);
        show = beginShowLocked(self);
      }
    }
    const std::weak_ptr<SimulatedRewardedInterstitial> weak = self;
    if (show == 0) {
      state_->worker.post(owner_, [weak] {
        if (const auto ad = weak.lock())
          call(ad->onAdFailedToPresent, AdError{"The ad has already been shown."});
      });
      return;
    }
    scheduleShow(self, show, [weak] {
      if (const auto ad = weak.lock()) call(ad->onAdDidPresent);
    });
  }

  void destroy() override {
    state_->worker.retire(owner_);
    std::lock_guard lock(state_->mutex);
    destroyed_ = true;
    endShowLocked();
  }

  void deliverEnd(bool watched) override {
    if (watched) {
      // Copied under the mutex and called after it is released, so the callback may use the ads
      // freely.
      std::function<void(const AdReward&)> onReward;
      {
        std::lock_guard lock(state_->mutex);
        onReward = onReward_;
      }
      call(onReward, kReward);
    }
    call(onAdDidDismiss);
  }

 private:
  bool presentedOnce_ = false;  // guarded by the state's mutex, as are the two below
  bool destroyed_ = false;
  std::function<void(const AdReward&)> onReward_;
};

class SimulatedBanner final : public BannerView,
                              public std::enable_shared_from_this<SimulatedBanner> {
 public:
  SimulatedBanner(std::shared_ptr<SharedState> state, std::string unit, AdSize size,
                  AdPosition position)
      : state_(std::move(state)),
        unit_(std::move(unit)),
        size_(size),
        position_(position),
        owner_(state_->worker.newOwner()) {}

  const std::string& adUnit() const override { return unit_; }
  AdSize size() const override { return size_; }
  AdPosition position() const override { return position_; }

  void load(const AdRequest&) override {
    bool ok = false;
    {
      std::lock_guard lock(state_->mutex);
      if (destroyed_) return;
      ok = state_->fills(unit_);
    }
    const auto weak = weak_from_this();
    state_->worker.post(
        owner_,
        [weak, ok] {
          if (const auto banner = weak.lock()) banner->settle(ok);
        },
        state_->options.latency);
  }
  // Only records the wish: a banner shown before its ad arrives appears when the load succeeds,
  // and one hidden before then stays hidden.
  void show() override {
    std::lock_guard lock(state_->mutex);
    wanted_ = true;
  }
  void hide() override {
    std::lock_guard lock(state_->mutex);
    wanted_ = false;
  }
  bool isVisible() const override {
    std::lock_guard lock(state_->mutex);
    return visibleLocked();
  }
  void destroy() override {
    // Before the lock, as for the full-screen ads: a running settle() needs the mutex to finish.
    state_->worker.retire(owner_);
    std::lock_guard lock(state_->mutex);
    destroyed_ = true;
  }

  // The caller holds the mutex. Since wanted_ starts true, a successful load alone makes the
  // banner visible.
  bool visibleLocked() const { return loaded_ && wanted_ && !destroyed_; }
  // Reads only members fixed at construction, so it needs no lock of its own.
  SimulatedAdsSdk::VisibleBanner describe() const {
    return {bannerFormatFor(size_), unit_, size_, position_};
  }

 private:
  void settle(bool ok) {
    {
      std::lock_guard lock(state_->mutex);
      if (ok) loaded_ = true;
    }
    if (ok)
      call(onAdLoaded);
    else
      call(onAdFailedToLoad, AdError{kNoFill});
  }

  std::shared_ptr<SharedState> state_;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<AdsWorker::Owner> owner_;
  bool loaded_ = false;  // guarded by the state's mutex, as are wanted_ and destroyed_
  bool wanted_ = true;   // not hidden since the last show()
  bool destroyed_ = false;
};

}  // namespace simulated_ads

struct SimulatedAdsSdk::State : simulated_ads::SharedState {
  using SharedState::SharedState;
};

using namespace simulated_ads;

SimulatedAdsSdk::SimulatedAdsSdk() : SimulatedAdsSdk(Options{}) {}

SimulatedAdsSdk::SimulatedAdsSdk(Options options) : state_(std::make_shared<State>(options)) {}

SimulatedAdsSdk::~SimulatedAdsSdk() {
  shutdown();
}

// Pending events are dropped and later posts ignored, so a load made afterwards never reports
// back. Calling it again does no harm, which matters because the destructor calls it too.
void SimulatedAdsSdk::shutdown() {
  state_->worker.stop();
}

const SimulatedAdsSdk::Options& SimulatedAdsSdk::options() const {
  return state_->options;
}

// Has an effect only with options.gameTime set. With a latency of 100 ms and steps of 20 ms, a
// load's outcome is delivered during the fifth call after it, and that call returns once the
// handler has run.
void SimulatedAdsSdk::advance(std::chrono::steady_clock::duration by) {
  state_->worker.advance(by);
}

void SimulatedAdsSdk::initialize(
    std::function<void(const std::vector<AdapterStatus>&)> onComplete) {
  // No owner: the event belongs to no ad, so only stopping the worker can drop it.
  state_->worker.post(
      nullptr,
      [onComplete = std::move(onComplete)] {
        call(onComplete,
             std::vector<AdapterStatus>{{"SimulatedNetwork", true}, {"SimulatedMediation", false}});
      },
      state_->options.latency);
}

std::shared_ptr<InterstitialAd> SimulatedAdsSdk::createInterstitial(const std::string& adUnit) {
  return std::make_shared<SimulatedInterstitial>(state_, adUnit);
}

std::shared_ptr<BannerView> SimulatedAdsSdk::createBanner(const std::string& adUnit, AdSize size,
                                                          AdPosition position) {
  auto banner = std::make_shared<SimulatedBanner>(state_, adUnit, size, position);
  std::lock_guard lock(state_->mutex);
  // Clears out banners that are gone, so the list does not grow with each one ever created.
  std::erase_if(state_->banners, [](const auto& b) { return b.expired(); });
  state_->banners.push_back(banner);
  return banner;
}

std::shared_ptr<RewardedAd> SimulatedAdsSdk::createRewarded(const std::string& adUnit) {
  return std::make_shared<SimulatedRewarded>(state_, adUnit);
}

void SimulatedAdsSdk::loadRewardedInterstitial(const std::string& adUnit, const AdRequest&,
                                               RewardedInterstitialCompletion completion) {
  bool ok = false;
  {
    std::lock_guard lock(state_->mutex);
    ok = state_->fills(adUnit);
  }
  // The worker is part of the state, so a strong reference in its queue would make the state keep
  // itself alive until the event had run.
  const std::weak_ptr<SharedState> weakState = state_;
  state_->worker.post(
      nullptr,
      [weakState, adUnit, ok, completion = std::move(completion)] {
        const auto state = weakState.lock();
        if (!state || !completion) return;
        if (!ok) {
          // The error lives on this stack frame, so the pointer is good only during the completion
          // call.
          const AdError error{kNoFill};
          completion(nullptr, &error);
          return;
        }
        completion(std::make_shared<SimulatedRewardedInterstitial>(state, adUnit), nullptr);
      },
      state_->options.latency);
}

bool SimulatedAdsSdk::fullScreenAdShowing() const {
  std::lock_guard lock(state_->mutex);
  // An ad its holder released in mid-show counts as no longer showing, since the slot is weak.
  return !state_->shown.expired();
}

std::optional<SimulatedAdsSdk::FullScreenAd> SimulatedAdsSdk::fullScreenAd() const {
  std::lock_guard lock(state_->mutex);
  const auto ad = state_->shown.lock();
  if (!ad) return std::nullopt;
  // The last value is true for the two rewarded formats and false for an interstitial.
  return FullScreenAd{ad->format(), ad->unit(), ad->format() != AdFormat::Interstitial};
}

// Ends the show early, as the player would. The state changes at once, while the ad's handlers
// hear of it on the SDK thread.
void SimulatedAdsSdk::closeFullScreenAd() {
  std::shared_ptr<FullScreen> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->shown.lock();
    if (!ad) return;
    // With the number cleared, the show's timer no longer matches, so the end is not delivered a
    // second time.
    ad->showing = 0;
    state_->shown.reset();
  }
  const std::weak_ptr<FullScreen> weak = ad;
  state_->worker.post(ad->owner(), [weak] {
    if (const auto closed = weak.lock()) closed->deliverEnd(false);
  });
}

std::vector<SimulatedAdsSdk::VisibleBanner> SimulatedAdsSdk::visibleBanners() const {
  std::vector<VisibleBanner> visible;
  // Held for the whole walk, so the result is one consistent picture of the banners.
  std::lock_guard lock(state_->mutex);
  for (const auto& weak : state_->banners)
    if (const auto banner = weak.lock(); banner && banner->visibleLocked())
      visible.push_back(banner->describe());
  return visible;
}

}  // namespace vondra::platform
