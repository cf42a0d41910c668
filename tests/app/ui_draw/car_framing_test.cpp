// The car as the camera frames it lies under none of the page's controls, words or plates of
// words: the profile's car pages, for every car on its turntable, and the notes a level shows
// over the driving (the engine hint, the seat belt's notes, the help, the stations' messages),
// for every car at its start. At several window sizes.
#if defined(VONDRA_HAS_WINDOW)

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/render/view_math.h"
#include "app/ui_draw/page_layout_check.h"
#include "garage/car_selection.h"
#include "garage/main_menu.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/hit_test.h"
#include "scenes/build_list.h"
#include "scenes/cars/car_catalogue.h"
#include "state/stored_keys.h"

namespace vondra::app {
namespace {

using namespace layout_check;

// Windows as wide as the reference or wider: a squarer one shows the scene taller than the
// interface's layout, so any car there grows past what the page leaves it.
const Window kCarWindows[] = {kWindows[0], kWindows[1], kWindows[2]};

class CarFraming : public PageLayout {
 protected:
  void startProfile(int chosenCar) {
    settings->setString(keys::Privacy, "true");
    settings->setInt(keys::IsGameStart, 1);
    settings->setString(keys::PlayerName, "Mira");
    settings->setInt(keys::Gender, 1);
    settings->setInt(keys::CurrentPlayerSelect, chosenCar);
    engine.loadSceneNow(engine.sceneIndex(scenes::kProfile));
    menu = engine.findObjectOfType<main_menu>();
    ASSERT_NE(menu, nullptr);
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void press(const std::string& path) {
    GameObject* button = at(path);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->getComponent<platform::Button>()->press()) << path;
  }

  // Where the shown car's pieces fall on a screen of `size`, through the scene's camera.
  ScreenRect carOnScreen(Vec2 size) {
    std::vector<GameObject*> shown;
    for (GameObject* car : engine.findObjectOfType<car_selection>()->cars)
      if (car->activeInHierarchy()) shown.push_back(car);
    return onScreen(shown, size);
  }

  // Where the drawn pieces under `roots` fall on a screen of `size`, through the scene's camera.
  ScreenRect onScreen(const std::vector<GameObject*>& roots, Vec2 size) {
    const platform::Camera* camera = platform::Camera::main(engine);
    EXPECT_NE(camera, nullptr);
    if (camera == nullptr) return {};
    const platform::Transform& eye = camera->gameObject().transform();
    const glm::mat4 toClip =
        projectionMatrix(camera->fieldOfView, size.x / size.y, camera->nearClip, camera->farClip) *
        viewMatrix(eye.position(), eye.rotation());
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = -left;
    float bottom = -left;
    int pieces = 0;
    for (GameObject* root : roots) {
      std::vector<GameObject*> open{root};
      while (!open.empty()) {
        GameObject* object = open.back();
        open.pop_back();
        open.insert(open.end(), object->children().begin(), object->children().end());
        const auto* renderer = object->getComponent<platform::MeshRenderer>();
        if (renderer == nullptr || !renderer->isActiveAndEnabled()) continue;
        ++pieces;
        const glm::mat4 placed = toClip * instanceMatrix(object->transform().localToWorld(),
                                                         renderer->shape, renderer->size);
        for (float x : {-0.5f, 0.5f})
          for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
              const glm::vec4 clip = placed * glm::vec4(x, y, z, 1.0f);
              const float sx = (clip.x / clip.w + 1.0f) * 0.5f * size.x;
              const float sy = (1.0f - clip.y / clip.w) * 0.5f * size.y;
              left = std::min(left, sx);
              right = std::max(right, sx);
              top = std::min(top, sy);
              bottom = std::max(bottom, sy);
            }
      }
    }
    EXPECT_GT(pieces, 0) << "no car on show";
    return ScreenRect{left, top, right - left, bottom - top};
  }

  static bool holdsWords(const GameObject& object) {
    if (const auto* text = object.getComponent<platform::Text>()) return !text->text.empty();
    for (const GameObject* child : object.children())
      if (child->activeInHierarchy() && holdsWords(*child)) return true;
    return false;
  }

