/*
 * Builds the menu's interface pieces by creating scene objects, giving them a rectangle and
 * hanging an image or text on them. The larger pieces are put together from the smaller: the
 * backing block comes first, then its parts are placed in that block's own coordinates. Callers
 * get back a reference to the part they will go on changing, such as a fill or a figure, while the
 * scene keeps the objects. Bars start empty and figures at "0", and the bind functions attach what
 * a press does.
 */
#include "scenes/widgets/menu_widgets.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/percent_sign.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::UiRect;

namespace {
// The shared footing of block and label. The position is the rectangle's centre, measured from the
// parent's top-left corner, so a 140 x 56 piece at {90, 160} covers x 20 to 160 and y 132 to 188.
GameObject& placed(platform::Scene& scene, GameObject& parent, std::string name,
                   platform::Vec2 centre, platform::Vec2 size) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  auto& rect = object.addComponent<UiRect>();
  rect.anchor = UiRect::Anchor::TopLeft;
  rect.position = centre;
  rect.size = size;
  return object;
}
}  // namespace

GameObject& menuPanel(platform::Scene& scene, GameObject& parent, std::string name,
                      const platform::Color& color) {
  return fullScreenImage(scene, parent, std::move(name), color);
}

// The sprite is left unset here; callers wanting a picture pass white and assign the sprite to the
// returned image.
platform::Image& block(platform::Scene& scene, GameObject& parent, std::string name,
                       platform::Vec2 centre, platform::Vec2 size, const platform::Color& color) {
  auto& image =
      placed(scene, parent, std::move(name), centre, size).addComponent<platform::Image>();
  image.color = color;
  return image;
}

platform::Text& label(platform::Scene& scene, GameObject& parent, std::string name,
                      platform::Vec2 centre, platform::Vec2 size, std::string text, float fontSize,
                      const platform::Color& color) {
  auto& widget =
      placed(scene, parent, std::move(name), centre, size).addComponent<platform::Text>();
  widget.text = std::move(text);
  widget.fontSize = fontSize;
  widget.color = color;
  return widget;
}

// freeCoinsButton finds the caption by its name "Text", so the two must change together. The font
// is 0.45 of the height up to 40: a height of 56 gives 25.2, and 200 gives 40 rather than 90.
GameObject& faceButton(platform::Scene& scene, GameObject& parent, std::string name,
                       platform::Vec2 centre, platform::Vec2 size, std::string text,
                       std::shared_ptr<platform::Sprite> face) {
  GameObject& button = buttonAt(scene, parent, std::move(name), centre, size);
  button.addComponent<platform::Image>().sprite = std::move(face);
  GameObject& caption = scene.createObject("Text", &button);
  auto& rect = caption.addComponent<UiRect>();
  rect.anchor = UiRect::Anchor::Stretch;
  rect.position = {0.0f, 0.0f};
  rect.size = {0.0f, 0.0f};
  auto& widget = caption.addComponent<platform::Text>();
  widget.text = std::move(text);
  // Tall cards keep a caption of a button's size; the painter fits it to the face.
  widget.fontSize = std::min(size.y * 0.45f, 40.0f);
  return button;
}

platform::Text& titleSign(platform::Scene& scene, GameObject& panel, std::string text,
                          const platform::Color& paint) {
  // On the 520 x 80 board the title is 450 x 58 around {260, 36}, which leaves 35 free at each
  // side, 7 above and 15 below.
  platform::Image& sign =
      block(scene, panel, "Sign", kTitleSignCentre, kTitleSignSize, platform::Color{1.0f});
  sign.sprite = signBoard(paint);
  // The board's face, above its shadow and inside its rim and bolts.
  platform::Text& title =
      label(scene, sign.gameObject(), "Title", {kTitleSignSize.x * 0.5f, kTitleSignSize.y * 0.45f},
            {kTitleSignSize.x - 70.0f, kTitleSignSize.y - 22.0f}, std::move(text), 44.0f,
            platform::Color{1.0f});
  return title;
}

GameObject& freeCoinsButton(platform::Scene& scene, GameObject& parent, platform::Vec2 centre,
                            platform::Vec2 size) {
  GameObject& button = faceButton(scene, parent, "FreeCoins", centre, size, "Free coins",
                                  buttonFace(platform::Color{1.0f, 0.8f, 0.18f, 1.0f}));
  // The coin's right edge falls at 0.5 + 0.31 = 0.81 of the height, so a caption starting at 0.9
  // clears it: 40.5 against 45 on a button 50 high.
  const float icon = size.y * 0.62f;
  block(scene, button, "Coin", {size.y * 0.5f, size.y * 0.5f}, {icon, icon}, platform::Color{1.0f})
      .sprite = coinIcon();
  // The words take the face right of the coin, dark on the gold.
  GameObject* caption = button.findChild("Text");
  caption->getComponent<UiRect>()->position = {size.y * 0.9f, 0.0f};
  caption->getComponent<platform::Text>()->color = platform::Color{0.3f, 0.16f, 0.0f, 1.0f};
  return button;
}

