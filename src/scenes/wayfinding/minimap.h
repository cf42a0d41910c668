#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra {
class mpcamera;
}
namespace vondra::platform {
class Camera;
class Image;
}  // namespace vondra::platform

namespace vondra::scenes {

// The minimap in a corner of a level or a race: the overhead camera (`overhead`, with its lens
// `lens`) draws the streets round the player's car into `frame`, and icons over it show the
// car, the next destination (wherever a DestinationBeacon stands; at the rim when it is off the
// map) and the opponents. The stored choice (keys::Minimap) turns it with the car, keeps north
// up, or switches it off. Only a game that draws its frames does any of this.
class Minimap : public platform::Component {
  VONDRA_COMPONENT(Minimap)
 public:
  enum class View { HeadingUp, NorthUp, Off };

  mpcamera* overhead = nullptr;
  platform::Camera* lens = nullptr;
  platform::GameObject* frame = nullptr;  // the picture's rectangle, the lens's viewport
  platform::GameObject* playerIcon = nullptr;
  platform::GameObject* destinationIcon = nullptr;
  std::vector<platform::GameObject*> opponents;      // cars to mark, in the world
  std::vector<platform::GameObject*> opponentIcons;  // one each
  platform::Vec2 size{160.0f, 160.0f};               // of `frame`, in the reference layout
  // The options panel's buttons of the choice, in the order of View: the chosen one is marked.
  std::vector<platform::Image*> choiceFaces;

  View view() const { return view_; }
  // Stores the choice and shows the map so.
  void choose(View view);
  void HeadingUp() { choose(View::HeadingUp); }
  void NorthUp() { choose(View::NorthUp); }
  void MapOff() { choose(View::Off); }

  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;

 private:
  void apply();
  platform::GameObject* destination() const;

  View view_ = View::HeadingUp;
};

// The stored texts of the choice.
std::string_view minimapViewName(Minimap::View view);
Minimap::View minimapViewNamed(std::string_view name);

// Where `world` shows on a map centred on `centre` whose top points along `mapHeading` (radians
// clockwise from north, +z), `halfExtent` metres from the centre to an edge: x to the right, y
// up, -1 .. 1 across the map.
platform::Vec2 minimapPoint(const platform::Vec3& world, const platform::Vec3& centre,
                            float mapHeading, float halfExtent);
// `point` brought inside the square of half-width `limit`, keeping its direction from the centre.
platform::Vec2 keptOnMap(platform::Vec2 point, float limit);

}  // namespace vondra::scenes
