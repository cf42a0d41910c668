// The profile panel asked for on the first run, the privacy notice, the header with the
// player's name and picture, the coin balance and the main panel.

#include <string>

#include "garage/main_menu.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/profile/profile_parts.h"
#include "scenes/profile/profile_pictures.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

// ---- Content a designer may change ----

const char* const kGenders[] = {"Male", "Female"};
// Set as the input field's own limit, so `save_profile` is not where the length is first held
// down.
constexpr int kNameCharacters = 16;

using palette::kGold;
using palette::kWhite;
// Shared by the two "please" messages of the profile panel, to set them apart from the white
// labels.
const Color kHint{1.0f, 0.35f, 0.3f, 1.0f};
using palette::kBlue;
using palette::kCard;
using palette::kGreen;
using palette::kGrey;
using palette::kMenuShade;

// ---- Building ----

void buildProfilePanel(ProfileParts& parts) {
  // Builds the form from top to bottom on one card and hands main_menu a pointer to each piece
  // that changes later: the name field, the two hints and the two texts of the name plate.
  // Gender_Sprite must already hold a picture for each entry of kGenders.
  platform::Scene& scene = parts.scene;
  main_menu& menu = parts.menu;
  GameObject& panel = menuPanel(scene, parts.canvas, "PanelProfile", kMenuShade);
  GameObject& card =
      block(scene, panel, "Card", {640.0f, 380.0f}, {760.0f, 560.0f}, kCard).gameObject();
  label(scene, card, "Title", {380.0f, 50.0f}, {700.0f, 60.0f}, "CREATE YOUR DRIVER", 40.0f, kGold);

  label(scene, card, "NameLabel", {380.0f, 112.0f}, {600.0f, 34.0f}, "Your name", 24.0f, kWhite);
  // The field is put together by hand from a rect and an InputField. Its top left anchor makes the
  // position count from the card's corner, as with the labels, and x 380 is the middle of the 760
  // wide card.
  GameObject& field = scene.createObject("NameField", &card);
  auto& rect = field.addComponent<platform::UiRect>();
  rect.anchor = platform::UiRect::Anchor::TopLeft;
  rect.position = {380.0f, 160.0f};
  rect.size = {440.0f, 56.0f};
  auto& input = field.addComponent<platform::InputField>();
  input.characterLimit = kNameCharacters;
  menu.p_name = &input;
  GameObject& nameHint = label(scene, card, "NameRequired", {380.0f, 208.0f}, {600.0f, 28.0f},
                               "Please enter your name", 20.0f, kHint)
                             .gameObject();
  // Hidden from the start, so an untouched form shows no complaint; the pointer given to the menu
  // is the way to bring it back.
  nameHint.setActive(false);
  menu.name_req = &nameHint;

  label(scene, card, "GenderLabel", {380.0f, 246.0f}, {600.0f, 34.0f}, "Choose your driver", 24.0f,
        kWhite);
  // The index ties everything together: it picks the caption, the sprite and the argument of
  // `Select_gender`. Choice 0 stands at x 290 and choice 1 at 470, a pair centred on 380; a third
  // entry would land at 650 and need the row moved left.
  for (int i = 0; i < static_cast<int>(std::size(kGenders)); ++i) {
    const Vec2 centre{290.0f + static_cast<float>(i) * 180.0f, 330.0f};
    GameObject& choice = buttonAt(scene, card, std::string(kGenders[i]), centre, {120.0f, 120.0f});
    // The subscript is not range-checked, so a missing sprite would be read past the end of the
    // vector.
    choice.addComponent<platform::Image>().sprite = menu.Gender_Sprite[static_cast<std::size_t>(i)];
    // The button is 120 high and the caption's centre is at 138, so the text hangs below the
    // picture instead of covering it.
    label(scene, choice, "Text", {60.0f, 138.0f}, {160.0f, 30.0f}, kGenders[i], 22.0f, kWhite);
    bindButtonWith(choice, menu, "Select_gender", std::to_string(i));
  }
  GameObject& genderHint = label(scene, card, "GenderRequired", {380.0f, 428.0f}, {600.0f, 28.0f},
                                 "Please choose your driver", 20.0f, kHint)
                               .gameObject();
  genderHint.setActive(false);
  menu.gender_req = &genderHint;

  // The name plate the player is making: the typed name and the chosen driver.
  GameObject& plate = block(scene, card, "NamePlate", {250.0f, 492.0f}, {380.0f, 56.0f},
                            Color{0.0f, 0.0f, 0.0f, 0.45f})
                          .gameObject();
  // Both texts start empty because nothing has been typed or chosen yet.
  menu.Written_name_text =
      &label(scene, plate, "Name", {120.0f, 28.0f}, {220.0f, 46.0f}, "", 28.0f, kGold);
  menu.Selected_Gender =
      &label(scene, plate, "Driver", {300.0f, 28.0f}, {140.0f, 46.0f}, "", 22.0f, kWhite);
  bindButton(faceButton(scene, card, "Save", {600.0f, 492.0f}, {220.0f, 70.0f}, "SAVE",
                        buttonFace(kGreen)),
             menu, "save_profile");
  panel.setActive(false);
  menu.Panel_Profile = &panel;
}

