#include "scenes/startup_scene.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/parts/ads_manager_object.h"
#include "scenes/widgets/ui_builder.h"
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

// The pictures are drawn for a 1024 x 576 page. The page fills the layout below the strip a
// banner takes, keeping the pictures' shape, so no banner hides their titles.
constexpr float kPageHeight = platform::kReferenceHeight - kBannerStripHeight;
constexpr float kPageWidth = kPageHeight * 1024.0f / 576.0f;
constexpr float kPictureScale = kPageHeight / 576.0f;

// A point or size of the 1024 x 576 picture on the page.
Vec2 onPage(Vec2 picture) {
  return picture * kPictureScale;
}

// The tick box row and the OK button of the consent pictures, and the foot of every page.
const Vec2 kTickRowCentre{410.0f, 350.0f};
const Vec2 kTickRowSize{528.0f, 52.0f};
const Vec2 kOkCentre{512.0f, 480.0f};
const Vec2 kOkSize{244.0f, 80.0f};
constexpr float kFootY = 553.0f;
const Vec2 kFootLinkSize{300.0f, 32.0f};

GameObject& page(platform::Scene& scene, GameObject& canvas, std::string name, const Color& color) {
  GameObject& object = scene.createObject(std::move(name), &canvas);
  auto& rect = object.addComponent<UiRect>();
  rect.anchor = UiRect::Anchor::Bottom;
  rect.pivot = {0.5f, 1.0f};
  rect.position = {0.0f, 0.0f};
  rect.size = {kPageWidth, kPageHeight};
  object.addComponent<platform::Image>().color = color;
  return object;
}

GameObject& buildConsentPanel(platform::Scene& scene, GameObject& canvas, const char* name,
                              AdsConsentFirstController& controller, bool ticked) {
  GameObject& panel = page(scene, canvas, name, kConsentBackground);
  GameObject& tick = buttonAt(scene, panel, ticked ? "UntickButton" : "TickButton",
                              onPage(kTickRowCentre), onPage(kTickRowSize));
  bindButton(tick, controller, ticked ? "On_Untickbutton" : "On_tickbutton");
  GameObject& ok = buttonAt(scene, panel, "OkButton", onPage(kOkCentre), onPage(kOkSize));
  if (ticked)
    bindButton(ok, controller, "Okbutton");
  else
    ok.getComponent<platform::Button>()->interactable = false;  // tick the box first
  GameObject& privacy = textButtonAt(scene, panel, "PrivacyButton", onPage({170.0f, kFootY}),
                                     onPage(kFootLinkSize), "Privacy policy", kLinkColor);
  bindButton(privacy, controller, "PrivacyOpen");
  GameObject& more = textButtonAt(scene, panel, "MoreButton", onPage({854.0f, kFootY}),
                                  onPage(kFootLinkSize), "More games", kLinkColor);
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

  GameObject& splash = page(scene, canvas, "UserSplash", kSplashBackground);
  GameObject& withdraw = textButtonAt(scene, splash, "WithdrawButton", onPage({830.0f, kFootY}),
                                      onPage({340.0f, 32.0f}), "Withdraw ad consent", Color{1.0f});
  bindButton(withdraw, controller, "On_withdraw");
  GameObject& allow = textButtonAt(scene, splash, "ConsentButton", onPage({194.0f, kFootY}),
                                   onPage({340.0f, 32.0f}), "Allow personalised ads", Color{1.0f});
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