  // The page's controls, words and plates with words on them, against the car (`car` null: the
  // one on the turntable).
  void expectCarClear(const std::string& page, GameObject* driven = nullptr) {
    for (const Window& window : kCarWindows) {
      SCOPED_TRACE(page + " at " + window.name);
      const ScreenRect car =
          driven == nullptr ? carOnScreen(window.size) : onScreen({driven}, window.size);
      const float layoutWidth =
          platform::kReferenceWidth * platform::canvasScale(window.size).factor;
      for (GameObject* object : platform::uiDrawOrder(engine)) {
        const bool control = object->getComponent<platform::Button>() != nullptr;
        const bool plate =
            object->getComponent<platform::Image>() != nullptr && holdsWords(*object);
        const auto* text = object->getComponent<platform::Text>();
        if (!control && !plate && (text == nullptr || text->text.empty())) continue;
        const ScreenRect rect = platform::screenRectOf(*object, window.size);
        if (rect.width >= layoutWidth - 1.0f) continue;  // a panel across the whole layout
        EXPECT_FALSE(overlap(rect, car)) << pathOf(*object) << " " << describe(rect)
                                         << " lies over the car at " << describe(car);
      }
    }
  }

  main_menu* menu = nullptr;
};

TEST_F(CarFraming, TheCarSelectionLeavesEveryCarInTheClear) {
  startProfile(0);
  press("Canvas/PanelMainMenu/Cars");
  const auto& cars = scenes::carCatalogue();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    frames(60);  // the close-up camera has settled
    expectCarClear("car selection with " + cars[i].name);
    press("Canvas/PanelCarSelection/Next");
  }
}

TEST_F(CarFraming, ThePaintShopLeavesEveryCarInTheClear) {
  const auto& cars = scenes::carCatalogue();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    startProfile(static_cast<int>(i));
    press("Canvas/PanelMainMenu/Paint");
    press("Canvas/PanelGarage/Body");
    frames(60);
    expectCarClear("paint shop with " + cars[i].name);
  }
}

// Every note that may be up while driving, all at once, over the car at its start: the notes
// sit beside their buttons and under the HUD row, the car in the middle stays in view.
TEST_F(CarFraming, TheNotesOverTheDrivingLeaveEveryCarInTheClear) {
  const struct {
    const char* scene;
    const char* mode;
  } levels[] = {{"VondraWash", "Wash"}, {"VondraStunt", "Stunt"}, {"VondraParking", "Parking"}};
  const auto& cars = scenes::carCatalogue();
  for (const auto& level : levels)
    for (std::size_t car = 0; car < cars.size(); ++car) {
      SCOPED_TRACE(std::string(level.scene) + " with " + cars[car].name);
      settings->setString(keys::Mode, level.mode);
      settings->setString(keys::Level, "1");
      settings->setInt(keys::SelectedVehicle, static_cast<int>(car));
      engine.loadSceneNow(engine.sceneIndex(level.scene));
      frames(2);
      press("UI/Objective/Start");
      frames(60);  // the follow camera has settled behind the car
      rememberAsBuilt();
      std::vector<std::string> notes = {"Controls/Engine", "Controls/Message", "Controls/SeatLock",
                                        "Controls/SeatLocked", "UI/HelpPlaques/Help1"};
      if (std::string(level.mode) == "Wash") notes.push_back("UI/GoTire");
      for (const std::string& note : notes)
        if (GameObject* shown = at(note)) shown->setActive(true);
      frames(1);
      GameObject* player = engine.findWithTag("Player");
      ASSERT_NE(player, nullptr);
      expectCarClear("driving", player);
      // The hint and the belt's note each stand level with their buttons, just left of them.
      for (const auto& [note, button] : {std::pair{"Controls/Message", "Controls/Engine"},
                                         std::pair{"Controls/SeatLocked", "Controls/SeatLock"}}) {
        const ScreenRect n = platform::screenRectOf(*at(note), kWindows[0].size);
        const ScreenRect b = platform::screenRectOf(*at(button), kWindows[0].size);
        EXPECT_NEAR(n.y + n.height * 0.5f, b.y + b.height * 0.5f, 1.0f) << note;
        EXPECT_LE(n.x + n.width, b.x) << note;
        EXPECT_GE(n.x + n.width, b.x - 20.0f) << note << " stands apart from " << button;
      }
    }
}

}  // namespace
}  // namespace vondra::app

#endif
