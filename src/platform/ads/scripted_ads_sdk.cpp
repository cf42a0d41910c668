/*
 * Stands in for a live ads SDK in which nothing finishes by itself: a load waits in a queue until
 * fill() settles it, and a presented full-screen ad stays on show until closeShown() or its
 * destruction. The SDK and its ads share one state object holding the worker thread, a mutex, the
 * counters and the queue. Calls change that state under the mutex, release it, and then run the
 * game's handler on the worker through postAndWait, so the handler has finished, or been dropped,
 * when the call returns. Each ad's events belong to an owner, which destroy() retires so that no
 * later event reaches the game.
 */
#include "platform/ads/scripted_ads_sdk.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/ads/ads_worker.h"

namespace vondra::platform {

namespace scripted_ads {

using Format = AdFormat;
using RewardedInterstitialCompletion =
    std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)>;

const AdReward kReward{"Reward", 10};

// Calling an empty std::function throws, so a handler the game did not set is skipped here.
template <class Handler, class... Args>
void call(const Handler& handler, const Args&... args) {
  if (handler) handler(args...);
}

// An ad whose load waits for the test's fill().
class Loadable {
 public:
  virtual ~Loadable() = default;
  // On the SDK thread.
  virtual void settle(bool ok, const AdError& error) = 0;
};

// A full-screen ad that can be the one on show.
class FullScreen {
 public:
  virtual ~FullScreen() = default;
  // rewardShown() refuses an ad that answers false, so an interstitial never reaches
  // deliverReward().
  virtual bool paysReward() const = 0;
  // Events for the ad are posted under this owner, which lets destroy() drop them.
  virtual const std::shared_ptr<AdsWorker::Owner>& owner() const = 0;
  // On the SDK thread.
  virtual void deliverClose() = 0;
  virtual void deliverReward() = 0;
  bool rewardPaid = false;  // for the current show; guarded by the state's mutex
};

// One unanswered load. The weak pointer keeps the queue from holding an ad alive after the game
// lets go of it. A rewarded interstitial has no ad object until it is filled, so its entry carries
// the completion and leaves ad null.
struct PendingLoad {
  Format format;
  std::string unit;
  // Serves as an identity to compare in dropPendingOf and is not dereferenced.
  const void* ad = nullptr;
  std::weak_ptr<Loadable> loadable;           // not for a rewarded interstitial
  RewardedInterstitialCompletion completion;  // only for a rewarded interstitial
  std::shared_ptr<AdsWorker::Owner> owner;    // whose events the outcome is
};

class ScriptedBanner;

// The weak view lets visible() look at banners without extending their life.
struct BannerRecord {
  Format format;
  std::string unit;
  std::weak_ptr<ScriptedBanner> view;
};

// Held by shared pointer from the SDK and from each ad, so an ad that outlives the SDK object
// still has a valid mutex and worker. By then the worker is stopped and drops what is posted to
// it.
struct SharedState {
  AdsWorker worker;
  mutable std::mutex mutex;  // guards everything below and every ad's state
  // Keyed by format as well as unit, so one unit name used for two formats is counted separately.
  std::map<std::pair<Format, std::string>, int> requests;
  std::map<std::pair<Format, std::string>, int> shows;
  std::deque<PendingLoad> pending;
  std::vector<BannerRecord> banners;
  std::weak_ptr<FullScreen> shown;
  bool failNextPresentation = false;
  std::function<void(const std::vector<AdapterStatus>&)> onInitialized;

