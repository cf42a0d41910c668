#include "level/level_stars.h"

#include <limits>

#include "state/stored_keys.h"

namespace vondra {

namespace {

constexpr float kAnyOffset = std::numeric_limits<float>::infinity();
constexpr float kAnyAngle = 90.0f;
constexpr int kAnyHits = std::numeric_limits<int>::max();

// Best row first. Parking asks for the verdicts' limits: three stars are a perfect park.
constexpr StarRow kParking[] = {
    {3, 0.30f, 0, kPerfectOffset, kPerfectAngle, 0.0f, 0},
    {2, 0.10f, 1, kGoodOffset, kGoodAngle, 0.0f, 0},
};
constexpr StarRow kWash[] = {
    {3, 0.25f, 0, kGoodOffset, kGoodAngle, 0.0f, 0},
    {2, 0.05f, 2, 1.0f, 20.0f, 0.0f, 0},
};
constexpr StarRow kStunt[] = {
    {3, 0.20f, 0, kAnyOffset, kAnyAngle, 1.0f, 0},
    {2, 0.0f, 1, kAnyOffset, kAnyAngle, 0.5f, 0},
};
constexpr StarRow kRace[] = {
    {3, 0.0f, kAnyHits, kAnyOffset, kAnyAngle, 0.0f, 1},
    {2, 0.0f, kAnyHits, kAnyOffset, kAnyAngle, 0.0f, 2},
};

bool meets(const StarRow& row, const LevelResult& result) {
  if (result.timeLeft < row.minTimeLeft || result.hits > row.maxHits) return false;
  // A level without a bay has no alignment to ask for; a row that asks for one is not met.
  const bool asksPark = row.maxOffset != kAnyOffset || row.maxAngle < kAnyAngle;
  if (asksPark &&
      (!result.park || result.park->offset > row.maxOffset || result.park->angle > row.maxAngle))
    return false;
  // A track without coins has them all taken.
  if (row.minCoins > 0.0f && result.coinsOnTrack > 0 &&
      static_cast<float>(result.coinsTaken) <
          row.minCoins * static_cast<float>(result.coinsOnTrack))
    return false;
  if (row.maxPlace > 0 && (result.place < 1 || result.place > row.maxPlace)) return false;
  return true;
}

template <std::size_t N>
int starsFrom(const StarRow (&table)[N], const LevelResult& result) {
  for (const StarRow& row : table)
    if (meets(row, result)) return row.stars;
  return 1;
}

}  // namespace

int parkingStars(const LevelResult& result) {
  return starsFrom(kParking, result);
}
int washStars(const LevelResult& result) {
  return starsFrom(kWash, result);
}
int stuntStars(const LevelResult& result) {
  return starsFrom(kStunt, result);
}
int raceStars(const LevelResult& result) {
  return starsFrom(kRace, result);
}

int levelStars(std::string_view mode, const LevelResult& result) {
  if (mode == keys::ModeParking) return parkingStars(result);
  if (mode == keys::ModeWash) return washStars(result);
  if (mode == keys::ModeStunt) return stuntStars(result);
  if (mode == keys::ModeRace) return raceStars(result);
  return 1;
}

}  // namespace vondra
