/*
 * Checks the list of draw commands built from a scene's UI, using real engine objects and no
 * window. The fixture loads one small scene, and a test then changes a component, the window size
 * or the look and has the list built again. It picks out the commands of one object and one kind
 * and compares their rects, colours, texts and points with numbers worked out by hand. Nothing is
 * cached between builds on the test side, so a change made to a component is expected in the very
 * next list.
 */
#if defined(VONDRA_HAS_WINDOW)

#include "app/ui_draw/ui_draw_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ui_draw/ui_geometry.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selection.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"

namespace vondra::app {
namespace {

using platform::Color;
using platform::GameObject;
using platform::UiRect;
using platform::Vec2;
using Kind = DrawCommand::Kind;

// At this window size the layout scale is 1, so tests that keep the default can compare against
// the placed sizes directly.
const Vec2 kReference{1280, 720};

// A canvas with a panel, a button with a caption, a toggle and an input field, each placed by
// its top-left corner in the reference layout.
class UiDrawListTest : public ::testing::Test {
 protected:
  // The objects are made inside the load callback and their addresses kept, so the tests can
  // change them later without searching the scene.
  void SetUp() override {
    engine.loadSceneNow("Test", [&](platform::Scene& s) {
      canvas = &s.createObject("Canvas");
      canvas->addComponent<platform::Canvas>();
      panel = &place(s, "Panel", canvas, {100, 50}, {200, 100});
      panelImage = &panel->addComponent<platform::Image>();
      panelImage->color = Color{1, 0, 0, 1};
      // The parent is the panel, so the position counts from the panel's corner: 100 + 10 puts the
      // button at x = 110 in the reference layout.
      play = &place(s, "Play", panel, {10, 10}, {120, 40});
      play->addComponent<platform::Button>();
      playImage = &play->addComponent<platform::Image>();
      playImage->color = Color{0.2f, 0.4f, 0.8f, 1};
      caption = &play->addComponent<platform::Text>();
      caption->text = "Play";
      caption->fontSize = 24;
      sound = &place(s, "Sound", canvas, {400, 400}, {200, 40});
      toggle = &sound->addComponent<platform::Toggle>();
      name = &place(s, "Name", canvas, {400, 500}, {300, 50});
      field = &name->addComponent<platform::InputField>();
      field->setText("Ada");
    });
  }

  // Anchor and pivot are both the top-left corner, which makes the position simply the distance
  // right and down from the parent's top-left corner. With another anchor or pivot, the expected
  // numbers in the tests would no longer follow from plain addition.
  GameObject& place(platform::Scene& s, std::string objectName, GameObject* parent, Vec2 at,
                    Vec2 size) {
    GameObject& object = s.createObject(std::move(objectName), parent);
    auto& rect = object.addComponent<UiRect>();
    rect.anchor = UiRect::Anchor::TopLeft;
    rect.pivot = {0, 0};
    rect.position = at;
    rect.size = size;
    return object;
  }

  // Builds a fresh list on each call. No engine frame has to run between changing a component and
  // seeing it drawn.
  std::vector<DrawCommand> drawn(Vec2 screen = kReference, const UiLook& look = {}) {
    return buildUiDrawList(engine, screen, look);
  }
  // Keeps the drawing order and returns copies, so the result stays valid after the temporary list
  // passed in is gone. An object that draws nothing of this kind gives an empty vector.
  static std::vector<DrawCommand> of(const std::vector<DrawCommand>& all, const GameObject* o,
                                     Kind kind) {
    std::vector<DrawCommand> picked;
    for (const DrawCommand& c : all)
      if (c.object == o && c.kind == kind) picked.push_back(c);
    return picked;
  }

  // Must stay above the engine, which is constructed with it: members are built in this order and
  // destroyed in reverse, so the log outlives the engine.
  platform::DebugLog log;
  platform::Engine engine{log};
  // These pointers are filled by SetUp and own nothing. They belong to the scene loaded there, so
  // a test that loads another scene must not use them.
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  platform::Image* panelImage = nullptr;
  GameObject* play = nullptr;
  platform::Image* playImage = nullptr;
  platform::Text* caption = nullptr;
  GameObject* sound = nullptr;
  platform::Toggle* toggle = nullptr;
  GameObject* name = nullptr;
  platform::InputField* field = nullptr;
};

TEST_F(UiDrawListTest, PanelsLayOutFromTheReferenceOntoAnyWindowSize) {
  struct Case {
    Vec2 screen;
    ScreenRect panel;
  };
  // The scale is the smaller of width / 1280 and height / 720, and the space left over is split
  // evenly. For 1280x1024 the scale is 1 and (1024 - 720) / 2 = 152 is added to y, giving 202. For
  // 2560x720, (2560 - 1280) / 2 = 640 is added to x, giving 740.
  const std::vector<Case> cases{
      {{1280, 720}, {100, 50, 200, 100}},
      {{1920, 1080}, {150, 75, 300, 150}},
      {{640, 360}, {50, 25, 100, 50}},
      {{1280, 1024}, {100, 202, 200, 100}},  // taller: bars above and below
      {{2560, 720}, {740, 50, 200, 100}},    // wider: bars left and right
  };
  for (const Case& c : cases) {
    const auto quads = of(drawn(c.screen), panel, Kind::Quad);
    // Stops the test here when the count is wrong, because the lines below index the first
    // element.
    ASSERT_EQ(quads.size(), 1u) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(quads[0].rect.x, c.panel.x) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(quads[0].rect.y, c.panel.y) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(quads[0].rect.width, c.panel.width);
    EXPECT_FLOAT_EQ(quads[0].rect.height, c.panel.height);
    EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1}));
  }
}

