/*
 * Small builders from which the menu's panels are put together: each creates a scene object under
 * a given parent, adds its UI components and returns the part a caller is likely to adjust.
 * Fixed-size blocks and labels go through one placement helper, and the loading bar is a block
 * with a fill inside. The bind functions come afterwards, since they work on a button that already
 * exists.
 */
#include "scenes/main_menu/menu_widgets.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/ui_builder.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::UiRect;

namespace {
// The centre counts from the parent's top-left corner, not the screen's. Something in the middle
// of a 560 by 320 box therefore goes at (280, 160), wherever the box itself stands.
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

// The colour's alpha decides how much shows through: 0.6 black dims what lies behind, and 0 leaves
// it in full view.
GameObject& menuPanel(platform::Scene& scene, GameObject& parent, std::string name,
                      const platform::Color& color) {
  return fullScreenImage(scene, parent, std::move(name), color);
}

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
  // The caption follows the button's height alone: 70 gives a font size of 31.5 and 50 gives 22.5.
  // A long text is not shrunk to the width here.
  widget.fontSize = size.y * 0.45f;
  return button;
}

// Returns the fill, not the track, so the caller can move the bar with setFillAmount. To hide the
// whole bar, switch off the fill's parent object.
platform::Image& loadingBar(platform::Scene& scene, GameObject& parent, platform::Vec2 centre,
                            platform::Vec2 size, const platform::Color& color) {
  platform::Image& track =
      block(scene, parent, "Bar", centre, size, platform::Color{0.1f, 0.1f, 0.12f, 0.9f});
  GameObject& fillObject = scene.createObject("Fill", &track.gameObject());
  auto& rect = fillObject.addComponent<UiRect>();
  rect.anchor = UiRect::Anchor::Stretch;
  rect.position = {3.0f, 3.0f};
  rect.size = {3.0f, 3.0f};
  auto& fill = fillObject.addComponent<platform::Image>();
  fill.color = color;
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  // Starts empty; an amount of 0.5 would show half the width.
  fill.setFillAmount(0.0f);
  return fill;
}

// The state is fixed when binding, so a button either opens or closes its object and never toggles
// it; pressing again changes nothing. The button must already carry a Button component, as the
// lookup is used unchecked.
void bindShow(GameObject& button, GameObject& object, bool shown) {
  // Scene objects live as long as the scene, and so does the button.
  GameObject* target = &object;
  button.getComponent<platform::Button>()->bind([target, shown] { target->setActive(shown); });
}

// The argument is chosen at build time and stays the same for every press, as with "coins" for
// "ShowAd". The same need for a Button component applies.
void bindButtonWith(GameObject& button, platform::Component& target, std::string operation,
                    std::string argument) {
  button.getComponent<platform::Button>()->bind(target, std::move(operation), std::move(argument));
}

}  // namespace vondra::scenes
