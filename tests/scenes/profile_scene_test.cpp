// The real "Profile" scene: the first run's profile and privacy notice, the main panel of later
// runs, the car selection with its purchases, the paint garage, the settings, and the level
// selection's loading bar back to the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "garage/car_modification.h"
#include "garage/car_selection.h"
#include "garage/main_menu.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/build_list.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_paints.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

using platform::GameObject;
// Drives the Profile scene as a player would: button presses by object path, then checks on the
// panels, the stored settings, the log and the cars shown. The fixture joins an engine to
// in-memory settings; start() loads the scene and looks up its components, and startReturning()
// first stores a finished profile. Starting again within a test stands for the next run, since the
// settings outlive the scene. Some effects appear at the press and others on the following frame,
// so the places where frames() is called are part of what is tested. The frame length is fixed at
// a sixtieth of a second.
constexpr float kFrame = 1.0f / 60.0f;

class ProfileScene : public ::testing::Test {
 protected:
  // The engine needs the settings and the build list before start() can look up the scene's index
  // and load it.
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.setBuildList(scenes::buildList());
  }
  // Puts the volume back to full whatever the test did, the mute button's 0 included.
  void TearDown() override { engine.service<platform::AudioSettings>().volume = 1.0f; }
  // Can be called again within a test. The component pointers are looked up afresh each time,
  // because the earlier ones belong to the scene just replaced. The selection and the garage sit
  // on the same object as the menu. One frame has run by the time it returns.
  void start() {
    engine.loadSceneNow(engine.sceneIndex(scenes::kProfile));
    menu = engine.findObjectOfType<main_menu>();
    ASSERT_NE(menu, nullptr);
    selection = menu->getComponent<car_selection>();
    garage = menu->getComponent<car_modification>();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(garage, nullptr);
    frames(1);
  }
  // A later run: the profile saved and the notice agreed.
  void startReturning(const std::string& name = "Mira", int gender = 1) {
    // Keys that a test adds itself must be stored before this helper is called, as it ends by
    // loading the scene.
    settings->setString(keys::Privacy, "true");
    settings->setInt(keys::IsGameStart, 1);
    settings->setString(keys::PlayerName, name);
    settings->setInt(keys::Gender, gender);
    start();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // A missing path is recorded as a failure but null is still returned, so a caller that goes on
  // to use the object has to assert on it first.
  GameObject* at(const std::string& path) const {
    GameObject* object = engine.activeScene().findPath(path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  // The press itself has to succeed: a button that returns false from press() fails the test and
  // names the path.
  void press(const std::string& path) {
    GameObject* object = at(path);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->getComponent<platform::Button>()->press()) << path;
  }
  // Gives -1 when no car is active. With several active it records a failure and returns the last,
  // so a plain comparison also guards against two cars standing in one place.
  int shownCar() const {
    int shown = -1;
    for (std::size_t i = 0; i < selection->cars.size(); ++i)
      if (selection->cars[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "two cars shown";
        shown = static_cast<int>(i);
      }
    return shown;
  }
  platform::Color bodyColourOf(int car) const {
    GameObject* model = selection->cars[static_cast<std::size_t>(car)];
    return model->findChild("Body")->getComponent<platform::MeshRenderer>()->material->color;
  }
  platform::Color mirrorColourOf(int car) const {
    GameObject* model = selection->cars[static_cast<std::size_t>(car)];
    return model->findChild("MirrorL")->getComponent<platform::MeshRenderer>()->material->color;
  }
  bool clickPlayed() const { return menu->audio_source->isPlaying(); }

  // The order of these three matters. The settings and the engine are built on the log, and the
  // engine holds a raw pointer to the settings, so destruction must run engine, settings, log, the
  // reverse of the declarations.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  // Not owned: these point into the loaded scene and hold until another scene replaces it.
  main_menu* menu = nullptr;
  car_selection* selection = nullptr;
  car_modification* garage = nullptr;
};

TEST_F(ProfileScene, SitsAfterTheLevelScenesWithTheDevelopersScenesBehindIt) {
  // The numbers are positions in the build list, so a scene inserted before these shifts them and
  // fails here.
  EXPECT_EQ(engine.sceneIndex(scenes::kProfile), 6);
  EXPECT_EQ(engine.sceneIndex(scenes::kProvingGround), 7);
  EXPECT_EQ(engine.sceneIndex(scenes::kCityPreview), 8);
  EXPECT_EQ(engine.sceneIndex(scenes::kMainMenu), 1);
}

TEST_F(ProfileScene, AFirstRunAsksForTheProfileUnderThePrivacyNotice) {
  // Stopped on purpose, so that the 1 checked below can come only from the scene's own start.
  engine.time().timeScale = 0.0f;
  start();
  EXPECT_TRUE(menu->Panel_Profile->activeSelf());
  EXPECT_TRUE(menu->Announcement->activeSelf());
  EXPECT_FALSE(menu->Panel_Main_menu->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_TRUE(engine.service<platform::Device>().screenNeverSleeps);
  // 500 is what the start shows; every frame after reads the balance itself.
  EXPECT_EQ(menu->Cash_text->text, "0");
  // No car stands behind the profile form; one appears once the profile is saved.
  EXPECT_EQ(shownCar(), -1);
  press("OverlayCanvas/Announcement/Card/Agree");
  EXPECT_EQ(settings->getString(keys::Privacy), "true");
  EXPECT_FALSE(menu->Announcement->activeSelf());
}

TEST_F(ProfileScene, AProfileWithoutANameOrAGenderIsRefusedWithItsHints) {
  // Each hint is the opposite of what was supplied: "Mira" without a gender expects the gender
  // hint alone, and an empty name with a gender expects the name hint alone.
  const struct {
    const char* name;
    bool gender;
    bool nameHint;
    bool genderHint;
  } cases[] = {{"Mira", false, false, true}, {"", true, true, false}, {"", false, true, true}};
  for (const auto& c : cases) {
    // Every case has to begin as a first run. Otherwise the gender picked in the second case could
    // answer for the third, which expects the gender hint.
    settings->deleteAll();
    start();
    menu->p_name->setText(c.name);
    if (c.gender) press("Canvas/PanelProfile/Card/Female");
    frames(1);
    press("Canvas/PanelProfile/Card/Save");
    EXPECT_EQ(menu->name_req->activeSelf(), c.nameHint) << c.name << c.gender;
    EXPECT_EQ(menu->gender_req->activeSelf(), c.genderHint) << c.name << c.gender;
    EXPECT_TRUE(menu->Panel_Profile->activeSelf());
    // A refusal must leave no trace, or the next run would take the profile as finished.
    EXPECT_FALSE(settings->hasKey(keys::PlayerName));
    EXPECT_EQ(settings->getInt(keys::IsGameStart, 0), 0);
  }
}

TEST_F(ProfileScene, ASavedProfileOpensTheMainPanelNowAndOnEveryLaterRun) {
  start();
  press("Canvas/PanelProfile/Card/Male");
  EXPECT_EQ(settings->getInt(keys::Gender, -1), 0);
  EXPECT_EQ(menu->Selected_Gender->text, "Male");
  // Typed in the same frame as the press: the name in the field is the one kept.
  menu->p_name->setText("Tomas");
  press("Canvas/PanelProfile/Card/Save");
  EXPECT_EQ(settings->getString(keys::PlayerName), "Tomas");
  EXPECT_EQ(settings->getInt(keys::IsGameStart, 0), 1);
  EXPECT_FALSE(menu->Panel_Profile->activeSelf());
  EXPECT_TRUE(menu->Panel_Main_menu->activeSelf());
  EXPECT_TRUE(menu->Panel_header->activeSelf());
  EXPECT_EQ(menu->Player_name->text, "Tomas");
  EXPECT_EQ(menu->Gender_image->sprite, menu->Gender_Sprite[0]);
  // Nothing has been stored under CurrentPlayerSelect, so car 0 is the default.
  EXPECT_EQ(shownCar(), 0);

  start();  // the next run
  EXPECT_FALSE(menu->Panel_Profile->activeSelf());
  EXPECT_TRUE(menu->Panel_Main_menu->activeSelf());
  EXPECT_TRUE(menu->Announcement->activeSelf());  // never agreed to
  EXPECT_EQ(menu->Player_name->text, "Tomas");
}

TEST_F(ProfileScene, WithNoStoredNameTheMainPanelSaysUser) {
  // This flag alone skips the profile form, which is how a run can reach the main panel with no
  // name stored.
  settings->setInt(keys::IsGameStart, 1);
  start();
  EXPECT_EQ(menu->Player_name->text, "User");
}

TEST_F(ProfileScene, StoredIndicesOutsideTheirArraysShowEntryZeroAndStayStored) {
  settings->setInt(keys::CurrentPlayerSelect, 17);
  startReturning("Mira", 5);
  EXPECT_EQ(menu->Gender_image->sprite, menu->Gender_Sprite[0]);
  EXPECT_EQ(shownCar(), 0);
  // One line each, although a frame has run since the load: the warning must not repeat with every
  // frame.
  EXPECT_EQ(log.count("main_menu: Gender 5 is outside"), 1u);
  EXPECT_EQ(log.count("main_menu: CurrentPlayerSelect 17 is outside"), 1u);
  EXPECT_EQ(settings->getInt(keys::Gender, 0), 5);
  EXPECT_EQ(settings->getInt(keys::CurrentPlayerSelect, 0), 17);
  // The car selection opens on car 0 and marks nothing as owned.
  press("Canvas/PanelMainMenu/Cars");
  EXPECT_EQ(selection->current_car, 0);
  // Opening on car 0 must neither write ownership for the bad index nor correct the stored choice.
  EXPECT_FALSE(settings->hasKey("car17"));
  EXPECT_EQ(settings->getInt(keys::CurrentPlayerSelect, 0), 17);
}

TEST_F(ProfileScene, TheCarSelectionPagesRoundTheRowWithFiguresAndPrices) {
  startReturning();
  press("Canvas/PanelMainMenu/Cars");
  EXPECT_TRUE(clickPlayed());
  EXPECT_FALSE(menu->Main_camera->activeSelf());
  EXPECT_TRUE(menu->Car_camera->activeSelf());
  const auto& cars = scenes::carCatalogue();
  // Indices run from 0, so max_car is the last valid index and not the number of cars.
  const int last = static_cast<int>(cars.size()) - 1;
  EXPECT_EQ(selection->max_car, last);
  EXPECT_EQ(selection->car_name_text->text, cars[0].name);
  EXPECT_TRUE(selection->play->activeSelf());  // car 0 is owned with no key for it
  EXPECT_FALSE(settings->hasKey("car0"));
  // Stepping back from car 0 wraps to the last car, and the Next press at the end wraps forward to
  // 0 again.
  press("Canvas/PanelCarSelection/Previous");
  EXPECT_EQ(selection->current_car, last);
  EXPECT_EQ(shownCar(), last);
  EXPECT_EQ(selection->amount->text, std::to_string(cars.back().price) + "$");
  EXPECT_TRUE(selection->buy_btn->activeSelf());
  EXPECT_TRUE(selection->lock_ing->activeSelf());
  EXPECT_FALSE(selection->play->activeSelf());
  // Catalogue figures are on a scale of ten: a top speed of 7 fills 0.7 of the bar.
  EXPECT_FLOAT_EQ(selection->img_top_speed->fillAmount(),
                  static_cast<float>(cars.back().topSpeed) / 10.0f);
  EXPECT_FLOAT_EQ(selection->img_boost->fillAmount(),
                  static_cast<float>(cars.back().acceleration) / 10.0f);
  press("Canvas/PanelCarSelection/Next");
  EXPECT_EQ(selection->current_car, 0);
}

// The rows of a stats panel: each figure's name, read off its label, with its bar's fill.
std::vector<std::pair<std::string, float>> figureRows(const GameObject& panel) {
  std::vector<std::pair<std::string, float>> rows;
  for (const GameObject* child : panel.children()) {
    // Rows are paired by name: a label "X" goes with its sibling "X bar", whose child "Value"
    // holds the fill. A bar is skipped when its own turn comes, since there is no "X bar bar", and
    // so is a text without a bar, such as a heading.
    const GameObject* bar = panel.findChild(child->name + " bar");
    const auto* name = child->getComponent<platform::Text>();
    if (bar == nullptr || name == nullptr || bar->findChild("Value") == nullptr) continue;
    rows.emplace_back(name->text,
                      bar->findChild("Value")->getComponent<platform::Image>()->fillAmount());
  }
  return rows;
}

// The same figures of the same car read the same in the profile as in the menu's showroom.
TEST_F(ProfileScene, TheCarFiguresGoByTheShowroomsNamesAndShowTheShowroomsValues) {
  const auto& cars = scenes::carCatalogue();
  // The showroom is read first and copied into plain strings and floats, because loading the
  // Profile scene replaces the menu's objects.
  engine.loadSceneNow(engine.sceneIndex(scenes::kMainMenu));
  std::vector<std::vector<std::pair<std::string, float>>> showroom;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    GameObject* spec = at("Canvas/CarsSelection/Specs/Spec" + std::to_string(i));
    ASSERT_NE(spec, nullptr);
    showroom.push_back(figureRows(*spec));
    // Demanding four rows keeps two empty lists from comparing as equal further down.
    ASSERT_EQ(showroom.back().size(), 4u) << cars[i].name;
  }
  startReturning();
  press("Canvas/PanelMainMenu/Cars");
  GameObject* figures = at("Canvas/PanelCarSelection/Figures");
  ASSERT_NE(figures, nullptr);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(cars[i].name);
    // The Next press that closes the loop body brings up car i + 1, so the page and the index must
    // stay in step; the last press wraps to car 0.
    ASSERT_EQ(selection->current_car, static_cast<int>(i));
    // Labels, order and fills are all compared, and the fills exactly, so both panels must work
    // them out the same way.
    EXPECT_EQ(figureRows(*figures), showroom[i]);
    // The car's name heads its figures.
    EXPECT_TRUE(selection->car_name_text->gameObject().parent() == figures);
    EXPECT_EQ(selection->car_name_text->text, cars[i].name);
    press("Canvas/PanelCarSelection/Next");
  }
}

// The coin balance carries the menu's round coin, drawn in its own colours, not a flat patch.
TEST_F(ProfileScene, TheCoinBalanceShowsTheMenusRoundCoin) {
  engine.loadSceneNow(engine.sceneIndex(scenes::kMainMenu));
  GameObject* menuCoin = at("Canvas/CoinBar/CoinIcon");
  ASSERT_NE(menuCoin, nullptr);
  // Held by shared pointer, so the sprite survives the menu scene being replaced before the pixels
  // are compared.
  const std::shared_ptr<platform::Sprite> menuSprite =
      menuCoin->getComponent<platform::Image>()->sprite;
  ASSERT_NE(menuSprite, nullptr);
  startReturning();
  GameObject* coin = at("OverlayCanvas/CoinBar/CoinIcon");
  ASSERT_NE(coin, nullptr);
  const auto* image = coin->getComponent<platform::Image>();
  ASSERT_NE(image->sprite, nullptr) << "a flat square of colour";
  // White leaves the sprite's own colours as they are; another tint would change the coin even
  // with equal pixels.
  EXPECT_EQ(image->color, platform::Color{1.0f});
  const platform::Texture& ours = *image->sprite->texture();
  const platform::Texture& menus = *menuSprite->texture();
  // Fatal, because the loop below uses our width and height to index both textures.
  ASSERT_EQ(ours.width(), menus.width());
  ASSERT_EQ(ours.height(), menus.height());
  // Differing pixels are counted and reported as one number instead of one failure per pixel.
  int differing = 0;
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x) differing += ours.getPixel(x, y) != menus.getPixel(x, y);
  EXPECT_EQ(differing, 0);
  // Round: clear in the corners, solid in the middle.
  EXPECT_EQ(ours.getPixel(0, 0).a, 0.0f);
  EXPECT_EQ(ours.getPixel(ours.width() / 2, ours.height() / 2).a, 1.0f);
  // Square on its plate, as the menu sets it.
  const auto* coinRect = coin->getComponent<platform::UiRect>();
  EXPECT_EQ(coinRect->size.x, coinRect->size.y);
}

