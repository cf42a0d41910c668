/*
 * Walks the interface's objects in draw order and appends the commands that show each one, so the
 * place in the list is the stacking order. An ElementPainter works out an object's rect, scale,
 * group alpha and control state once, then adds its pictures, check box, field, hover or press
 * veil, and texts. Pointer, editing and caret state come in through UiLook, which is only read
 * here.
 */
#include "app/ui_draw/ui_draw_list.h"

#include <algorithm>
#include <cmath>

#include "app/ui_draw/ui_geometry.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/interaction.h"
#include "platform/ui/selection.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"

namespace vondra::app {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {
const Color kHoverVeil{1.0f, 1.0f, 1.0f, 0.16f};
// Lies over parts that are already tinted: white drops to 0.75 through the pressed tint, then to
// 0.75 * 0.86 = 0.645 under this veil.
const Color kPressVeil{0.0f, 0.0f, 0.0f, 0.14f};
const Color kBoxFill{0.96f, 0.96f, 0.96f, 1.0f};
const Color kBoxEdge{0.30f, 0.30f, 0.32f, 1.0f};
const Color kCheck{0.10f, 0.55f, 0.22f, 1.0f};
const Color kFieldText{0.08f, 0.08f, 0.10f, 1.0f};
const Color kFocusEdge{0.20f, 0.50f, 0.95f, 1.0f};
const Color kSelectionEdge{1.0f, 0.82f, 0.20f, 1.0f};

// Asks only whether a control is there, not whether it works, so that controlStateOf can tell
// Disabled from None.
bool isControl(const GameObject& object) {
  return object.getComponent<platform::Button>() != nullptr ||
         object.getComponent<platform::Toggle>() != nullptr ||
         object.getComponent<platform::InputField>() != nullptr;
}

// One usable control is enough for the whole object to count as usable.
bool anyUsable(const GameObject& object) {
  for (const auto* c : object.getComponents<platform::Button>())
    if (platform::canInteract(*c, c->interactable)) return true;
  for (const auto* c : object.getComponents<platform::Toggle>())
    if (platform::canInteract(*c, c->interactable)) return true;
  for (const auto* c : object.getComponents<platform::InputField>())
    if (platform::canInteract(*c, c->interactable)) return true;
  return false;
}

// How far an element is turned, in degrees counter-clockwise on the screen.
float turnOf(const GameObject& object) {
  float z = object.transform().localEulerAngles().z;
  // Brings slight clockwise turns close to zero: 359.995 becomes -0.005, which paintImage treats
  // as not turned.
  if (z > 180.0f) z -= 360.0f;
  return z;
}

Color faded(Color color, float alpha) {
  // Scales the colour's own alpha instead of replacing it: 0.8 in a group at 0.5 gives 0.4.
  color.a *= alpha;
  return color;
}

// Draws one object's own parts.
class ElementPainter {
 public:
  // Members are initialised in the order they are declared, not in the order listed here, so
  // `state_` must stay declared before `tint_`, which is computed from it. `out` and `look` are
  // kept by reference and must outlive the painter.
  ElementPainter(std::vector<DrawCommand>& out, const GameObject& object, Vec2 screenSize,
                 const UiLook& look)
      : out_(out),
        object_(object),
        rect_(platform::screenRectOf(object, screenSize)),
        factor_(platform::canvasScale(screenSize).factor),
        alpha_(platform::groupAlpha(object)),
        state_(controlStateOf(object, look)),
        tint_(controlTint(state_)),
        look_(look) {}

  void paint() {
    // An index and not an iterator, since appending may move the vector's storage. All that is
    // added from here on gets this object as its owner.
    const std::size_t first = out_.size();
    paintParts();
    for (std::size_t i = first; i < out_.size(); ++i) out_[i].object = &object_;
  }

