// AdsManager: banners and medium rectangles in three price tiers.
#include <array>
#include <string>
#include <string_view>

#include "ads/ads_manager.h"
#include "platform/core/debug_log.h"
#include "platform/core/engine.h"

namespace vondra {

using platform::AdPosition;
using platform::AdSize;

namespace {

struct BannerPlace {
  std::string_view name;
  AdSize size;
  AdPosition position;
};

// Indexed by BannerPosition.
const std::array<BannerPlace, 10>& bannerPlaces() {
  // Built on the first call and shared by reference after that. The order is a contract:
  // bannerPositionName uses the enum value as the index, while ShowBannerads searches by name, so
  // moving an entry breaks the first and renaming one breaks callers of the second.
  static const std::array<BannerPlace, 10> places = {{
      {"TopSmartBanner", AdSize::smartBanner(), AdPosition::Top},
      {"BottomSmartBanner", AdSize::smartBanner(), AdPosition::Bottom},
      {"TopCenter", AdSize::banner(), AdPosition::Top},
      {"TopRight", AdSize::banner(), AdPosition::TopRight},
      {"TopLeft", AdSize::banner(), AdPosition::TopLeft},
      {"BottomCenter", AdSize::banner(), AdPosition::Bottom},
      {"BottomRight", AdSize::banner(), AdPosition::BottomRight},
      {"BottomLeft", AdSize::banner(), AdPosition::BottomLeft},
      {"AdaptiveTop", AdSize::landscapeAnchoredAdaptive(AdSize::kFullWidth), AdPosition::Top},
      // Anchored at the bottom-left corner, not centred like the other bottom banners.
      {"AdaptiveBottom", AdSize::landscapeAnchoredAdaptive(AdSize::kFullWidth),
       AdPosition::BottomLeft},
  }};
  return places;
}

AdPosition placeOf(MediumAdsPosition position) {
  switch (position) {
    case MediumAdsPosition::TopLeft:
      return AdPosition::TopLeft;
    case MediumAdsPosition::TopRight:
      return AdPosition::TopRight;
    case MediumAdsPosition::BottomLeft:
      return AdPosition::BottomLeft;
    case MediumAdsPosition::BottomRight:
      return AdPosition::BottomRight;
  }
  return AdPosition::Center;
}

}  // namespace

std::string_view AdsManager::bannerPositionName(BannerPosition position) {
  // A negative value turns into a huge index in this cast, so the one upper-bound test below
  // rejects it too. Index 3 gives "TopRight"; 10 is out of range and gives an empty view, a name
  // that ShowBannerads ignores.
  const auto index = static_cast<std::size_t>(position);
  return index < bannerPlaces().size() ? bannerPlaces()[index].name : std::string_view{};
}

// Fills one tier's slot with a new view and starts its load. The slot is taken by reference
// because the member itself is replaced. Without an SDK it returns null and leaves the slot as it
// was; otherwise the returned pointer is borrowed from the slot, so callers should use it at once
// and not keep it.
platform::BannerView* AdsManager::loadBannerTier(std::shared_ptr<platform::BannerView>& slot,
                                                 Format format, Tier tier, AdSize size,
                                                 AdPosition position, Handler loaded,
                                                 Handler failed) {
  platform::AdsSdk* ads = sdk();
  if (ads == nullptr) return nullptr;
  const std::string unit = unitFor(format, tier);
  // Replacing the shared_ptr only drops a reference, so the old view is told to destroy itself
  // first.
  if (slot) slot->destroy();
  slot = ads->createBanner(unit, size, position);
  // Handlers go on before load(), so that an answer from the SDK's thread cannot arrive ahead of
  // them.
  slot->onAdLoaded = eventFor(loaded);
  if (failed != nullptr) slot->onAdFailedToLoad = failureFor(failed);
  slot->load(platform::AdRequest{});
  return slot.get();
}

// ---------------------------------------------------------------------------------------------
// Banners

void AdsManager::ShowBannerads(std::string name) {
  // A name that matches no entry falls through the loop below and requests nothing.
  if (!InternetStatus() || name.empty() || !adUnits.bannerIds.IsShowBanner) return;
  for (const BannerPlace& place : bannerPlaces())
    if (place.name == name) {
      LoadBanner(place.size, place.position);
      return;
    }
}

void AdsManager::HideBannerAd() {
  // More than one slot can hold a view: a tier that failed keeps its own while the next tier fills
  // another, so all three are gone through.
  for (const auto* slot : {&HighPricesBanner, &MediumPricesBanner, &NormalPricesBanner})
    if (*slot) (*slot)->hide();
}

void AdsManager::DestroyBannerAd() {
  for (const auto* slot : {&HighPricesBanner, &MediumPricesBanner, &NormalPricesBanner})
    if (*slot) (*slot)->destroy();
}

// Starts the chain at the highest tier in use; the failure handlers carry it downwards. With High
// off and Medium and Normal on, Medium is asked first and Normal only if Medium fails. With all
// three off nothing is requested.
void AdsManager::LoadBanner(AdSize size, AdPosition position) {
  if (!adUnits.bannerIds.IsShowBanner) return;
  // Kept for the failure handlers, which receive no size or position and read these when they ask
  // the next tier. A second call before the first has failed overwrites them, so the later values
  // win.
  BannerTempSize = size;
  BannerTemppos = position;
  if (Ecpm.HighEcpmAds)
    RequestBannerHighPrice(size, position);
  else if (Ecpm.MediumEcpmAds)
    RequestBannerMediumPrices(size, position);
  else if (Ecpm.NormalEcpmAds)
    RequestBannerNormalPrices(size, position);
}

void AdsManager::RequestBannerHighPrice(AdSize size, AdPosition position) {
  if (!InternetStatus()) return;
  loadBannerTier(HighPricesBanner, Format::Banner, High, size, position,
                 &AdsManager::HandleBannerOnAdLoadedHighPrices,
                 &AdsManager::HandleBannerOnAdFailedHighPrices);
}

void AdsManager::RequestBannerMediumPrices(AdSize size, AdPosition position) {
  // Tested again because the High failure handler gets here some time after LoadBanner, when the
  // connection may be gone; the chain then stops.
  if (!InternetStatus()) return;
  loadBannerTier(MediumPricesBanner, Format::Banner, Medium, size, position,
                 &AdsManager::HandleBannerOnAdLoadedMediumPrices,
                 &AdsManager::HandleBannerOnAdFailedMediumPrices);
}

void AdsManager::RequestBannerNormalPrices(AdSize size, AdPosition position) {
  if (!InternetStatus()) return;
  loadBannerTier(NormalPricesBanner, Format::Banner, Normal, size, position,
                 &AdsManager::HandleBannerOnAdLoadedNormalPrices,
                 &AdsManager::HandleBannerOnAdFailedNormalPrices);
}

// The handlers run on the SDK's thread. A failed tier hands over at once, in the next frame.

void AdsManager::HandleBannerOnAdLoadedHighPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Banner HandleAdLoaded event received High Prices");
}