// Every piece of the garage set stands on another or on the floor: the set has no ceiling, so
// nothing may hang above it (a lamp's box showed as a dark slab at the top of the view).
TEST_F(ProfileScene, NothingOfTheGarageSetFloats) {
  startReturning();
  GameObject* set = at("Set");
  ASSERT_NE(set, nullptr);
  struct Box {
    std::string name;
    platform::Vec3 low, high;
  };
  std::vector<Box> boxes;
  // An explicit stack walks the whole tree under the set, whatever its depth.
  std::vector<const GameObject*> open{set};
  while (!open.empty()) {
    const GameObject* object = open.back();
    open.pop_back();
    // Children go on the stack before the renderer is looked at, so a group object with no mesh of
    // its own still leads to the pieces below it.
    open.insert(open.end(), object->children().begin(), object->children().end());
    const auto* renderer = object->getComponent<platform::MeshRenderer>();
    if (renderer == nullptr) continue;
    // A piece is taken as an upright box around its position. With a centre height of 1 and a size
    // of 2 it reaches from 0 to 2; rotation plays no part.
    const platform::Vec3 centre = object->transform().position();
    boxes.push_back({object->name, centre - renderer->size * 0.5f, centre + renderer->size * 0.5f});
  }
  // With no boxes the loop below would check nothing and pass.
  ASSERT_GE(boxes.size(), 5u);
  // Gaps up to this size still count as contact, so a piece whose underside is at 0.008 rests on a
  // floor whose top is at 0.
  constexpr float kTouch = 0.01f;
  for (const Box& box : boxes) {
    bool resting = false;
    for (const Box& other : boxes) {
      if (&other == &box) continue;
      // Boxes touch when their ranges meet on all three axes; one axis apart is enough to separate
      // them. Contact from the side counts just as contact from below does.
      bool touching = true;
      for (int axis = 0; axis < 3; ++axis)
        touching = touching && box.low[axis] <= other.high[axis] + kTouch &&
                   other.low[axis] <= box.high[axis] + kTouch;
      resting = resting || touching;
    }
    EXPECT_TRUE(resting) << box.name << " floats in the air";
  }
}

