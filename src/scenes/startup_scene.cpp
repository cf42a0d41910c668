#include "scenes/startup_scene.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/ads_manager_object.h"
#include "scenes/ui_builder.h"
#include "startup/ads_consent_first_controller.h"
#include "startup/game_id.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::UiRect;
using platform::Vec2;

namespace {

// Scene settings a designer may change.
constexpr const char* kGameId = "Vondra";
constexpr const char* kPrivacyLink = "https://www.vondra.game/privacy";
constexpr const char* kDeveloperPageLink = "https://www.vondra.game/more-games";

const Color kSplashBackground{0.04f, 0.14f, 0.25f, 1.0f};
const Color kConsentBackground{0.96f, 0.96f, 0.98f, 1.0f};
const Color kLinkColor{0.11f, 0.44f, 0.71f, 1.0f};

// The consent pictures are drawn for a 1024 x 576 page shown full screen; these are their tick
// box row and OK button in the 1280 x 720 layout.
const Vec2 kTickRowCentre{513.0f, 437.0f};
const Vec2 kTickRowSize{660.0f, 64.0f};
const Vec2 kOkCentre{640.0f, 600.0f};
const Vec2 kOkSize{305.0f, 100.0f};

GameObject& buildConsentPanel(platform::Scene& scene, GameObject& canvas, const char* name,
                              AdsConsentFirstController& controller, bool ticked) {
  GameObject& panel = fullScreenImage(scene, canvas, name, kConsentBackground);
  GameObject& tick =
      buttonAt(scene, panel, ticked ? "UntickButton" : "TickButton", kTickRowCentre, kTickRowSize);
  bindButton(tick, controller, ticked ? "On_Untickbutton" : "On_tickbutton");
  GameObject& ok = buttonAt(scene, panel, "OkButton", kOkCentre, kOkSize);
  if (ticked)
    bindButton(ok, controller, "Okbutton");
  else
    ok.getComponent<platform::Button>()->interactable = false;  // tick the box first
  GameObject& privacy = textButtonAt(scene, panel, "PrivacyButton", {200.0f, 690.0f},
                                     {320.0f, 40.0f}, "Privacy policy", kLinkColor);
  bindButton(privacy, controller, "PrivacyOpen");
  GameObject& more = textButtonAt(scene, panel, "MoreButton", {1080.0f, 690.0f}, {320.0f, 40.0f},
                                  "More games", kLinkColor);
  bindButton(more, controller, "OnMoreButtonClicked");
  return panel;
}

}  // namespace

void buildStartupScene(platform::Scene& scene) {
  // First, so the ad manager registers before anything in the scene may ask it for an ad.
  addAdsManager(scene);

  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.addComponent<platform::Camera>().background = kSplashBackground;

  GameObject& gameIdObject = scene.createObject("GameId");
  gameIdObject.addComponent<GameId>().gameid = kGameId;

  GameObject& canvas = canvasObject(scene, "Canvas");
  GameObject& controllerObject = scene.createObject("ConsentController");
  auto& controller = controllerObject.addComponent<AdsConsentFirstController>();
  controller.PrivacyLink = kPrivacyLink;
  controller.DeveloperPageLink = kDeveloperPageLink;

  GameObject& splash = fullScreenImage(scene, canvas, "UserSplash", kSplashBackground);
  GameObject& withdraw = textButtonAt(scene, splash, "WithdrawButton", {1060.0f, 695.0f},
                                      {400.0f, 36.0f}, "Withdraw ad consent", Color{1.0f});
  bindButton(withdraw, controller, "On_withdraw");
  GameObject& allow = textButtonAt(scene, splash, "ConsentButton", {220.0f, 695.0f},
                                   {400.0f, 36.0f}, "Allow personalised ads", Color{1.0f});
  bindButton(allow, controller, "On_consentokMainbutton");

  // Shown from the start, so the player can answer even without its picture.
  GameObject& untick = buildConsentPanel(scene, canvas, "consentad_untickpanel", controller, false);
  GameObject& tick = buildConsentPanel(scene, canvas, "consenttad_tickpanel", controller, true);
  tick.setActive(false);

  controller.consentad_untickpanel = &untick;
  controller.consenttad_tickpanel = &tick;
  controller.UserSplash = &splash;
}

}  // namespace vondra::scenes
