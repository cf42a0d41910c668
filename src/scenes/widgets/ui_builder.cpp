/*
 * Creates the interface objects of a scene. A helper makes an object in the given scene, adds its
 * rect and other components, and returns a reference, so the caller can add to it or place
 * children under it. Objects either stretch over their parent or sit at an explicit centre and
 * size. Wiring a button to its operation is a separate, later step.
 */
#include "scenes/widgets/ui_builder.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::UiRect;

namespace {
// Adds a new rect instead of looking for an existing one, so it is meant for an object that has
// none yet.
void stretch(GameObject& object) {
  auto& rect = object.addComponent<UiRect>();
  rect.anchor = UiRect::Anchor::Stretch;
  rect.position = {0.0f, 0.0f};
  rect.size = {0.0f, 0.0f};
}
}  // namespace

GameObject& stretchedObject(platform::Scene& scene, GameObject* parent, std::string name) {
  GameObject& object = scene.createObject(std::move(name), parent);
  stretch(object);
  return object;
}

GameObject& canvasObject(platform::Scene& scene, std::string name) {
  GameObject& canvas = scene.createObject(std::move(name));
  canvas.addComponent<platform::Canvas>();
  stretch(canvas);
  return canvas;
}

GameObject& fullScreenImage(platform::Scene& scene, GameObject& parent, std::string name,
                            const platform::Color& color) {
  GameObject& object = stretchedObject(scene, &parent, std::move(name));
  object.addComponent<platform::Image>().color = color;
  return object;
}

GameObject& buttonAt(platform::Scene& scene, GameObject& parent, std::string name,
                     platform::Vec2 centre, platform::Vec2 size) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  auto& rect = object.addComponent<UiRect>();
  rect.anchor = UiRect::Anchor::TopLeft;
  // The position is the middle, not the corner: centre (300, 200) with size (200, 80) covers x 200
  // to 400 and y 160 to 240.
  rect.position = centre;
  rect.size = size;
  object.addComponent<platform::Button>();
  return object;
}

GameObject& textButtonAt(platform::Scene& scene, GameObject& parent, std::string name,
                         platform::Vec2 centre, platform::Vec2 size, std::string label,
                         const platform::Color& textColor) {
  GameObject& object = buttonAt(scene, parent, std::move(name), centre, size);
  auto& text = object.addComponent<platform::Text>();
  text.text = std::move(label);
  text.color = textColor;
  // The font follows the height alone: a button 50 high gets size 30, however long its label is.
  text.fontSize = size.y * 0.6f;
  return object;
}

void bindButton(GameObject& button, platform::Component& target, std::string_view operation) {
  // The object must already hold a Button, as those from buttonAt and textButtonAt do.
  button.getComponent<platform::Button>()->bind(target, std::string(operation));
}

}  // namespace vondra::scenes