TEST_F(ProfileScene, BuyingTakesThePriceOrShowsThatTheCoinsDoNotReach) {
  const int price = scenes::carCatalogue()[1].price;
  // One coin short, the closest a balance can come and still be refused.
  settings->setInt(keys::Score, price - 1);
  startReturning();
  press("Canvas/PanelMainMenu/Cars");
  press("Canvas/PanelCarSelection/Next");
  press("Canvas/PanelCarSelection/Buy");
  EXPECT_TRUE(selection->not_enogh_panel->activeSelf());
  EXPECT_EQ(log.count("not enogh money"), 1u);
  EXPECT_EQ(settings->getInt(keys::Score, 0), price - 1);
  EXPECT_FALSE(settings->hasKey("car1"));
  // A car not owned cannot be chosen.
  selection->select_click();
  // The default of -1 comes back because the key was never written: the refused choice stored
  // nothing.
  EXPECT_EQ(settings->getInt(keys::CurrentPlayerSelect, -1), -1);
  EXPECT_TRUE(menu->Panel_car_selcetion->activeSelf());
  press("OverlayCanvas/NotEnoughCoins/Box/Close");
  EXPECT_FALSE(selection->not_enogh_panel->activeSelf());

  settings->setInt(keys::Score, price);  // exactly the price
  // Car 1 is still on show from before, so this buys the same car; price minus price leaves 0, and
  // an equal balance is enough.
  press("Canvas/PanelCarSelection/Buy");
  EXPECT_EQ(settings->getInt(keys::Score, -1), 0);
  EXPECT_EQ(settings->getInt("car1", 0), 1);
  // No frame has run since the purchase, so buying has to refresh the balance text itself.
  EXPECT_EQ(menu->Cash_text->text, "0");
  EXPECT_TRUE(selection->play->activeSelf());
  press("Canvas/PanelCarSelection/Select");
  EXPECT_EQ(settings->getInt(keys::CurrentPlayerSelect, -1), 1);
  EXPECT_TRUE(menu->Panel_Main_menu->activeSelf());
  EXPECT_TRUE(menu->Main_camera->activeSelf());
  EXPECT_FALSE(menu->Car_camera->activeSelf());
  EXPECT_EQ(shownCar(), 1);

  start();  // the next run shows the chosen car behind the menu
  EXPECT_EQ(shownCar(), 1);
}

