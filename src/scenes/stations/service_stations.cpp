// The stations together, and what a player's car carries to use them.

#include "scenes/stations/service_stations.h"

#include <string_view>

#include "garage/car_paint.h"
#include "platform/render/glow.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "scenes/parts/primitive_shapes.h"
#include "tasks/car_wash.h"
#include "tasks/tire_shop.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

// A small picture of one colour, speckled with a second: the car body's looks.
std::shared_ptr<platform::Texture> look(const Color& base, const Color& speck) {
  auto texture = platform::Texture::create(8, 8, platform::Texture::Format::RGB24, false);
  texture->fill(base);
  // Since 5 and 8 share no factor, the column (i * 5) % 8 runs 0, 5, 2, 7, 4, 1, 6, 3, so each row
  // and each column gets exactly one speck.
  for (int i = 0; i < 8; ++i) texture->setPixel((i * 5) % 8, i, speck);
  return texture;
}

// Searches depth first, testing the object itself before its children, so with duplicate names the
// first one met in child order wins. The match is exact, and null comes back when nothing carries
// the name.
GameObject* findInTree(GameObject& object, std::string_view name) {
  if (object.name == name) return &object;
  for (GameObject* child : object.children())
    if (GameObject* found = findInTree(*child, name)) return found;
  return nullptr;
}

}  // namespace

// The builders write into one shared struct, each setting its own pointers, so it is complete only
// once the looks are made too. The object pointers own nothing and stay usable only while the
// scene keeps those objects; the looks are shared pointers.
ServiceStations buildServiceStations(platform::Scene& scene, GameObject& ui,
                                     GameObject& drivingControls) {
  ServiceStations out;
  GameObject& root = scene.createObject("Stations");
  stations::buildMudPit(scene, root, out);
  stations::buildWashBay(scene, root, out);
  stations::buildFuelPump(scene, root, out);
  stations::buildTireShop(scene, root, out);
  stations::buildParkingBay(scene, root, ui, drivingControls, out);
  stations::buildBusStop(scene, root, out);
  stations::buildMessages(scene, ui, out);
  out.cleanLook = look(Color{1.0f, 1.0f, 1.0f, 1.0f}, Color{0.92f, 0.92f, 0.92f, 1.0f});
  out.mudLook = look(Color{0.42f, 0.3f, 0.16f, 1.0f}, Color{0.25f, 0.17f, 0.08f, 1.0f});
  out.soapLook = look(Color{0.85f, 0.92f, 1.0f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
  return out;
}

// Needs the struct returned by buildServiceStations, and a car whose body and wheels are already
// in place, because they are looked up by name here. Cars fitted from the same struct point at the
// same station objects and looks, so a marker switched for one car is switched for them all.
void fitServiceKit(GameObject& car, const ServiceStations& stations, GameObject& drivingControls) {
  auto& wash = car.addComponent<CarWash>();
  // Despite its name, parkbar receives the fuel pump's lamp. The parking progress bar goes
  // straight from buildParkingBay to the bay's ParkingLot.
  wash.parkbar = stations.pumpLamp;
  wash.mudfountain = stations.mudFountain;
  wash.MudPOINt = stations.mudMarker;
  wash.ServiceStation = stations.washBay;
  wash.FuelStation = stations.fuelStation;
  wash.refuel = stations.fuelGauge;
  wash.cam2 = stations.washCamera;
  // A car without a "Body" object, or whose body has no MeshRenderer, leaves bodymaterial as
  // CarWash set it up.
  if (GameObject* body = findInTree(car, "Body"))
    if (auto* paint = body->getComponent<platform::MeshRenderer>())
      wash.bodymaterial = paint->material;
  wash.mudtexture = stations.mudLook;
  wash.realtexture = stations.cleanLook;
  wash.soaptexture = stations.soapLook;
  wash.controls = &drivingControls;
  // Mud and soap show in their own colours over any paint.
  if (auto* paint = car.getComponentInChildren<CarPaint>(true))
    paint->coveringLooks = {stations.mudLook, stations.soapLook};
  wash.tirepoint = stations.tirePoint;
  wash.WorkShop = stations.workShop;
  wash.gowash = stations.goWash;
  wash.gopark = stations.goPark;
  wash.gaspoint = stations.gasPoint;
  wash.GoGasText = stations.goGas;
  wash.soappoint = stations.soapPoint;
  wash.carpos = stations.washStand;
  wash.carpos1 = stations.washExit;
  wash.water1 = stations.water1;
  wash.water2 = stations.water2;
  wash.water3 = stations.water3;
  wash.startPosition = stations.brushRests;
  wash.gotire = stations.goTire;
  wash.busStop = stations.busStop;

  auto& shop = car.addComponent<TireShop>();
  shop.dummies = stations.mechanics;
  // The same marker CarWash received above, as is goPark below, so both components act on one
  // object and a change to how either switches it affects the other.
  shop.tirepoint = stations.tirePoint;
  shop.stand = stations.lift;
  shop.changer = stations.changer;
  shop.changer1 = stations.changer1;
  shop.CarPos = stations.tireStand;
  shop.Tire1 = stations.looseTire1;
  shop.Tire2 = stations.looseTire2;
  // The tire the shop takes off: the car's front left wheel.
  shop.TireCar = findInTree(car, "WheelFL");
  shop.TireShop1 = stations.busyLamp;
  shop.Controls = &drivingControls;
  shop.gopark = stations.goPark;
}

}  // namespace vondra::scenes