// The name is both the label's text and its object's name. The label spans x 10 to 150 and the bar
// 160 to 300.
platform::Image& figureRow(platform::Scene& scene, GameObject& panel, const std::string& name,
                           float y) {
  label(scene, panel, name, {80.0f, y}, {140.0f, 28.0f}, name, 18.0f, platform::Color{1.0f})
      .alignment = platform::Text::Alignment::Left;
  platform::Image& track = block(scene, panel, name + " bar", {230.0f, y}, {140.0f, 14.0f},
                                 platform::Color{0.2f, 0.2f, 0.2f, 1.0f});
  // A child of the track, so {70, 7} is the middle of the 140 x 14 track and a full bar covers it
  // exactly.
  platform::Image& value = block(scene, track.gameObject(), "Value", {70.0f, 7.0f}, {140.0f, 14.0f},
                                 platform::Color{0.96f, 0.55f, 0.1f, 1.0f});
  value.fillMethod = platform::Image::FillMethod::Horizontal;
  value.setFillAmount(0.0f);
  return value;
}

platform::Text& coinBar(platform::Scene& scene, GameObject& parent, platform::Vec2 centre,
                        platform::Vec2 size) {
  platform::Image& bar = block(scene, parent, "CoinBar", centre, size, platform::Color{1.0f});
  bar.sprite = buttonFace(platform::Color{0.05f, 0.06f, 0.1f, 0.8f});
  const float coin = size.y * 0.75f;
  block(scene, bar.gameObject(), "CoinIcon", {size.y * 0.5f + 2.0f, size.y * 0.5f}, {coin, coin},
        platform::Color{1.0f})
      .sprite = coinIcon();
  // The figure right-aligned in the rest of the plate, clear of the coin.
  platform::Text& coins =
      label(scene, bar.gameObject(), "Coins", {size.x - 88.0f, size.y * 0.5f},
            {size.x - 70.0f, size.y - 12.0f}, "0", 30.0f, platform::Color{1.0f, 0.82f, 0.2f, 1.0f});
  coins.alignment = platform::Text::Alignment::Right;
  return coins;
}

// The seam between the two texts stands at centre.x: the figure ends there and grows leftwards, so
// the sign stays put as digits are added. At font size 40 the figure's box is the 160 left of the
// seam, and the sign's box starts 6 to its right.
platform::Text& percentFigure(platform::Scene& scene, GameObject& parent, platform::Vec2 centre,
                              float fontSize, const platform::Color& color) {
  const float box = fontSize * 4.0f;  // room for "100" and more
  platform::Text& figure = label(scene, parent, "Percentage", {centre.x - box * 0.5f, centre.y},
                                 {box, fontSize * 1.4f}, "0", fontSize, color);
  figure.alignment = platform::Text::Alignment::Right;
  platform::Text& sign = label(scene, parent, "PercentSign", {centre.x + fontSize * 0.9f, centre.y},
                               {fontSize * 1.5f, fontSize * 1.4f}, "%", fontSize, color);
  sign.alignment = platform::Text::Alignment::Left;
  sign.gameObject().addComponent<PercentSign>().figure = &figure;
  return figure;
}

platform::Image& loadingBar(platform::Scene& scene, GameObject& parent, platform::Vec2 centre,
                            platform::Vec2 size, const platform::Color& color) {
  platform::Image& track =
      block(scene, parent, "Bar", centre, size, platform::Color{0.1f, 0.1f, 0.12f, 0.9f});
  // Stretched over the track instead of having a fixed size, so the fill fits whatever size the
  // caller gives the bar.
  GameObject& fillObject = scene.createObject("Fill", &track.gameObject());
  auto& rect = fillObject.addComponent<UiRect>();
  rect.anchor = UiRect::Anchor::Stretch;
  rect.position = {3.0f, 3.0f};
  rect.size = {3.0f, 3.0f};
  auto& fill = fillObject.addComponent<platform::Image>();
  fill.color = color;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.setFillAmount(0.0f);
  return fill;
}

// The button must already carry a Button component. The value of `shown` is fixed at binding, so
// the press sets one state and does not toggle.
void bindShow(GameObject& button, GameObject& object, bool shown) {
  // Scene objects live as long as the scene, and so does the button.
  GameObject* target = &object;
  button.getComponent<platform::Button>()->bind([target, shown] { target->setActive(shown); });
}

void bindButtonWith(GameObject& button, platform::Component& target, std::string operation,
                    std::string argument) {
  button.getComponent<platform::Button>()->bind(target, std::move(operation), std::move(argument));
}

}  // namespace vondra::scenes