TEST_F(ProfileScene, BackLeavesTheChoiceAsItWas) {
  // Car 2 is owned, so it could have been chosen; leaving by Back instead of Select is what keeps
  // it from being stored.
  settings->setInt("car2", 1);
  startReturning();
  press("Canvas/PanelMainMenu/Cars");
  press("Canvas/PanelCarSelection/Next");
  press("Canvas/PanelCarSelection/Next");
  press("Canvas/PanelCarSelection/Back");
  EXPECT_FALSE(settings->hasKey(keys::CurrentPlayerSelect));
  EXPECT_EQ(shownCar(), 0);
  EXPECT_TRUE(menu->Panel_Main_menu->activeSelf());
}

TEST_F(ProfileScene, ThePaintGarageStoresTheColoursOfTheChosenCarAndTheCarWearsThem) {
  settings->setInt("car2", 1);
  settings->setInt(keys::CurrentPlayerSelect, 2);
  startReturning();
  press("Canvas/PanelMainMenu/Paint");
  EXPECT_TRUE(menu->Panel_garage->activeSelf());
  EXPECT_TRUE(menu->Car_camera->activeSelf());
  EXPECT_FALSE(garage->panel_car_color->activeSelf());
  EXPECT_FALSE(garage->panel_mirror_color->activeSelf());
  press("Canvas/PanelGarage/Body");
  // The pickers follow the last press on the next frame, so the checks on them need one to run
  // first.
  frames(1);
  EXPECT_TRUE(garage->panel_car_color->activeSelf());
  // The number in the button's name is the palette index: BodyColours5 stores 5 under carBodyClr2,
  // as car 2 is the chosen one, and shows bodyPaints()[5].
  press("Canvas/PanelGarage/BodyColours/BodyColours5");
  press("Canvas/PanelGarage/Mirrors");
  frames(1);
  EXPECT_TRUE(garage->panel_mirror_color->activeSelf());
  EXPECT_FALSE(garage->panel_car_color->activeSelf());
  press("Canvas/PanelGarage/MirrorColours/MirrorColours3");
  frames(1);
  EXPECT_EQ(settings->getInt("carBodyClr2", -1), 5);
  EXPECT_EQ(settings->getInt("carMirrorClr2", -1), 3);
  EXPECT_EQ(bodyColourOf(2), scenes::bodyPaints()[5]);
  EXPECT_EQ(mirrorColourOf(2), scenes::mirrorPaints()[3]);
  // The same paint on every body panel, another on the mirrors; the other cars keep theirs.
  EXPECT_EQ(bodyColourOf(0), scenes::carCatalogue()[0].look.paint);

  // Leaving and coming back: the picker last chosen opens again on the next frame.
  press("Canvas/PanelGarage/Back");
  EXPECT_FALSE(menu->Panel_garage->activeSelf());
  EXPECT_TRUE(menu->Main_camera->activeSelf());
  press("Canvas/PanelMainMenu/Paint");
  // Checked before a frame runs: the garage opens with its pickers closed.
  EXPECT_FALSE(garage->panel_mirror_color->activeSelf());
  frames(1);
  EXPECT_TRUE(garage->panel_mirror_color->activeSelf());
}

