#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace vondra::platform {
class Camera;
class Material;
class Texture;
}  // namespace vondra::platform

namespace vondra {

// A single-stage wash bay: a contact by the object named "Player" (checked 0.1 seconds after
// it enters) takes control, puts this component's object on the wash stand and runs water for
// 4 seconds with the wash-bay camera, leaving the body soapy. The object carrying it needs a
// rigid body of its own; the bay's water machinery is the Animation on "water set (3)".
class washScript : public platform::Component {
  VONDRA_COMPONENT(washScript)
 public:
  platform::GameObject* rain = nullptr;
  platform::GameObject* waterpoint = nullptr;
  platform::GameObject* soappoint = nullptr;
  platform::GameObject* controls = nullptr;
  platform::GameObject* carpos = nullptr;  // the wash stand
  platform::GameObject* water = nullptr;
  platform::Camera* cam2 = nullptr;  // the wash-bay camera
  platform::Camera* cam1 = nullptr;  // the main camera
  std::shared_ptr<platform::Material> bodymaterial;
  std::shared_ptr<platform::Material> soapmatrial;  // not used
  std::shared_ptr<platform::Texture> mudtexture;    // not used
  std::shared_ptr<platform::Texture> realtexture;   // not used
  std::shared_ptr<platform::Texture> soaptexture;

 private:
  bool iswashed = false;  // never read

 public:
  bool washed() const { return iswashed; }

  void onTriggerEnter(platform::Collider& other) override;

  // Timed sequence.
  platform::Sequence soap();

 private:
  // One run per entering collider, held by handle across its wait.
  platform::Sequence entered(platform::Handle<platform::Component> other);
};

}  // namespace vondra