  // Under the mutex.
  void dropPendingOf(const void* ad) {
    // The queued pointer and this argument both come from the same class's this. That matters
    // because, with several base classes, a pointer to a base part may hold a different address.
    std::erase_if(pending, [ad](const PendingLoad& p) { return p.ad == ad; });
  }
  // Clears the slot only if this very ad is on show, so destroying one ad does not end the showing
  // of another.
  void stopShowing(const FullScreen* ad) {
    if (shown.lock().get() == ad) shown.reset();
  }
};

// What an interstitial and a rewarded ad share; only the reward differs.
template <class Base, Format kFormat>
class ScriptedFullScreenAd final
    : public Base,
      public Loadable,
      public FullScreen,
      public std::enable_shared_from_this<ScriptedFullScreenAd<Base, kFormat>> {
 public:
  // Each ad gets its own owner, so retiring it leaves the events of other ads alone.
  ScriptedFullScreenAd(std::shared_ptr<SharedState> state, std::string unit)
      : state_(std::move(state)), unit_(std::move(unit)), owner_(state_->worker.newOwner()) {}

  const std::string& adUnit() const override { return unit_; }

  void load(const AdRequest&) override {
    std::lock_guard lock(state_->mutex);
    // A load after destroy() is neither counted nor queued, and no handler reports it.
    if (destroyed_) return;
    ++state_->requests[{kFormat, unit_}];
    // Every call adds an entry, so two loads need two fills. weak_from_this() works because the
    // ads are created with make_shared.
    state_->pending.push_back({kFormat, unit_, this, this->weak_from_this(), {}, owner_});
  }

  bool isLoaded() const override {
    std::lock_guard lock(state_->mutex);
    return loaded_;
  }

  // The outcome is decided under the mutex but reported after its release. The caller waits for
  // the worker here, so a handler that called isLoaded() while the mutex was still held would
  // deadlock.
  void show() override {
    bool presented = false;
    {
      std::lock_guard lock(state_->mutex);
      if (destroyed_) return;
      presented = loaded_;
      if (presented) {
        // Showing uses up the loaded ad. A second show() without another successful fill runs
        // onAdFailedToShow and is not counted.
        loaded_ = false;
        // rewardPaid covers one show, so the reset lets a reloaded ad pay again.
        rewardPaid = false;
        ++state_->shows[{kFormat, unit_}];
        state_->shown = this->weak_from_this();
      }
    }
    // The event holds a strong reference, so the ad stays alive even if its handler drops the
    // game's last one.
    auto self = this->shared_from_this();
    state_->worker.postAndWait(owner_, [self, presented] {
      if (presented)
        call(self->onAdOpening);
      else
        call(self->onAdFailedToShow, AdError{"The ad is not loaded."});
    });
  }

  void destroy() override {
    // Must run before the mutex is taken: retire() waits for a running handler of this ad, and
    // that handler may need the mutex itself.
    state_->worker.retire(owner_);
    std::lock_guard lock(state_->mutex);
    destroyed_ = true;
    loaded_ = false;
    state_->dropPendingOf(this);
    state_->stopShowing(this);
  }

  void settle(bool ok, const AdError& error) override {
    {
      std::lock_guard lock(state_->mutex);
      // Set before onAdLoaded runs, so the handler can call show() at once. A failed load leaves
      // the flag alone, so an ad loaded earlier stays ready.
      if (ok) loaded_ = true;
    }
    if (ok)
      call(this->onAdLoaded);
    else
      call(this->onAdFailedToLoad, error);
  }

  bool paysReward() const override { return kFormat == Format::Rewarded; }
  void deliverClose() override { call(this->onAdClosed); }
  void deliverReward() override {
    // The check is made at compile time because InterstitialAd has no onUserEarnedReward member,
    // and an ordinary if would not compile for it.
    if constexpr (std::is_same_v<Base, RewardedAd>) call(this->onUserEarnedReward, kReward);
  }

  const std::shared_ptr<AdsWorker::Owner>& owner() const override { return owner_; }

 private:
  std::shared_ptr<SharedState> state_;
  std::string unit_;
  std::shared_ptr<AdsWorker::Owner> owner_;
  bool loaded_ = false;  // guarded by the state's mutex, as is destroyed_
  bool destroyed_ = false;
};

using ScriptedInterstitial = ScriptedFullScreenAd<InterstitialAd, Format::Interstitial>;
using ScriptedRewarded = ScriptedFullScreenAd<RewardedAd, Format::Rewarded>;

// A banner can be loaded but is not a FullScreen, so it never takes the shown slot and
// closeShown() does not affect it.
class ScriptedBanner final : public BannerView,
                             public Loadable,
                             public std::enable_shared_from_this<ScriptedBanner> {
 public:
  ScriptedBanner(std::shared_ptr<SharedState> state, std::string unit, AdSize size,
                 AdPosition position)
      : state_(std::move(state)),
        unit_(std::move(unit)),
        size_(size),
        position_(position),
        format_(bannerFormatFor(size)),
        owner_(state_->worker.newOwner()) {}

  const std::string& adUnit() const override { return unit_; }
  AdSize size() const override { return size_; }
  AdPosition position() const override { return position_; }
  // Follows from the size: 300x250 is filed as MediumRectangle and 320x50 as Banner. Tests must
  // pass the same format to fill() and the counters.
  Format format() const { return format_; }

  void load(const AdRequest&) override {
    std::lock_guard lock(state_->mutex);
    if (destroyed_) return;
    ++state_->requests[{format_, unit_}];
    state_->pending.push_back({format_, unit_, this, weak_from_this(), {}, owner_});
  }
  // Counts explicit calls, even before an ad has loaded. A banner that appears by itself on
  // loading adds nothing to the shows.
  void show() override {
    std::lock_guard lock(state_->mutex);
    if (destroyed_) return;
    wanted_ = true;
    ++state_->shows[{format_, unit_}];
  }
  void hide() override {
    std::lock_guard lock(state_->mutex);
    // Hiding before the fill holds: the ad then loads but stays invisible until show() is called.
    wanted_ = false;
  }
  bool isVisible() const override {
    std::lock_guard lock(state_->mutex);
    return visibleLocked();
  }
  // The caller must hold the mutex. visible() uses this form because it already has the lock, and
  // std::mutex cannot be locked twice by one thread.
  bool visibleLocked() const { return loaded_ && wanted_ && !destroyed_; }

  void destroy() override {
    // Retired before locking, since a running handler that is waited for may need the mutex.
    state_->worker.retire(owner_);
    std::lock_guard lock(state_->mutex);
    destroyed_ = true;
    state_->dropPendingOf(this);
  }

  void settle(bool ok, const AdError& error) override {
    {
      std::lock_guard lock(state_->mutex);
      if (ok) loaded_ = true;
    }
    if (ok)
      call(onAdLoaded);
    else
      call(onAdFailedToLoad, error);
  }

 private:
  std::shared_ptr<SharedState> state_;
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  Format format_;
  std::shared_ptr<AdsWorker::Owner> owner_;
  bool loaded_ = false;  // guarded by the state's mutex, as are wanted_ and destroyed_
  // Starts true so that the banner becomes visible on its first successful fill without a show().
  bool wanted_ = true;   // not hidden since the last show()
  bool destroyed_ = false;
};

// Created by fill() when the load succeeds, so it has no load() or loaded flag of its own. It can
// be presented once.
class ScriptedRewardedInterstitial final
    : public RewardedInterstitialAd,
      public FullScreen,
      public std::enable_shared_from_this<ScriptedRewardedInterstitial> {
 public:
  // The owner is the one made for the load, so the completion event and the ad's later events are
  // all retired together by destroy().
  ScriptedRewardedInterstitial(std::shared_ptr<SharedState> state, std::string unit,
                               std::shared_ptr<AdsWorker::Owner> owner)
      : state_(std::move(state)), unit_(std::move(unit)), owner_(std::move(owner)) {}

  const std::string& adUnit() const override { return unit_; }

  void show(std::function<void(const AdReward&)> onReward) override {
    bool presented = false;
    std::string why;
    {
      std::lock_guard lock(state_->mutex);
      if (destroyed_) return;
      // The flag is used up by the next show() of a live ad, even one that would have failed
      // anyway.
      const bool forcedFailure = std::exchange(state_->failNextPresentation, false);
      // A forced failure leaves presentedOnce_ false. On a fresh ad the first show() then fails,
      // and a second one presents it.
      presented = !presentedOnce_ && !forcedFailure;
      why = forcedFailure ? "The ad failed to present." : "The ad has already been shown.";
      if (presented) {
        presentedOnce_ = true;
        rewardPaid = false;
        // Kept for deliverReward(), which runs when the test calls rewardShown(). A failed show()
        // does not replace it.
        onReward_ = std::move(onReward);
        ++state_->shows[{Format::RewardedInterstitial, unit_}];
        state_->shown = weak_from_this();
      }
    }
    auto self = shared_from_this();
    state_->worker.postAndWait(owner_, [self, presented, why] {
      if (presented)
        call(self->onAdDidPresent);
      else
        call(self->onAdFailedToPresent, AdError{why});
    });
  }

  void destroy() override {
    state_->worker.retire(owner_);
    std::lock_guard lock(state_->mutex);
    destroyed_ = true;
    state_->stopShowing(this);
  }

  bool paysReward() const override { return true; }
  void deliverClose() override { call(onAdDidDismiss); }
  void deliverReward() override {
    std::function<void(const AdReward&)> onReward;
    {
      std::lock_guard lock(state_->mutex);
      // Copied under the mutex and called after its release, so the callback may use the ad or the
      // SDK.
      onReward = onReward_;
    }
    call(onReward, kReward);
  }

  const std::shared_ptr<AdsWorker::Owner>& owner() const override { return owner_; }

 private:
  std::shared_ptr<SharedState> state_;
  std::string unit_;
  std::shared_ptr<AdsWorker::Owner> owner_;
  bool presentedOnce_ = false;  // guarded by the state's mutex, as are the two below
  bool destroyed_ = false;
  std::function<void(const AdReward&)> onReward_;
};

}  // namespace scripted_ads