TEST_F(ProfileScene, TheSoundButtonsSetTheVolumeAndStoreTheChoice) {
  startReturning();
  press("Canvas/PanelMainMenu/Settings");
  EXPECT_TRUE(menu->Setting_panel->activeSelf());
  press("OverlayCanvas/SettingPanel/Card/Mute");
  // The comparison is exact, capitals included: "off" is stored in lower case and "On" with a
  // capital.
  EXPECT_EQ(settings->getString(keys::Audio), "off");
  EXPECT_EQ(engine.service<platform::AudioSettings>().volume, 0.0f);
  press("OverlayCanvas/SettingPanel/Card/SoundOn");
  EXPECT_EQ(settings->getString(keys::Audio), "On");
  EXPECT_EQ(engine.service<platform::AudioSettings>().volume, 1.0f);
  press("OverlayCanvas/SettingPanel/Card/Close");
  EXPECT_FALSE(menu->Setting_panel->activeSelf());
}

TEST_F(ProfileScene, TheLinksOpenTheirPagesAndExitQuits) {
  startReturning();
  press("Canvas/PanelMainMenu/RateUs");
  press("Canvas/PanelMainMenu/MoreGames");
  press("Canvas/PanelMainMenu/Privacy");
  auto& device = engine.service<platform::Device>();
  // Fatal, since the entries are indexed next. They are in the order of the presses, so 0 is the
  // rating page and 2 the privacy page.
  ASSERT_EQ(device.openedUrls.size(), 3u);
  EXPECT_EQ(device.openedUrls[0], menu->RateUsLink);
  EXPECT_EQ(device.openedUrls[2], menu->PrivacyLink);
  press("Canvas/PanelMainMenu/Exit");
  // Exit leaves a request on the device, which the test can read while the process runs on.
  EXPECT_TRUE(device.quitRequested);
}