void buildHeader(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  main_menu& menu = parts.menu;
  GameObject& header = block(scene, parts.canvas, "PanelHeader", {250.0f, 56.0f}, {460.0f, 88.0f},
                             Color{0.0f, 0.0f, 0.0f, 0.55f})
                           .gameObject();
  platform::Image& picture =
      block(scene, header, "GenderImage", {48.0f, 44.0f}, {72.0f, 72.0f}, kWhite);
  // `front()` needs at least one sprite in the vector, which is why the portraits are made before
  // the header.
  picture.sprite = menu.Gender_Sprite.front();
  menu.Gender_image = &picture;
  label(scene, header, "Welcome", {250.0f, 24.0f}, {300.0f, 26.0f}, "Driver", 18.0f,
        Color{0.7f, 0.75f, 0.8f, 1.0f})
      .alignment = platform::Text::Alignment::Left;
  platform::Text& name =
      label(scene, header, "PlayerName", {250.0f, 58.0f}, {300.0f, 44.0f}, "", 32.0f, kWhite);
  name.alignment = platform::Text::Alignment::Left;
  menu.Player_name = &name;
  header.setActive(false);
  menu.Panel_header = &header;
}

// Over every panel, so a purchase shows its price coming off at once. The menu's own coin
// balance: its round coin on the same plate.
void buildCoinBar(ProfileParts& parts) {
  parts.menu.Cash_text = &coinBar(parts.scene, parts.overlay, {1140.0f, 46.0f}, {230.0f, 60.0f});
}

// The panel's shade has zero alpha, so the car on the turntable stays in view behind the buttons.
// Both groups of buttons come from tables: a new button is a new row, provided its operation is a
// name main_menu answers to.
void buildMainPanel(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  main_menu& menu = parts.menu;
  GameObject& panel =
      menuPanel(scene, parts.canvas, "PanelMainMenu", Color{0.0f, 0.0f, 0.0f, 0.0f});
  // The operations are bound by their text, so their uneven capitals must be kept exactly. Rows
  // are 100 apart and buttons 80 high, which leaves gaps of 20.
  const struct {
    const char* name;
    const char* text;
    const char* operation;
    Color face;
    float y;
  } column[] = {{"Play", "PLAY", "Next_click", kGreen, 200.0f},
                {"Cars", "CARS", "click_select_car", kBlue, 300.0f},
                {"Paint", "PAINT SHOP", "click_garage", Color{0.85f, 0.45f, 0.1f, 1.0f}, 400.0f},
                {"Settings", "SETTINGS", "Click_setting", kGrey, 500.0f}};
  for (const auto& entry : column)
    bindButton(faceButton(scene, panel, entry.name, {170.0f, entry.y}, {280.0f, 80.0f}, entry.text,
                          buttonFace(entry.face)),
               menu, entry.operation);
  // The links stand in two pairs mirrored about x 640, with the middle of the foot left open: 140
  // and 1140 are each 500 away, 340 and 940 each 300.
  const struct {
    const char* name;
    const char* text;
    const char* operation;
    float x;
  } links[] = {{"RateUs", "Rate us", "RateUs", 140.0f},
               {"MoreGames", "More games", "More", 340.0f},
               {"Privacy", "Privacy", "PrivacyPolicy", 940.0f},
               {"Exit", "Exit", "Exit", 1140.0f}};
  // One face serves all four links, while the column above makes one per button because the
  // colours differ.
  const auto linkFace = buttonFace(Color{0.2f, 0.22f, 0.28f, 0.9f});
  for (const auto& link : links)
    bindButton(
        faceButton(scene, panel, link.name, {link.x, 660.0f}, {180.0f, 56.0f}, link.text, linkFace),
        menu, link.operation);
  panel.setActive(false);
  menu.Panel_Main_menu = &panel;
}

void buildPrivacyNotice(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  main_menu& menu = parts.menu;
  GameObject& notice = menuPanel(scene, parts.overlay, "Announcement", kMenuShade);
  GameObject& card =
      block(scene, notice, "Card", {640.0f, 370.0f}, {700.0f, 420.0f}, kCard).gameObject();
  label(scene, card, "Title", {350.0f, 50.0f}, {640.0f, 56.0f}, "YOUR PRIVACY", 38.0f, kGold);
  const char* const lines[] = {"Your name, driver and progress stay on this device.",
                               "Ads may use your device's advertising identifier.",
                               "Read how we handle your data in our privacy policy."};
  // The three lines land at y 120, 164 and 208, which leaves room above the policy button at 278;
  // a fourth would stand at 252 and run into it.
  float y = 120.0f;
  for (const char* line : lines) {
    label(scene, card, "Line", {350.0f, y}, {640.0f, 34.0f}, line, 21.0f, kWhite);
    y += 44.0f;
  }
  // Bound to the same operation as the main panel's Privacy link. Unlike the agree button it has
  // no `bindShow`, so the press itself does not hide the notice.
  bindButton(faceButton(scene, card, "PrivacyPolicy", {350.0f, 278.0f}, {260.0f, 54.0f},
                        "Privacy policy", buttonFace(kGrey)),
             menu, "PrivacyPolicy");
  GameObject& agree = faceButton(scene, card, "Agree", {350.0f, 360.0f}, {260.0f, 72.0f}, "I AGREE",
                                 buttonFace(kGreen));
  bindButton(agree, menu, "Agree");
  // Agreeing stores the choice; the notice itself goes with the press.
  bindShow(agree, notice, false);
  notice.setActive(false);
  menu.Announcement = &notice;
}

}  // namespace

// Names and portraits are added first, in the same order, so that one index means the same driver
// in both lists. The header and the profile panel read the sprites while they are being built, so
// this cannot move below them.
void buildProfilePanels(ProfileParts& parts) {
  for (const char* gender : kGenders) parts.menu.Gender.emplace_back(gender);
  for (int i = 0; i < static_cast<int>(std::size(kGenders)); ++i)
    parts.menu.Gender_Sprite.push_back(driverPortrait(i));
  buildHeader(parts);
  buildMainPanel(parts);
  buildProfilePanel(parts);
  buildCoinBar(parts);
  buildPrivacyNotice(parts);
}

}  // namespace vondra::scenes
