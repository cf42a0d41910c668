#pragma once

#include <string>

namespace vondra {

// A banner's size and place, chosen by its name (see AdsManager::bannerPositionName).
enum class BannerPosition {
  TopSmartBanner = 0,
  BottomSmartBanner = 1,
  TopCenter = 2,
  TopRight = 3,
  TopLeft = 4,
  BottomCenter = 5,
  BottomRight = 6,
  BottomLeft = 7,
  AdaptiveTop = 8,
  AdaptiveBottom = 9,
};

// The medium rectangle's corner; any other value puts it in the centre of the screen.
enum class MediumAdsPosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// Per-format switches, places and ad units, set in the scene. Each format has a unit per price
// tier (high, medium, normal); the rewarded interstitial has a single one.
struct BannerIds {
  bool IsShowBanner = false;
  BannerPosition BannerAdsPosition = BannerPosition::TopSmartBanner;  // the start-up banner
  std::string HighPricesBannerID;
  std::string MediumPricesBannerID;
  std::string NormalPricesBannerID;
};

struct MediumRectangleIds {
  bool IsShowMediumRectangleAds = false;
  MediumAdsPosition MediumRectanglePosition = MediumAdsPosition::TopLeft;
  std::string HighPricesMediumRectangleID;
  std::string MediumPricesMediumRectangleID;
  std::string NormalPricesMediumRectangleID;
};

struct InterstitialIds {
  bool IsShowInterstitaleAds = false;
  std::string HighPricesInterstitalID;
  std::string MediumPricesInterstitalID;
  std::string NormalPricesInterstitalID;
};

struct RewardedIds {
  bool IsShowRewardedAds = false;
  std::string HighPricesRewardedID;
  std::string MediumPricesRewardedID;
  std::string NormalPricesRewardedID;
};

struct RewardedInterstitialIds {
  bool IsShowRewardedInterstitialAds = false;
  std::string NormalPricesRewardedInterstitialID;
};

struct AdUnitIds {
  BannerIds bannerIds;
  MediumRectangleIds mediumRectangleIds;
  InterstitialIds interstitialIds;
  RewardedIds rewardedIds;
  RewardedInterstitialIds rewardedInterstitialIds;
};

}  // namespace vondra
