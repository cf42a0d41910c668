#pragma once

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace vondra::platform {
class Image;
class Text;
}  // namespace vondra::platform

namespace vondra::scenes {

// Interface pieces the menu is made of, laid out in the 1280 x 720 reference layout with
// positions as centres from the top-left corner.

// A full-screen panel: a block of `color` (transparent lets the 3D showroom through).
platform::GameObject& menuPanel(platform::Scene& scene, platform::GameObject& parent,
                                std::string name, const platform::Color& color);
// A block of colour (or a picture) of `size` around `centre`.
platform::Image& block(platform::Scene& scene, platform::GameObject& parent, std::string name,
                       platform::Vec2 centre, platform::Vec2 size, const platform::Color& color);
// A line of text of `size` around `centre`.
platform::Text& label(platform::Scene& scene, platform::GameObject& parent, std::string name,
                      platform::Vec2 centre, platform::Vec2 size, std::string text, float fontSize,
                      const platform::Color& color);
// A button drawn with `face`, its label on a child "Text".
platform::GameObject& faceButton(platform::Scene& scene, platform::GameObject& parent,
                                 std::string name, platform::Vec2 centre, platform::Vec2 size,
                                 std::string text, std::shared_ptr<platform::Sprite> face);
// A panel's title on a painted sign board, centred across the panel just below the banner
// strip. The sign is the returned text's parent, named "Sign"; the text is "Title".
platform::Text& titleSign(platform::Scene& scene, platform::GameObject& panel, std::string text,
                          const platform::Color& paint);
// The "Free coins" button: a gold face with a coin on it and dark words, so it reads.
platform::GameObject& freeCoinsButton(platform::Scene& scene, platform::GameObject& parent,
                                      platform::Vec2 centre, platform::Vec2 size);
// A loading bar's figure "Percentage" with a "%" beside it, the pair centred on `centre`; the
// figure is what the bar's component writes.
platform::Text& percentFigure(platform::Scene& scene, platform::GameObject& parent,
                              platform::Vec2 centre, float fontSize, const platform::Color& color);
// Where a panel's "Back" button stands, level with its title sign, and its size.
inline constexpr platform::Vec2 kBackCentre{90.0f, 160.0f};
inline constexpr platform::Vec2 kBackSize{140.0f, 56.0f};
// Where a title sign stands, and its size.
inline constexpr platform::Vec2 kTitleSignCentre{640.0f, 160.0f};
inline constexpr platform::Vec2 kTitleSignSize{520.0f, 80.0f};
// A row of a car's stats panel: the figure's name on the left of a 320-wide panel, its bar on
// the right, at height `y`. The bar's fill (its child "Value", empty at first) is returned.
platform::Image& figureRow(platform::Scene& scene, platform::GameObject& panel,
                           const std::string& name, float y);
// The coin balance: the menu's round coin and the figure, on a dark plate of `size` around
// `centre`, named "CoinBar"; the figure is returned.
platform::Text& coinBar(platform::Scene& scene, platform::GameObject& parent, platform::Vec2 centre,
                        platform::Vec2 size);
// A loading bar: a dark track with a fill "Fill" growing from the left, empty at first.
platform::Image& loadingBar(platform::Scene& scene, platform::GameObject& parent,
                            platform::Vec2 centre, platform::Vec2 size,
                            const platform::Color& color);

// Binds a button to show or hide `object` (a scene step, outside every component).
void bindShow(platform::GameObject& button, platform::GameObject& object, bool shown);
// Binds a button to `target`'s operation with a text argument.
void bindButtonWith(platform::GameObject& button, platform::Component& target,
                    std::string operation, std::string argument);

}  // namespace vondra::scenes
