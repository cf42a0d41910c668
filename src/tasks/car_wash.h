#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class Camera;
class Image;
class Material;
class Texture;
}  // namespace vondra::platform

namespace vondra {

class CheckpointController;

// On the player's car: runs the service tasks of a Wash level from the zones its colliders
// enter (mud pit, wash bay, fuel pump, the stations' show and hide zones) and fills the fuel
// gauge each frame. Which task follows the wash and the fuel stop depends on the stored level.
// It never ends the level; once the level is done or failed it no longer releases the car.
//
// The wash bay machinery is found by name while the wash runs: "Box001 (1)", "Box001",
// "Box002" and "SideBrushes" (Animation), "Clean1" and "Clean2" (rotater), "Clean3" (Animation,
// and a rotaterx in its children).
class CarWash : public platform::Component {
  VONDRA_COMPONENT(CarWash)
 public:
  platform::GameObject* parkbar = nullptr;
  platform::GameObject* rain = nullptr;
  platform::GameObject* mudfountain = nullptr;
  platform::GameObject* mudpoint = nullptr;  // not used
  platform::GameObject* MudPOINt = nullptr;
  platform::GameObject* wash_station = nullptr;  // not used
  platform::GameObject* ServiceStation = nullptr;
  platform::GameObject* FuelStation = nullptr;
  std::vector<platform::GameObject*> Levels;                  // not used
  std::vector<platform::GameObject*> wash_stations;           // not used
  std::vector<platform::GameObject*> Wash_StationsPositions;  // not used
  platform::Image* refuel = nullptr;        // the fuel gauge; must start below full
  platform::Camera* cam2 = nullptr;         // the wash-bay camera
  platform::Camera* cam1 = nullptr;         // the main camera, found at start
  platform::GameObject* CarBody = nullptr;  // not used
  std::shared_ptr<platform::Material> bodymaterial;
  std::shared_ptr<platform::Material> realmaterial;  // not used
  std::shared_ptr<platform::Material> soapmatrial;   // not used
  std::shared_ptr<platform::Texture> mudtexture;
  std::shared_ptr<platform::Texture> realtexture;
  std::shared_ptr<platform::Texture> soaptexture;
  platform::GameObject* water = nullptr;  // not used
  platform::GameObject* controls = nullptr;
  platform::GameObject* busStop = nullptr;
  platform::GameObject* tirepoint = nullptr;
  platform::GameObject* WorkShop = nullptr;
  bool iswashed = false;      // not used
  float camposition = 10.0f;  // not used
  platform::GameObject* gowash = nullptr;
  platform::GameObject* gopark = nullptr;
  platform::GameObject* gaspoint = nullptr;
  platform::GameObject* GoGasText = nullptr;

 private:
  bool isrefueling = false;

 public:
  platform::GameObject* soappoint = nullptr;
  platform::GameObject* Env = nullptr;      // not used
  platform::GameObject* carpos = nullptr;   // where the car stands in the wash bay
  platform::GameObject* carpos1 = nullptr;  // where the car leaves the wash bay
  platform::GameObject* mud = nullptr;      // not used

 private:
  bool iswash2 = false;  // never read

 public:
  platform::GameObject* water1 = nullptr;
  platform::GameObject* water2 = nullptr;
  platform::GameObject* water3 = nullptr;

 private:
  int count = 0;  // not used

 public:
  CheckpointController* check = nullptr;             // not used
  std::vector<platform::GameObject*> startPosition;  // rest places of Clean2, Clean1, Clean3
  platform::GameObject* gotire = nullptr;

  bool refueling() const { return isrefueling; }

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(platform::Collider& other) override;

  // Timed sequences.
  platform::Sequence gwash();
  platform::Sequence soap();
  platform::Sequence wait();
  platform::Sequence CleanWait();
  platform::Sequence gogas();
  platform::Sequence gpark();

 private:
  // The contact table, by the name of the touched zone.
  void touched(platform::GameObject& zone);
  // One-shot zones switch their box collider off.
  void disableZone(platform::GameObject& zone);
  void setBodyTexture(const std::shared_ptr<platform::Texture>& texture);
  void setCamera(platform::Camera* camera, bool enabled, std::string_view field);
  // The wash bay's brushes, switched together.
  void setBrushes(bool running);
  // False, after one log line, once the level has an outcome: the car stays as that left it.
  bool mayRelease(std::string_view step);
  int levelNumber();

  platform::OneTimeLog said_;
  bool warnedRelease_ = false;  // the gauge's skipped release was logged
};

}  // namespace vondra
