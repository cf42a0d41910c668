// CarWash: the start, the contact table and the mud pit.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "service_fixture.h"

namespace vondra::tasks_test {
namespace {

using CarWashContacts = ServiceFixture;

// Start has to put the car into a known state before a zone is met: realTexture on the paint,
// WorkShop hidden and one camera rendering. cam1 is not assigned by hand but found through its
// tag, so the last three checks show that the lookup reached the right camera and that cam2 does
// not draw beside it.
TEST_F(CarWashContacts, StartLeavesTheCarCleanTheWorkshopHiddenAndTheMainCameraFound) {
  start();
  EXPECT_EQ(paint->mainTexture, realTexture);
  EXPECT_FALSE(shown(wash->WorkShop));
  // The first camera in the children of "MainCamera", the object itself included.
  EXPECT_EQ(wash->cam1, mainCamera);
  EXPECT_FALSE(wash->cam2->enabled());
  EXPECT_TRUE(mainCamera->enabled());
}

// One row for a zone that switches a single object. In each row shownBefore is the opposite of
// shownAfter, so a zone that did nothing would fail the first check.
struct ZoneCase {
  const char* zone;
  const char* object;  // the CarWash field the zone switches
  bool shownBefore;
  bool shownAfter;
  const char* logLine;  // "" when it writes none
};

class ZoneRows : public ServiceFixture, public ::testing::WithParamInterface<ZoneCase> {};

// The table is built before a CarWash exists, so a row can hold only the field's name. An unknown
// name gives nullptr, which the caller's assertion stops on.
GameObject* fieldObject(CarWash& w, const std::string& field) {
  if (field == "mudfountain") return w.mudfountain;
  if (field == "ServiceStation") return w.ServiceStation;
  if (field == "FuelStation") return w.FuelStation;
  if (field == "WorkShop") return w.WorkShop;
  if (field == "busStop") return w.busStop;
  return nullptr;
}

TEST_P(ZoneRows, SwitchItsObjectOnceAndDisableItself) {
  const ZoneCase& row = GetParam();
  start();
  GameObject* object = fieldObject(*wash, row.object);
  ASSERT_NE(object, nullptr);
  object->setActive(row.shownBefore);
  enter(row.zone);
  EXPECT_EQ(shown(object), row.shownAfter);
  EXPECT_FALSE(zones.at(row.zone)->enabled());
  // An empty logLine skips the count; it does not ask for zero lines.
  if (*row.logLine != '\0') {
    EXPECT_EQ(log.count(row.logLine), 1u);
  }
  // Driving back through the zone does nothing: its collider is off.
  object->setActive(row.shownBefore);
  // The exit ends the first contact, so the next enter is a new arrival and only the disabled
  // collider can keep the object as it was reset.
  contacts().exit(*zones.at(row.zone), *body);
  enter(row.zone);
  EXPECT_EQ(shown(object), row.shownBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZoneRows,
    ::testing::Values(ZoneCase{"mud on", "mudfountain", false, true, "colllide"},
                      ZoneCase{"Wash_station_On", "ServiceStation", false, true, ""},
                      ZoneCase{"Wash_station_Off", "ServiceStation", true, false, ""},
                      ZoneCase{"FuelStaionOn", "FuelStation", false, true,
                               "fuel station on collide"},
                      ZoneCase{"FuelStaionOff", "FuelStation", true, false, ""},
                      ZoneCase{"WorkShopOn", "WorkShop", false, true, "Work shop on"},
                      ZoneCase{"WorkShopOff", "WorkShop", true, false, "Work shop off"},
                      ZoneCase{"bus_stop_on", "busStop", false, true, ""}),
    [](const auto& info) {
      std::string name;
      // Test names may not hold spaces, so "mud on" becomes "mudon" and "Wash_station_On" becomes
      // "WashstationOn". The cast is needed because isalnum is undefined for negative char values.
      for (const char c : std::string(info.param.zone))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

TEST_F(CarWashContacts, MudOnAlsoShowsTheMudMarker) {
  start();
  enter("mud on");
  EXPECT_TRUE(shown(wash->MudPOINt));
}

TEST_F(CarWashContacts, MudOffMakesTheCarMuddyAndSendsItToTheWashForTwoSeconds) {
  start();
  enter("mud on");
  mark();
  enter("mud off");
  EXPECT_TRUE(shown(wash->soappoint));
  EXPECT_EQ(paint->mainTexture, mudTexture);
  EXPECT_EQ(log.count("name of the body materialCarPaint"), 1u);
  EXPECT_FALSE(shown(wash->mudfountain));
  EXPECT_FALSE(shown(wash->MudPOINt));
  EXPECT_TRUE(shown(wash->gowash));
  EXPECT_FALSE(zones.at("mud off")->enabled());
  // The two moments lie on either side of the two-second limit, so rounding to a frame cannot
  // decide the result.
  at(1.9);
  EXPECT_TRUE(shown(wash->gowash));
  at(2.1);
  EXPECT_FALSE(shown(wash->gowash));
}

TEST_F(CarWashContacts, AnyOtherNameChangesNothing) {
  start();
  // Counted after the start, so that only lines caused by the contact would change it.
  const auto before = log.lines().size();
  enter("Untitled");
  frames(5);
  EXPECT_TRUE(zones.at("Untitled")->enabled());
  EXPECT_TRUE(shown(wash->controls));
  EXPECT_FALSE(frozen());
  EXPECT_EQ(log.lines().size(), before);
}

TEST_F(CarWashContacts, AZoneWithoutABoxColliderIsSwitchedAndLoggedNotDisabled) {
  start();
  GameObject& zone = engine.activeScene().createObject("bus_stop_on");
  // A sphere instead of the box the component looks for: the object is still switched, but the
  // zone's own collider stays enabled.
  auto& sphere = zone.addComponent<platform::Collider>();
  sphere.shape = platform::Collider::Shape::Sphere;
  sphere.isTrigger = true;
  contacts().enter(sphere, *body);
  EXPECT_TRUE(shown(wash->busStop));
  EXPECT_TRUE(sphere.enabled());
  EXPECT_EQ(log.count("CarWash: no box collider on \"bus_stop_on\""), 1u);
}

TEST_F(CarWashContacts, NoMainCameraIsLoggedAndTheWashStillRuns) {
  // Must be set before start(), which builds the scene.
  withMainCamera = false;
  start();
  EXPECT_EQ(wash->cam1, nullptr);
  EXPECT_EQ(log.count("CarWash: no active object tagged \"MainCamera\"; step skipped"), 1u);
  mark();
  enter("soappoint");
  at(21.0);
  EXPECT_TRUE(shown(wash->controls));
  // The wash meets the missing camera twice. Each time only that step is skipped, which is why the
  // controls still come back.
  EXPECT_EQ(log.count("CarWash: cam1 is not set; step skipped"), 2u);
}

}  // namespace
}  // namespace vondra::tasks_test
