// The stars each mode pays for a completed level, from what the mode asks.

#include "level/level_stars.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vondra {
namespace {

struct StarsCase {
  const char* name;
  const char* mode;
  LevelResult result;
  int stars;
};

LevelResult parked(float timeLeft, int hits, float offset, float angle) {
  LevelResult r;
  r.timeLeft = timeLeft;
  r.hits = hits;
  r.park = ParkAlignment{offset, angle};
  return r;
}

LevelResult stunt(float timeLeft, int hits, int taken, int onTrack) {
  LevelResult r;
  r.timeLeft = timeLeft;
  r.hits = hits;
  r.coinsTaken = taken;
  r.coinsOnTrack = onTrack;
  r.park = ParkAlignment{0.0f, 0.0f};
  return r;
}

LevelResult race(int place) {
  LevelResult r;
  r.place = place;
  return r;
}

const StarsCase kCases[] = {
    // Parking: time left, hits and a perfect / good park.
    {"ParkingPerfect", "Parking", parked(0.5f, 0, 0.1f, 2.0f), 3},
    {"ParkingPerfectAtTheBounds", "Parking", parked(0.3f, 0, 0.25f, 4.0f), 3},
    {"ParkingGoodParkOnly", "Parking", parked(0.5f, 0, 0.4f, 2.0f), 2},
    {"ParkingLittleTimeLeft", "Parking", parked(0.2f, 0, 0.1f, 2.0f), 2},
    {"ParkingOneHit", "Parking", parked(0.9f, 1, 0.0f, 0.0f), 2},
    {"ParkingTwoHits", "Parking", parked(0.9f, 2, 0.0f, 0.0f), 1},
    {"ParkingAskew", "Parking", parked(0.9f, 0, 0.0f, 12.0f), 1},
    {"ParkingJustInTime", "Parking", parked(0.05f, 0, 0.0f, 0.0f), 1},
    {"ParkingWithoutABay", "Parking", LevelResult{}, 1},
    // Wash: the longer road allows more time and hits, and a good park is enough for three.
    {"WashGoodPark", "Wash", parked(0.3f, 0, 0.5f, 8.0f), 3},
    {"WashTwoHits", "Wash", parked(0.9f, 2, 0.1f, 1.0f), 2},
    {"WashThreeHits", "Wash", parked(0.9f, 3, 0.1f, 1.0f), 1},
    {"WashAskew", "Wash", parked(0.9f, 0, 0.1f, 15.0f), 2},
    {"WashAcrossTheBay", "Wash", parked(0.9f, 0, 0.1f, 30.0f), 1},
    {"WashLate", "Wash", parked(0.04f, 0, 0.0f, 0.0f), 1},
    // Stunt: the track's coins.
    {"StuntEveryCoin", "Stunt", stunt(0.5f, 0, 5, 5), 3},
    {"StuntEveryCoinLate", "Stunt", stunt(0.1f, 0, 5, 5), 2},
    {"StuntHalfTheCoins", "Stunt", stunt(0.5f, 0, 3, 6), 2},
    {"StuntHalfTheCoinsAndAHit", "Stunt", stunt(0.5f, 1, 3, 6), 2},
    {"StuntFewCoins", "Stunt", stunt(0.9f, 0, 2, 6), 1},
    {"StuntTwoHits", "Stunt", stunt(0.9f, 2, 6, 6), 1},
    {"StuntATrackWithoutCoins", "Stunt", stunt(0.5f, 0, 0, 0), 3},
    // Race: the place.
    {"RaceFirst", "Race", race(1), 3},
    {"RaceSecond", "Race", race(2), 2},
    {"RaceThird", "Race", race(3), 1},
    {"RaceLast", "Race", race(4), 1},
    {"RacePlaceNotKnown", "Race", race(0), 1},
    // Any other mode pays the one star of a completion.
    {"NoMode", "", parked(1.0f, 0, 0.0f, 0.0f), 1},
};

class LevelStarsOf : public ::testing::TestWithParam<StarsCase> {};

TEST_P(LevelStarsOf, AResult) {
  const StarsCase& c = GetParam();
  EXPECT_EQ(levelStars(c.mode, c.result), c.stars);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, LevelStarsOf, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelStars, EachModeIsItsOwnTable) {
  // A perfect park with every coin, in second place: each mode reads its own part.
  LevelResult r = parked(0.5f, 0, 0.0f, 0.0f);
  r.place = 2;
  r.coinsTaken = 1;
  r.coinsOnTrack = 4;
  EXPECT_EQ(parkingStars(r), 3);
  EXPECT_EQ(washStars(r), 3);
  EXPECT_EQ(stuntStars(r), 1);
  EXPECT_EQ(raceStars(r), 2);
}

}  // namespace
}  // namespace vondra