TEST_F(ProfileScene, LevelOneIsAlwaysOpenAndLaterLevelsOnceUnlocked) {
  // Keys count levels from 1 and the button array from 0, so Level3 opens level_buttons[2].
  settings->setString("Level3", "unlocked");
  startReturning();
  press("Canvas/PanelMainMenu/Play");
  EXPECT_TRUE(menu->Panel_level_selection->activeSelf());
  EXPECT_FALSE(menu->Panel_header->activeSelf());
  EXPECT_TRUE(menu->level_buttons[0]->interactable);
  EXPECT_FALSE(menu->level_buttons[1]->interactable);
  EXPECT_TRUE(menu->level_buttons[2]->interactable);
  const auto lines = log.lines();
  // A locked level logs its number and an open one does not. Whole lines are compared, so
  // "12button" is not also counted as "2button".
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "2button"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "3button"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "12button"), 1);
  press("Canvas/PanelLevelSelection/Back");
  EXPECT_TRUE(menu->Panel_Main_menu->activeSelf());
  EXPECT_TRUE(menu->Panel_header->activeSelf());
}

TEST_F(ProfileScene, ALevelChoiceFillsTheBarIn250FramesAndLoadsTheMenu) {
  settings->setString("Level3", "unlocked");
  startReturning();
  press("Canvas/PanelMainMenu/Play");
  press("Canvas/PanelLevelSelection/3");
  EXPECT_EQ(settings->getString(keys::Level), "3");
  EXPECT_TRUE(menu->Panel_loading->activeSelf());
  EXPECT_TRUE(menu->isloading);
  // The bar gains 1/250 a frame, so 125 frames make 50 percent.
  frames(125);
  EXPECT_EQ(menu->Loading_percentage->text, "50");
  // 125 and 124 make 249, one frame short of full, with the Profile scene still loaded.
  frames(124);
  EXPECT_LT(menu->Loading_filler->fillAmount(), 1.0f);
  EXPECT_EQ(engine.activeScene().name(), scenes::kProfile);
  // Frame 250 loads the menu and replaces the Profile scene, so menu must not be used after this
  // line.
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), scenes::kMainMenu);
}

}  // namespace
}  // namespace vondra