 private:
  void paintParts() {
    // Written as a negated comparison so that a NaN alpha also draws nothing.
    if (!(alpha_ > 0.0f) || rect_.width <= 0.0f || rect_.height <= 0.0f) return;
    for (const auto* image : object_.getComponents<platform::Image>())
      if (image->enabled()) paintImage(*image);
    for (const auto* toggle : object_.getComponents<platform::Toggle>())
      if (toggle->enabled()) paintCheckBox(*toggle);
    for (const auto* field : object_.getComponents<platform::InputField>())
      if (field->enabled()) paintField(*field);
    // The veils come after the pictures and before the texts, so they change the background but
    // leave the label clear. Hovered has no tint of its own, so this veil is its only sign.
    if (state_ == ControlState::Hovered)
      out_.push_back(quadCommand(rect_, faded(kHoverVeil, alpha_)));
    if (state_ == ControlState::Pressed)
      out_.push_back(quadCommand(rect_, faded(kPressVeil, alpha_)));
    for (const auto* text : object_.getComponents<platform::Text>())
      if (text->enabled()) paintText(*text);
  }

  // Tint first, then group alpha: opaque white on a disabled control in a group at 0.5 becomes 0.7
  // grey with alpha 0.5 * 0.5 = 0.25.
  Color shade(const Color& color) const { return faded(color * tint_, alpha_); }

  void paintImage(const platform::Image& image) {
    const Color color = shade(image.color);
    if (!(color.a > 0.0f)) return;
    std::shared_ptr<platform::Texture> texture;
    UvRect uv;
    // Without a sprite or its texture the image is still drawn, as a plain area in its colour.
    if (image.sprite != nullptr && image.sprite->texture() != nullptr) {
      texture = image.sprite->texture();
      uv = spriteUvs(*image.sprite);
    }
    const float turn = turnOf(object_);
    if (image.fillMethod == platform::Image::FillMethod::None && std::abs(turn) > 0.01f) {
      // A turned picture, as a gauge's needle: a quad turned about the element's pivot.
      const auto* place = object_.getComponent<platform::UiRect>();
      DrawCommand command;
      command.kind = DrawCommand::Kind::Fan;
      command.color = color;
      command.texture = std::move(texture);
      // An object without a UiRect turns about its centre.
      command.points = turnedCorners(rect_, place != nullptr ? place->pivot : Vec2{0.5f}, turn);
      // Top-left, top-right, bottom-right, bottom-left: this must match the order of the corners
      // in `points`, or the picture comes out twisted.
      command.uvs = {uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}};
      out_.push_back(std::move(command));
      return;
    }
    if (image.fillMethod == platform::Image::FillMethod::Radial360) {
      FilledFan fan = radialFill(rect_, uv, image.fillAmount(), image.fillClockwise);
      // An empty fan means there is nothing to show at this fill amount, so no command is added.
      if (fan.points.empty()) return;
      DrawCommand command;
      command.kind = DrawCommand::Kind::Fan;
      command.color = color;
      command.texture = std::move(texture);
      command.points = std::move(fan.points);
      command.uvs = std::move(fan.uvs);
      out_.push_back(std::move(command));
      return;
    }
    // A picture with no fill method also comes this way when it is not turned, so linearFill has
    // to handle None as well as the straight fills.
    const auto filled = linearFill(rect_, uv, image.fillMethod, image.fillAmount());
    if (!filled) return;
    DrawCommand command = quadCommand(filled->rect, color);
    command.texture = std::move(texture);
    command.uv = filled->uv;
    out_.push_back(std::move(command));
  }

  // A toggle with a picture of its own shows its state through the picture (the game swaps
  // it); any other gets a check box.
  void paintCheckBox(const platform::Toggle& toggle) {
    // A disabled image, or one without a sprite, does not count as a picture, so the check box is
    // still drawn.
    for (const auto* image : object_.getComponents<platform::Image>())
      if (image->enabled() && image->sprite != nullptr) return;
    const ScreenRect box = checkBoxRect(rect_);
    // Line widths follow the box, with a floor that keeps them visible: a 40 px box gets a 2.8 px
    // edge and a 5.2 px check mark, a 10 px box a 1 px edge and a 2 px mark.
    const float edge = std::max(1.0f, box.height * 0.07f);
    out_.push_back(quadCommand(box, shade(kBoxFill)));
    out_.push_back(outlineCommand(box, shade(kBoxEdge), edge));
    if (!toggle.isOn()) return;
    DrawCommand check;
    check.kind = DrawCommand::Kind::Polyline;
    check.color = shade(kCheck);
    check.points = checkMarkPoints(box);
    check.thickness = std::max(2.0f, box.height * 0.13f);
    out_.push_back(std::move(check));
  }