void AdsManager::HandleBannerOnAdFailedHighPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Banner HandleAd Failed event received High Prices");
  // The manager is reached only inside the posted step, on the main loop, while the log comes with
  // the sender. The tier switches are read when the step runs, not when the request was made. A
  // Medium tier that is off is passed over for Normal.
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.MediumEcpmAds)
      manager.RequestBannerMediumPrices(manager.BannerTempSize, manager.BannerTemppos);
    else if (manager.Ecpm.NormalEcpmAds)
      manager.RequestBannerNormalPrices(manager.BannerTempSize, manager.BannerTemppos);
  });
}

void AdsManager::HandleBannerOnAdLoadedMediumPrices(const AdEventSender& sender,
                                                    const AdEventArgs&) {
  sender.log->write("Banner HandleAdLoaded event received Medium Prices");
}

void AdsManager::HandleBannerOnAdFailedMediumPrices(const AdEventSender& sender,
                                                    const AdEventArgs&) {
  // The next tier's request writes no line, so the log line can go first, from here.
  sender.log->write("Banner HandleAd Failed event received Medium Prices");
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.NormalEcpmAds)
      manager.RequestBannerNormalPrices(manager.BannerTempSize, manager.BannerTemppos);
  });
}

void AdsManager::HandleBannerOnAdLoadedNormalPrices(const AdEventSender& sender,
                                                    const AdEventArgs&) {
  sender.log->write("Banner HandleAdLoaded event received Normal Prices");
}