// Adds nothing to SharedState; the derivation lets a shared_ptr to State be passed to the ads,
// which know just the base.
struct ScriptedAdsSdk::State : scripted_ads::SharedState {};

using namespace scripted_ads;

ScriptedAdsSdk::ScriptedAdsSdk() : state_(std::make_shared<State>()) {}

ScriptedAdsSdk::~ScriptedAdsSdk() {
  shutdown();
}

// May be called more than once, as the destructor does after an explicit call. Afterwards fill(),
// closeShown() and rewardShown() return false because the worker drops their events.
void ScriptedAdsSdk::shutdown() {
  state_->worker.stop();
}

// Stores the callback without running it; completeInitialization() does that. A second call
// replaces the first callback.
void ScriptedAdsSdk::initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) {
  std::lock_guard lock(state_->mutex);
  state_->onInitialized = std::move(onComplete);
}

std::shared_ptr<InterstitialAd> ScriptedAdsSdk::createInterstitial(const std::string& adUnit) {
  return std::make_shared<ScriptedInterstitial>(state_, adUnit);
}

std::shared_ptr<BannerView> ScriptedAdsSdk::createBanner(const std::string& adUnit, AdSize size,
                                                         AdPosition position) {
  auto banner = std::make_shared<ScriptedBanner>(state_, adUnit, size, position);
  std::lock_guard lock(state_->mutex);
  // Cleans out records of banners that are gone, so the list does not grow with each banner a test
  // creates and drops.
  std::erase_if(state_->banners, [](const BannerRecord& b) { return b.view.expired(); });
  state_->banners.push_back({banner->format(), adUnit, banner});
  return banner;
}

