#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
class Camera;
class Image;
class Texture;
}  // namespace vondra::platform

namespace vondra::scenes {

// The service stations of the Wash levels, standing in the city's lots, and the messages and
// gauges on the interface that go with them: every object the car's CarWash, TireShop and the
// bay's ParkingLot switch. Markers and effects start hidden; the car's tasks show them in turn.
struct ServiceStations {
  // The mud pit (WashLot, south side): its entry and exit zones ("mud on", "mud off"), the
  // fountain of mud drops and the pit's marker.
  platform::GameObject* mudOn = nullptr;
  platform::GameObject* mudOff = nullptr;
  platform::GameObject* mudFountain = nullptr;
  platform::GameObject* mudMarker = nullptr;
  // The automatic wash bay (WashLot, north side): the whole station, its entry marker and zone
  // ("soappoint"), where the car stands in it and leaves it, the three water effects, the rest
  // places of the brushes (Clean2, Clean1, Clean3) and its camera.
  platform::GameObject* washBay = nullptr;
  platform::GameObject* soapPoint = nullptr;
  platform::GameObject* washStand = nullptr;
  platform::GameObject* washExit = nullptr;
  platform::GameObject* water1 = nullptr;
  platform::GameObject* water2 = nullptr;
  platform::GameObject* water3 = nullptr;
  std::vector<platform::GameObject*> brushRests;
  platform::Camera* washCamera = nullptr;
  // The fuel pump (FuelLot): the station, its stop zone ("gaspoint"), its pump lamp and the
  // gauge on the interface.
  platform::GameObject* fuelStation = nullptr;
  platform::GameObject* gasPoint = nullptr;
  platform::GameObject* pumpLamp = nullptr;
  platform::Image* fuelGauge = nullptr;
  // The tire shop (TireLot): its shed, the solid stop marker "TirePoint", the lift and the two
  // changers (Animator), where the car stands, the loose tires, the busy lamp and the mechanics.
  platform::GameObject* workShop = nullptr;
  platform::GameObject* tirePoint = nullptr;
  platform::GameObject* lift = nullptr;
  platform::GameObject* changer = nullptr;
  platform::GameObject* changer1 = nullptr;
  platform::GameObject* tireStand = nullptr;
  platform::GameObject* looseTire1 = nullptr;
  platform::GameObject* looseTire2 = nullptr;
  platform::GameObject* busyLamp = nullptr;
  platform::GameObject* mechanics = nullptr;
  // The parking bay (ParkingLot, bay 7 until a level moves it), carrying the ParkingLot, and the
  // spot deep in it the car drives to.
  platform::GameObject* parkingBay = nullptr;
  platform::GameObject* parkingSpot = nullptr;
  // The bus stop on NS1, shown by its zone "bus_stop_on".
  platform::GameObject* busStop = nullptr;
  // Messages on the interface.
  platform::GameObject* goWash = nullptr;
  platform::GameObject* goPark = nullptr;
  platform::GameObject* goGas = nullptr;
  platform::GameObject* goTire = nullptr;
  // The car body's looks.
  std::shared_ptr<platform::Texture> cleanLook;
  std::shared_ptr<platform::Texture> mudLook;
  std::shared_ptr<platform::Texture> soapLook;
};

// Builds every station under a root "Stations", and the messages, the fuel gauge and the
// parking progress bar under `ui` (the interface root tagged "UI").
ServiceStations buildServiceStations(platform::Scene& scene, platform::GameObject& ui,
                                     platform::GameObject& drivingControls);

// Gives a player's car the CarWash and TireShop that run the stations' tasks on it.
void fitServiceKit(platform::GameObject& car, const ServiceStations& stations,
                   platform::GameObject& drivingControls);

namespace stations {
// The builders of the single stations, each filling its part of `out`.
void buildMudPit(platform::Scene& scene, platform::GameObject& root, ServiceStations& out);
void buildWashBay(platform::Scene& scene, platform::GameObject& root, ServiceStations& out);
void buildFuelPump(platform::Scene& scene, platform::GameObject& root, ServiceStations& out);
void buildTireShop(platform::Scene& scene, platform::GameObject& root, ServiceStations& out);
void buildParkingBay(platform::Scene& scene, platform::GameObject& root, platform::GameObject& ui,
                     platform::GameObject& drivingControls, ServiceStations& out);
void buildBusStop(platform::Scene& scene, platform::GameObject& root, ServiceStations& out);
void buildMessages(platform::Scene& scene, platform::GameObject& ui, ServiceStations& out);
}  // namespace stations

}  // namespace vondra::scenes