void AdsManager::HandleBannerOnAdFailedNormalPrices(const AdEventSender& sender,
                                                    const AdEventArgs&) {
  // No tier is left, so the chain ends here until a new request is made.
  sender.log->write("Banner HandleAd Failed event received Normal Prices");
}

// ---------------------------------------------------------------------------------------------
// Medium rectangles

void AdsManager::ShowMediumRectangleads() {
  // While a rectangle is on screen further calls do nothing; HideMediumRectangleAd clears the flag
  // again.
  if (!adUnits.mediumRectangleIds.IsShowMediumRectangleAds || !InternetStatus() ||
      IsDisPlayMediumRectangle)
    return;
  // Listed from the highest price down, as the loop takes the first match: with High in use but
  // not loaded and Medium loaded, Medium is shown.
  const struct {
    bool inUse;
    bool loaded;
    platform::BannerView* view;
    const char* slot;
  } tiers[] = {
      {Ecpm.HighEcpmAds, IsLoadHighMediumRectangle, HighPricesMediumRectangle.get(),
       "HighPricesMediumRectangle"},
      {Ecpm.MediumEcpmAds, IsLoadMediumMediumRectangle, MediumPricesMediumRectangle.get(),
       "MediumPricesMediumRectangle"},
      {Ecpm.NormalEcpmAds, IsLoadNormalMediumRectangle, NormalPricesMediumRectangle.get(),
       "NormalPricesMediumRectangle"},
  };
  for (const auto& tier : tiers) {
    if (!tier.inUse || !tier.loaded) continue;
    // The loaded flag and the slot are separate state, so the view is tested before it is used. A
    // mismatch ends the call without trying a lower tier and leaves the display flag false.
    if (tier.view == nullptr) {
      engine().log().write(std::string("AdsManager: ") + tier.slot +
                           " is marked loaded but holds no view; not shown");
      return;
    }
    tier.view->show();
    IsDisPlayMediumRectangle = true;
    return;
  }
}

void AdsManager::HideMediumRectangleAd() {
  for (const auto* slot :
       {&HighPricesMediumRectangle, &MediumPricesMediumRectangle, &NormalPricesMediumRectangle})
    if (*slot) {
      (*slot)->hide();
      IsDisPlayMediumRectangle = false;
    }
  // Asks for a fresh rectangle for the next show, starting at the top tier in use again, whichever
  // tier was shown. This runs even if no slot held a view.
  LoadMediumRectangle();
}

void AdsManager::DestroyMediumRectangleAd() {
  if (!adUnits.mediumRectangleIds.IsShowMediumRectangleAds) return;
  for (const auto* slot :
       {&HighPricesMediumRectangle, &MediumPricesMediumRectangle, &NormalPricesMediumRectangle})
    if (*slot) (*slot)->destroy();
}

// BesideMediumRectangle::arrange asks this too, so the ad and the pieces beside it are placed from
// one setting.
AdPosition AdsManager::mediumRectanglePlace() const {
  return placeOf(adUnits.mediumRectangleIds.MediumRectanglePosition);
}

void AdsManager::LoadMediumRectangle() {
  if (!adUnits.mediumRectangleIds.IsShowMediumRectangleAds || !InternetStatus()) return;
  LoadMediumRectangle(AdSize::mediumRectangle(), mediumRectanglePlace());
}

void AdsManager::LoadMediumRectangle(AdSize size, AdPosition position) {
  // Read back by the failure handlers, as with banners. They are stored before the request methods
  // test the switch and the connection, so a refused request still changes them.
  MediumRectangleTempSize = size;
  MediumRectangleTemppos = position;
  if (Ecpm.HighEcpmAds)
    RequestMediumRectangleHighPrices(size, position);
  else if (Ecpm.MediumEcpmAds)
    RequestMediumRectangleMediumPrices(size, position);
  else if (Ecpm.NormalEcpmAds)
    RequestMediumRectangleNormalPrices(size, position);
}

void AdsManager::RequestMediumRectangleHighPrices(AdSize size, AdPosition position) {
  if (!adUnits.mediumRectangleIds.IsShowMediumRectangleAds || !InternetStatus()) return;
  // The result is null when there is no SDK, and then there is nothing to hide. Hiding follows
  // straight after the load call so that ShowMediumRectangleads decides when the ad is seen.
  if (auto* view = loadBannerTier(HighPricesMediumRectangle, Format::MediumRectangle, High, size,
                                  position, &AdsManager::HandleOnMediumBannerAdLoadedHighPrices,
                                  &AdsManager::HandleOnMediumBannerAdFailedToLoadHighPrices))
    view->hide();  // loads hidden
}

