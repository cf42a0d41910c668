#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace vondra::platform {
class Image;
}

namespace vondra::scenes {

// A five-pointed star: `earned` gold with a dark rim and light from the top-left, else a dim
// hollow one (a star the level has still to earn). Made once and shared.
std::shared_ptr<platform::Sprite> starPicture(bool earned);

// Three stars side by side under one object named `name` centred at `centre` in `parent`,
// each `starSize` square, `gap` apart, shown unearned.
struct StarRow {
  platform::GameObject* row = nullptr;
  std::vector<platform::Image*> stars;
};
StarRow starRow(platform::Scene& scene, platform::GameObject& parent, std::string name,
                platform::Vec2 centre, float starSize, float gap);

}  // namespace vondra::scenes
