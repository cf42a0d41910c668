#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace vondra::scenes {

// Pictures the menu draws itself, so the scene needs no picture files.

// A loading picture: a sky-to-road gradient with a car's side view in front of it.
std::shared_ptr<platform::Sprite> loadingPicture(const platform::Color& sky,
                                                 const platform::Color& ground,
                                                 const platform::Color& car);
// A button face: a rounded block of `fill` with a darker rim.
std::shared_ptr<platform::Sprite> buttonFace(const platform::Color& fill);
// The sound switch's two faces: a speaker with sound waves, or crossed out.
std::shared_ptr<platform::Sprite> speakerIcon(bool soundOn);
// A padlock.
std::shared_ptr<platform::Sprite> padlockIcon();
// A large plate with rounded corners and a rim, as the dashboard behind the gauge.
std::shared_ptr<platform::Sprite> plateFace(const platform::Color& fill);
// A white ring filling its picture, to be tinted and swept round as a round progress dial.
std::shared_ptr<platform::Sprite> ringPicture();
// A dark round badge with a light rim, for an icon that must read over anything.
std::shared_ptr<platform::Sprite> badgeFace();
// A gold coin: round, with its rim, a raised V and light from the top-left.
std::shared_ptr<platform::Sprite> coinIcon();
// The face of the showroom's button for a car not yet bought: it reads "Buy" on its left and
// leaves a dark pocket on its right for the price.
std::shared_ptr<platform::Sprite> buyFace();
// A painted sign board with a rim and bolts; panel titles stand on it.
std::shared_ptr<platform::Sprite> signBoard(const platform::Color& paint);
// A round gauge: chrome bezel, dark face, a tick for every half step of a scale from 0 to
// `scaleTop` round 270 degrees (0 at the lower left), red from `redFrom`, and a small fuel scale
// in the gap at the bottom.
std::shared_ptr<platform::Sprite> dialFace(int scaleTop, float redFrom);
// A gauge needle pointing up, its turning point near its foot.
std::shared_ptr<platform::Sprite> needlePicture(const platform::Color& paint);
// The cap over the needles' axle.
std::shared_ptr<platform::Sprite> hubPicture();
// The picture on a mode's card.
enum class ModeIcon { Wash, Stunt, Parking, Race };
std::shared_ptr<platform::Sprite> modeIcon(ModeIcon kind);
// The picture on a steering choice.
enum class ControlIcon { Tilt, Arrows, Wheel };
std::shared_ptr<platform::Sprite> controlIcon(ControlIcon kind);

}  // namespace vondra::scenes