std::shared_ptr<RewardedAd> ScriptedAdsSdk::createRewarded(const std::string& adUnit) {
  return std::make_shared<ScriptedRewarded>(state_, adUnit);
}

// Queues the request with a fresh owner and no ad. If the fill succeeds, the new ad takes over
// that owner.
void ScriptedAdsSdk::loadRewardedInterstitial(const std::string& adUnit, const AdRequest&,
                                              RewardedInterstitialCompletion completion) {
  std::lock_guard lock(state_->mutex);
  ++state_->requests[{Format::RewardedInterstitial, adUnit}];
  state_->pending.push_back({Format::RewardedInterstitial,
                             adUnit,
                             nullptr,
                             {},
                             std::move(completion),
                             state_->worker.newOwner()});
}

void ScriptedAdsSdk::completeInitialization(const std::vector<AdapterStatus>& adapters) {
  std::function<void(const std::vector<AdapterStatus>&)> onInitialized;
  {
    std::lock_guard lock(state_->mutex);
    // A copy, so the callback stays stored and a test can complete initialization again with other
    // adapter states.
    onInitialized = state_->onInitialized;
  }
  if (!onInitialized) return;
  // The null owner means that no ad's destruction can drop this event.
  state_->worker.postAndWait(nullptr, [onInitialized, adapters] { onInitialized(adapters); });
}

// Settles the oldest matching load and returns true once its handler event has run. With two loads
// queued for a unit, the first call answers the first and the second the other. It returns false
// when nothing matches, or when the owner was retired or the worker stopped.
bool ScriptedAdsSdk::fill(Format format, const std::string& adUnit, bool ok,
                          const std::string& error) {
  std::optional<PendingLoad> load;
  std::shared_ptr<Loadable> loadable;
  {
    std::lock_guard lock(state_->mutex);
    auto& pending = state_->pending;
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->format != format || it->unit != adUnit) {
        ++it;
        continue;
      }
      if (format != Format::RewardedInterstitial) {
        // The strong reference keeps the ad alive from here until settle() has run on the worker.
        loadable = it->loadable.lock();
        if (!loadable) {  // the game let go of the ad without destroying it
          it = pending.erase(it);
          continue;
        }
      }
      load = std::move(*it);
      pending.erase(it);
      break;
    }
  }
  if (!load) return false;
  const AdError failure{error};
  if (format == Format::RewardedInterstitial) {
    std::shared_ptr<ScriptedRewardedInterstitial> ad;
    // On failure the pointer stays null, which is how the event below chooses between the ad and
    // the error.
    if (ok) ad = std::make_shared<ScriptedRewardedInterstitial>(state_, adUnit, load->owner);
    // The error is captured by value, so the pointer handed to the completion refers to the
    // event's own copy. It is valid during that call and must not be kept.
    return state_->worker.postAndWait(load->owner, [completion = load->completion, ad, failure] {
      if (!completion) return;
      if (ad)
        completion(ad, nullptr);
      else
        completion(nullptr, &failure);
    });
  }
  return state_->worker.postAndWait(load->owner,
                                    [loadable, ok, failure] { loadable->settle(ok, failure); });
}