TEST_F(UiDrawListTest, DrawsParentsBeforeChildrenAndHigherCanvasesLast) {
  engine.loadSceneNow("Order", [&](platform::Scene& s) {
    // Created first but sorted highest, so a list that merely followed creation order would put it
    // first and fail.
    GameObject& top = s.createObject("Top");
    top.addComponent<platform::Canvas>().sortingOrder = 5;
    top.addComponent<platform::Image>().color = Color{0, 1, 0, 1};
    GameObject& bottom = s.createObject("Bottom");
    bottom.addComponent<platform::Canvas>();
    bottom.addComponent<platform::Image>().color = Color{0, 0, 1, 1};
    GameObject& child = s.createObject("Child", &bottom);
    child.addComponent<platform::Image>().color = Color{1, 1, 0, 1};
    GameObject& hidden = s.createObject("Hidden", &bottom);
    hidden.addComponent<platform::Image>();
    hidden.setActive(false);
    GameObject& off = s.createObject("Off", &bottom);
    off.addComponent<platform::Image>().setEnabled(false);
  });
  const auto all = drawn();
  // Five images exist, but one sits on an inactive object and one is itself disabled, and both
  // must be left out.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object->name, "Bottom");
  EXPECT_EQ(all[1].object->name, "Child");
  EXPECT_EQ(all[2].object->name, "Top");
  EXPECT_FLOAT_EQ(all[2].rect.width, 1280.0f);  // the canvas object is the whole screen
}

TEST_F(UiDrawListTest, CanvasGroupAlphasMultiplyIntoTheColours) {
  canvas->addComponent<platform::CanvasGroup>().alpha = 0.5f;
  panel->addComponent<platform::CanvasGroup>().alpha = 0.5f;
  // The panel's alpha is its own colour times both groups: 0.8 * 0.5 * 0.5 = 0.2. The caption gets
  // only the groups, 0.5 * 0.5 = 0.25, since a parent image's colour does not pass to its
  // children.
  panelImage->color.a = 0.8f;
  EXPECT_FLOAT_EQ(of(drawn(), panel, Kind::Quad)[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(of(drawn(), play, Kind::Text)[0].color.a, 0.25f);
  // At zero alpha the command is dropped altogether, not emitted as an invisible one.
  canvas->getComponent<platform::CanvasGroup>()->alpha = 0.0f;
  EXPECT_TRUE(of(drawn(), play, Kind::Text).empty());
}

TEST_F(UiDrawListTest, ButtonsLookHoveredPressedAndDisabled) {
  const Color face{0.2f, 0.4f, 0.8f, 1};
  UiLook hovered;
  hovered.hovered = play;
  UiLook held;
  held.held = {play};
  struct Case {
    const char* what;
    UiLook look;
    bool interactable;
    Color image;
    std::size_t quads;  // the face, plus a veil when hovered or pressed
  };
  // Pressing darkens the face, so blue goes from 0.8 to 0.8 * 0.75 = 0.6, and adds the veil. The
  // disabled case also passes the hovered look, which shows that being disabled wins: the tint is
  // the disabled one and no veil appears.
  const std::vector<Case> cases{
      {"normal", {}, true, face, 1},
      {"hovered", hovered, true, face, 2},
      {"pressed", held, true, face * Color{0.75f, 0.75f, 0.75f, 1}, 2},
      {"disabled", hovered, false, face * Color{0.7f, 0.7f, 0.7f, 0.5f}, 1},
  };
  for (const Case& c : cases) {
    // The cases share one button, so each must set this flag or it would inherit the previous
    // case's value.
    play->getComponent<platform::Button>()->interactable = c.interactable;
    const auto all = drawn(kReference, c.look);
    const auto quads = of(all, play, Kind::Quad);
    ASSERT_EQ(quads.size(), c.quads) << c.what;
    EXPECT_EQ(quads[0].color, c.image) << c.what;
    // The caption is drawn last, over the veil.
    EXPECT_EQ(of(all, play, Kind::Text)[0].color,
              Color{1} * controlTint(controlStateOf(*play, c.look)))
        << c.what;
  }
}

TEST_F(UiDrawListTest, TextsScaleWithTheWindow) {
  const auto texts = of(drawn({1920, 1080}), play, Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Play");
  // The scale is 1080 / 720 = 1.5, so the font goes from 24 to 36 and the width from 120 to 180.
  EXPECT_FLOAT_EQ(texts[0].fontSize, 36.0f);
  EXPECT_FLOAT_EQ(texts[0].rect.x, 165.0f);  // (100 + 10) * 1.5
  EXPECT_FLOAT_EQ(texts[0].rect.width, 180.0f);
}

TEST_F(UiDrawListTest, TogglesShowACheckMarkOnlyWhenOn) {
  EXPECT_EQ(of(drawn(), sound, Kind::Quad).size(), 1u);  // the box
  EXPECT_TRUE(of(drawn(), sound, Kind::Polyline).empty());
  toggle->setIsOn(true);
  const auto checks = of(drawn(), sound, Kind::Polyline);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].points.size(), 3u);
  // A toggle with a picture of its own shows its state through the picture.
  auto texture = platform::Texture::create(4, 4, platform::Texture::Format::RGBA32, false);
  // The toggle is still on here, so the missing check mark below is due to the picture alone.
  sound->addComponent<platform::Image>().sprite =
      platform::Sprite::create(texture, {}, {0.5f, 0.5f}, 100);
  EXPECT_TRUE(of(drawn(), sound, Kind::Polyline).empty());
  EXPECT_EQ(of(drawn(), sound, Kind::Quad)[0].texture, texture);
}

TEST_F(UiDrawListTest, InputFieldsShowTheirTextAndACaretWhileEdited) {
  const auto idle = of(drawn(), name, Kind::Text);
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].text, "Ada");
  // The font size follows the field's height of 50, giving 27.5 at scale 1.
  EXPECT_FLOAT_EQ(idle[0].fontSize, 50 * 0.55f);
  EXPECT_EQ(idle[0].alignment, platform::Text::Alignment::Left);
  EXPECT_FALSE(idle[0].caret);
  UiLook editing;
  // The caret needs both this field to be the edited one and the blink to be in its lit half.
  editing.editing = field;
  editing.caretOn = true;
  EXPECT_TRUE(of(drawn(kReference, editing), name, Kind::Text)[0].caret);
  editing.caretOn = false;  // the blink's dark half
  EXPECT_FALSE(of(drawn(kReference, editing), name, Kind::Text)[0].caret);
}