  void paintField(const platform::InputField& field) {
    // Compared by address, so among several fields only the one being typed into shows the focus
    // edge and caret.
    const bool editing = look_.editing == &field;
    // With a picture on the object, that picture is the background, and neither the box nor the
    // focus edge is added.
    if (object_.getComponent<platform::Image>() == nullptr) {
      out_.push_back(quadCommand(rect_, shade(kBoxFill)));
      out_.push_back(outlineCommand(rect_, shade(editing ? kFocusEdge : kBoxEdge),
                                    std::max(1.0f, (editing ? 3.0f : 1.5f) * factor_)));
    }
    // Padding and text size follow the field's height, not the canvas scale: a 50 px field gets 10
    // px of padding and 27.5 px text.
    const float padding = rect_.height * 0.2f;
    DrawCommand text = textCommand(inset(rect_, padding), field.text(), rect_.height * 0.55f,
                                   shade(kFieldText), platform::Text::Alignment::Left);
    text.caret = editing && look_.caretOn;
    // Added even when the field is empty, because the caret is drawn as part of this command.
    out_.push_back(std::move(text));
  }

  void paintText(const platform::Text& text) {
    const Color color = shade(text.color);
    // Font sizes are in canvas units, so the factor turns them into window pixels.
    const float size = text.fontSize * factor_;
    if (text.text.empty() || !(color.a > 0.0f) || !(size > 0.0f)) return;
    out_.push_back(textCommand(rect_, text.text, size, color, text.alignment));
  }

  std::vector<DrawCommand>& out_;
  const GameObject& object_;
  ScreenRect rect_;
  float factor_;
  float alpha_;
  ControlState state_;
  Color tint_;
  const UiLook& look_;
};
}  // namespace

// The order of the checks sets the priority: a button that becomes unusable while held looks
// disabled, and one that is both held and hovered looks pressed.
ControlState controlStateOf(const GameObject& object, const UiLook& look) {
  if (!isControl(object)) return ControlState::None;
  if (!anyUsable(object)) return ControlState::Disabled;
  if (std::find(look.held.begin(), look.held.end(), &object) != look.held.end())
    return ControlState::Pressed;
  if (look.hovered == &object) return ControlState::Hovered;
  return ControlState::Normal;
}

// The result is multiplied into each colour, so white, returned for None, Normal and Hovered,
// changes nothing.
Color controlTint(ControlState state) {
  switch (state) {
    case ControlState::Pressed:
      return Color{0.75f, 0.75f, 0.75f, 1.0f};
    case ControlState::Disabled:
      return Color{0.7f, 0.7f, 0.7f, 0.5f};
    case ControlState::None:
    case ControlState::Normal:
    case ControlState::Hovered:
      break;
  }
  return Color{1.0f};
}

std::vector<DrawCommand> buildUiDrawList(platform::Engine& engine, Vec2 screenSize,
                                         const UiLook& look) {
  std::vector<DrawCommand> commands;
  const GameObject* selected = nullptr;
  // The service is asked for only if it exists. Otherwise `selected` stays null, which matches no
  // object in the loop.
  if (look.highlightSelection && engine.hasService<platform::Selection>())
    selected = engine.service<platform::Selection>().current();
  for (const GameObject* object : platform::uiDrawOrder(engine)) {
    ElementPainter(commands, *object, screenSize, look).paint();
    // The edge follows its own object directly, so objects later in the order can cover it.
    if (object == selected && isControl(*object)) {
      const float factor = platform::canvasScale(screenSize).factor;
      // The edge scales with the canvas but keeps a floor: 3 px at factor 1, and 2 px instead of
      // 1.5 at factor 0.5.
      commands.push_back(outlineCommand(platform::screenRectOf(*object, screenSize),
                                        faded(kSelectionEdge, platform::groupAlpha(*object)),
                                        std::max(2.0f, 3.0f * factor)));
      // Set by hand because this command is added outside ElementPainter::paint, which marks the
      // others.
      commands.back().object = object;
    }
  }
  return commands;
}

}  // namespace vondra::app