std::size_t ScriptedAdsSdk::pendingLoads(Format format, const std::string& adUnit) const {
  std::lock_guard lock(state_->mutex);
  return static_cast<std::size_t>(
      std::count_if(state_->pending.begin(), state_->pending.end(), [&](const PendingLoad& p) {
        // Skips loads whose ad is gone, just as fill() does, so the count matches the fills that
        // can find a load. Rewarded interstitials are exempt because their weak pointer is never
        // set and so always reads as expired.
        return p.format == format && p.unit == adUnit &&
               (format == Format::RewardedInterstitial || !p.loadable.expired());
      }));
}

bool ScriptedAdsSdk::closeShown() {
  std::shared_ptr<FullScreen> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->shown.lock();
    // Cleared before the close handler runs. The handler therefore sees no ad on show, and a next
    // ad it presents keeps the slot.
    state_->shown.reset();
  }
  if (!ad) return false;
  return state_->worker.postAndWait(ad->owner(), [ad] { ad->deliverClose(); });
}

// Pays at most once per show and leaves the ad on show. It has to come before closeShown(), which
// empties the slot and makes this return false.
bool ScriptedAdsSdk::rewardShown() {
  std::shared_ptr<FullScreen> ad;
  {
    std::lock_guard lock(state_->mutex);
    ad = state_->shown.lock();
    if (!ad || !ad->paysReward() || ad->rewardPaid) return false;
    // Marked under the mutex before delivery, so a repeated call, even from the reward handler,
    // pays nothing.
    ad->rewardPaid = true;
  }
  return state_->worker.postAndWait(ad->owner(), [ad] { ad->deliverReward(); });
}

void ScriptedAdsSdk::failNextPresentation() {
  std::lock_guard lock(state_->mutex);
  state_->failNextPresentation = true;
}

int ScriptedAdsSdk::requests(Format format, const std::string& adUnit) const {
  std::lock_guard lock(state_->mutex);
  // Uses find because operator[] would insert an entry and cannot be used on a const map. A unit
  // not yet requested gives 0.
  const auto it = state_->requests.find({format, adUnit});
  return it == state_->requests.end() ? 0 : it->second;
}

int ScriptedAdsSdk::shows(Format format, const std::string& adUnit) const {
  std::lock_guard lock(state_->mutex);
  const auto it = state_->shows.find({format, adUnit});
  return it == state_->shows.end() ? 0 : it->second;
}

// Several banners may share a unit; one visible banner among them is enough.
bool ScriptedAdsSdk::visible(Format format, const std::string& adUnit) const {
  std::lock_guard lock(state_->mutex);
  for (const BannerRecord& record : state_->banners) {
    if (record.format != format || record.unit != adUnit) continue;
    const auto view = record.view.lock();
    if (view && view->visibleLocked()) return true;
  }
  return false;
}

// Sums over all units of the format, for tests that do not care which unit was asked.
int ScriptedAdsSdk::totalRequests(Format format) const {
  std::lock_guard lock(state_->mutex);
  int total = 0;
  for (const auto& [key, count] : state_->requests)
    if (key.first == format) total += count;
  return total;
}

int ScriptedAdsSdk::totalShows(Format format) const {
  std::lock_guard lock(state_->mutex);
  int total = 0;
  for (const auto& [key, count] : state_->shows)
    if (key.first == format) total += count;
  return total;
}

bool ScriptedAdsSdk::fullScreenAdShowing() const {
  std::lock_guard lock(state_->mutex);
  // The slot is weak, so an ad the game released without closing no longer counts as showing.
  return !state_->shown.expired();
}

}  // namespace vondra::platform