TEST_F(UiDrawListTest, FilledPicturesAreCutOrSwept) {
  auto texture = platform::Texture::create(100, 100, platform::Texture::Format::RGB24, false);
  panelImage->sprite = platform::Sprite::create(texture, {0, 0, 50, 100}, {0.5f, 0.5f}, 100);
  panelImage->fillMethod = platform::Image::FillMethod::Horizontal;
  panelImage->setFillAmount(0.5f);
  auto quads = of(drawn(), panel, Kind::Quad);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].rect.width, 100.0f);
  const UvRect part = spriteUvs(*panelImage->sprite);  // the left half of the texture
  // The sprite's u range is 0 to 0.495, as its inner edge stops half a texel short of 50 / 100.
  // Half filled, it ends at 0.2475, so the picture is cut and not squeezed.
  EXPECT_FLOAT_EQ(quads[0].uv.max.x, part.min.x + (part.max.x - part.min.x) * 0.5f);
  EXPECT_EQ(quads[0].texture, texture);

  panelImage->fillMethod = platform::Image::FillMethod::Radial360;
  const auto fans = of(drawn(), panel, Kind::Fan);
  ASSERT_EQ(fans.size(), 1u);
  // The fill amount is still 0.5, a half turn clockwise around the centre (200, 100): up to (200,
  // 50), then (300, 50), (300, 150) and (200, 150).
  EXPECT_EQ(fans[0].points.size(), 5u);  // centre, top middle, two corners, bottom middle
  EXPECT_FLOAT_EQ(fans[0].points[0].x, 200.0f);
  EXPECT_FLOAT_EQ(fans[0].uvs[2].x, part.max.x);  // the top-right corner of the sprite
  EXPECT_FLOAT_EQ(fans[0].uvs[2].y, part.min.y);

  // Nothing filled means no command of either kind, not an empty fan.
  panelImage->setFillAmount(0.0f);
  EXPECT_TRUE(of(drawn(), panel, Kind::Fan).empty());
  EXPECT_TRUE(of(drawn(), panel, Kind::Quad).empty());
}

TEST_F(UiDrawListTest, OutlinesTheSelectedControlWhenAsked) {
  engine.service<platform::Selection>().select(play);
  // Being selected is not enough, because the default look leaves the highlight off.
  EXPECT_TRUE(of(drawn(), play, Kind::Outline).empty());
  UiLook look;
  look.highlightSelection = true;
  EXPECT_EQ(of(drawn(kReference, look), play, Kind::Outline).size(), 1u);
}

}  // namespace
}  // namespace vondra::app

#endif
