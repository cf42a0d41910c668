/*
 * Reads and writes the parking sensors' switch for each game mode in an in-memory store. The
 * defaults are checked first, while the store is still empty, and then two modes are changed.
 */
#include "state/parking_sensors_setting.h"

#include <gtest/gtest.h>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

TEST(ParkingSensorsSetting, OnInParkingOffInTheOtherModesUntilStored) {
  platform::DebugLog log;
  auto settings = platform::Settings::inMemory(log);
  const struct {
    std::string_view mode;
    bool on;
  } defaults[] = {{keys::ModeParking, true},
                  {keys::ModeWash, false},
                  {keys::ModeStunt, false},
                  {keys::ModeRace, false}};
  for (const auto& d : defaults) EXPECT_EQ(parkingSensorsOn(*settings, d.mode), d.on) << d.mode;

  // Each mode keeps its own choice, under a key of its own beside the existing ones.
  settings->setString(keys::Mode, keys::ModeParking);
  // Both calls store the opposite of the mode's default, so a choice that was not kept would show.
  setParkingSensors(*settings, keys::ModeParking, false);
  setParkingSensors(*settings, keys::ModeRace, true);
  EXPECT_FALSE(parkingSensorsOn(*settings, keys::ModeParking));
  EXPECT_TRUE(parkingSensorsOn(*settings, keys::ModeRace));
  EXPECT_FALSE(parkingSensorsOn(*settings, keys::ModeStunt));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(settings->getInt("ParkingSensorsParking", -1), 0);
  EXPECT_EQ(settings->getInt("ParkingSensorsRace", -1), 1);
  // The key for the current mode sits beside the new ones and must keep its text.
  EXPECT_EQ(settings->getString(keys::Mode), keys::ModeParking);
}

}  // namespace
}  // namespace vondra
