#pragma once

#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vondra::scenes {

// Small helpers the scene builders share to lay out the 1280 x 720 interface.

// The strip along the top of the reference layout where a banner ad may show (the tallest,
// an adaptive banner, takes 108 px of it at any window size): titles and buttons stay below.
inline constexpr float kBannerStripHeight = 112.0f;
// The middle of the row just below that strip where a level keeps its pause button, its timer
// and its coins.
inline constexpr float kHudRowY = kBannerStripHeight + 40.0f;

// An empty object under `parent` (a root when null) covering the whole of it, to group widgets.
platform::GameObject& stretchedObject(platform::Scene& scene, platform::GameObject* parent,
                                      std::string name);
// A root object with a Canvas and a full-screen rect.
platform::GameObject& canvasObject(platform::Scene& scene, std::string name);
// A picture that fills its parent.
platform::GameObject& fullScreenImage(platform::Scene& scene, platform::GameObject& parent,
                                      std::string name, const platform::Color& color);
// An invisible button covering `size` around `centre` (top-left origin, y down).
platform::GameObject& buttonAt(platform::Scene& scene, platform::GameObject& parent,
                               std::string name, platform::Vec2 centre, platform::Vec2 size);
// A button showing `label`.
platform::GameObject& textButtonAt(platform::Scene& scene, platform::GameObject& parent,
                                   std::string name, platform::Vec2 centre, platform::Vec2 size,
                                   std::string label, const platform::Color& textColor);
// Binds the object's button to `target`'s operation named `operation`.
void bindButton(platform::GameObject& button, platform::Component& target,
                std::string_view operation);

}  // namespace vondra::scenes