void AdsManager::RequestMediumRectangleMediumPrices(AdSize size, AdPosition position) {
  if (!adUnits.mediumRectangleIds.IsShowMediumRectangleAds || !InternetStatus()) return;
  if (auto* view =
          loadBannerTier(MediumPricesMediumRectangle, Format::MediumRectangle, Medium, size,
                         position, &AdsManager::HandleOnMediumBannerAdLoadedMediumPrices,
                         &AdsManager::HandleOnMediumBannerAdFailedToLoadMediumPrices))
    view->hide();  // loads hidden
}

void AdsManager::RequestMediumRectangleNormalPrices(AdSize size, AdPosition position) {
  if (!adUnits.mediumRectangleIds.IsShowMediumRectangleAds || !InternetStatus()) return;
  // The last tier: a failure ends the chain.
  if (auto* view =
          loadBannerTier(NormalPricesMediumRectangle, Format::MediumRectangle, Normal, size,
                         position, &AdsManager::HandleOnMediumBannerAdLoadedNormalPrices, nullptr))
    view->hide();  // loads hidden
}

// The handlers run on the SDK's thread; the loaded flags change on the main loop.

void AdsManager::HandleOnMediumBannerAdLoadedHighPrices(const AdEventSender& sender,
                                                        const AdEventArgs&) {
  sender.log->write(" High PricesMedium Banner Loaded");
  // One flag is true afterwards, that of the tier that loaded last. If High loaded once and a
  // reload then ends at Medium, the flags go from 1, 0, 0 to 0, 1, 0, and ShowMediumRectangleads
  // passes over the older High view.
  onMainLoop(sender, [](AdsManager& manager) {
    manager.IsLoadHighMediumRectangle = true;
    manager.IsLoadMediumMediumRectangle = false;
    manager.IsLoadNormalMediumRectangle = false;
  });
}

void AdsManager::HandleOnMediumBannerAdFailedToLoadHighPrices(const AdEventSender& sender,
                                                              const AdEventArgs& args) {
  // The message is used here and not in the posted step, which runs later, when this handler's
  // arguments may be gone.
  sender.log->write("MediumBannerLoadError: " + args.message);
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.MediumEcpmAds)
      manager.RequestMediumRectangleMediumPrices(manager.MediumRectangleTempSize,
                                                 manager.MediumRectangleTemppos);
    else if (manager.Ecpm.NormalEcpmAds)
      manager.RequestMediumRectangleNormalPrices(manager.MediumRectangleTempSize,
                                                 manager.MediumRectangleTemppos);
  });
}

void AdsManager::HandleOnMediumBannerAdLoadedMediumPrices(const AdEventSender& sender,
                                                          const AdEventArgs&) {
  sender.log->write("MediumBanner:Loaded");
  onMainLoop(sender, [](AdsManager& manager) {
    manager.IsLoadHighMediumRectangle = false;
    manager.IsLoadMediumMediumRectangle = true;
    manager.IsLoadNormalMediumRectangle = false;
  });
}

void AdsManager::HandleOnMediumBannerAdFailedToLoadMediumPrices(const AdEventSender& sender,
                                                                const AdEventArgs& args) {
  sender.log->write("MediumBannerLoadError: " + args.message);
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.NormalEcpmAds)
      manager.RequestMediumRectangleNormalPrices(manager.MediumRectangleTempSize,
                                                 manager.MediumRectangleTemppos);
  });
}

void AdsManager::HandleOnMediumBannerAdLoadedNormalPrices(const AdEventSender& sender,
                                                          const AdEventArgs&) {
  sender.log->write("MediumBanner:Loaded");
  // Clearing the higher two matters here: the show loop tests them first and would stop at a stale
  // flag.
  onMainLoop(sender, [](AdsManager& manager) {
    manager.IsLoadHighMediumRectangle = false;
    manager.IsLoadMediumMediumRectangle = false;
    manager.IsLoadNormalMediumRectangle = true;
  });
}

}  // namespace vondra
