/*
 * Shows the start-up pictures and leads to the menu, along one of two paths chosen by the stored
 * consent answer. With an answer, onStart shows the splash and starts the timed hand-over at once.
 * Without one, the consent pictures load and the screen waits for Okbutton, which stores the
 * answer, tells the ad manager and starts the same hand-over. Each picture takes one route: a
 * location built from the stored game id, a download polled once a frame, then decoding onto its
 * panel. The game id must therefore be stored before onStart runs.
 */
#include "startup/ads_consent_first_controller.h"

#include "ads/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/device/device.h"
#include "platform/io/asset_folders.h"
#include "platform/io/file_download.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "startup/picture_location.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

namespace {
// These names are appended directly to the game id, with no separator: the id "abc" gives
// "abcUserSplash.jpg".
constexpr std::string_view kSplashFile = "UserSplash.jpg";
constexpr std::string_view kConsent1File = "ConsentS1.jpg";
constexpr std::string_view kConsent2File = "ConsentS2.jpg";
constexpr int kMenuSceneIndex = 1;
}  // namespace

// The names are matched as text, so renaming a method or field here also affects whatever refers
// to it by name. Of the data members only the three panels are registered; the links and image
// paths are not.
const platform::TypeInfo& AdsConsentFirstController::staticType() {
  using C = AdsConsentFirstController;
  static const platform::TypeInfo type =
      platform::TypeBuilder<C>("AdsConsentFirstController")
          .op("On_tickbutton", &C::On_tickbutton)
          .op("On_Untickbutton", &C::On_Untickbutton)
          .op("Okbutton", &C::Okbutton)
          .op("On_withdraw", &C::On_withdraw)
          .op("On_consentokMainbutton", &C::On_consentokMainbutton)
          .op("OnMoreButtonClicked", &C::OnMoreButtonClicked)
          .op("PrivacyOpen", &C::PrivacyOpen)
          .op("UserSplashScreen", &C::UserSplashScreen)
          .op("Consent1Load", &C::Consent1Load)
          .op("Consent2Load", &C::Consent2Load)
          .field("consentad_untickpanel", &C::consentad_untickpanel)
          .field("consenttad_tickpanel", &C::consenttad_tickpanel)
          .field("UserSplash", &C::UserSplash)
          .build();
  return type;
}

void AdsConsentFirstController::setShown(GameObject* panel, bool shown, const char* fieldName) {
  platform::showOrLog(engine().log(), "AdsConsentFirstController", panel, shown, fieldName);
}

void AdsConsentFirstController::onCreate() {
  // The default 0 makes "never answered" and "withdrawn" the same case, so a withdrawn consent is
  // asked for again at the next start.
  if (engine().settings().getInt(keys::ConsentAd, 0) == 0 && AdsManager::Instance != nullptr)
    AdsManager::Instance->waitForConsent();
}

void AdsConsentFirstController::onStart() {
  platform::Settings& settings = engine().settings();
  if (settings.getInt(keys::ConsentAd, 0) != 0) {
    setShown(consentad_untickpanel, false, "consentad_untickpanel");
    UserSplashScreen();
    // The hand-over does not wait for the splash picture, so a slow or failed download cannot hold
    // the player here.
    startSequence(WaitForMainMenu());
  } else {
    UserSplashScreen();
    // The splash picture is loaded already but its panel stays hidden, so it can be ready when
    // Okbutton shows it.
    setShown(UserSplash, false, "UserSplash");
    Consent1Load();
    Consent2Load();
  }
  // Set on both paths, so the start-up runs at normal speed whatever scale was in force before.
  engine().time().timeScale = 1.0f;
}

// Ticking and unticking only swap the two panels; no answer is stored until Okbutton.
void AdsConsentFirstController::On_tickbutton() {
  setShown(consenttad_tickpanel, true, "consenttad_tickpanel");
  setShown(consentad_untickpanel, false, "consentad_untickpanel");
}

void AdsConsentFirstController::On_Untickbutton() {
  setShown(consenttad_tickpanel, false, "consenttad_tickpanel");
  setShown(consentad_untickpanel, true, "consentad_untickpanel");
}

void AdsConsentFirstController::Okbutton() {
  setShown(UserSplash, true, "UserSplash");
  // Either panel may be the one on screen, depending on the last tick, so both are hidden.
  setShown(consentad_untickpanel, false, "consentad_untickpanel");
  setShown(consenttad_tickpanel, false, "consenttad_tickpanel");
  // Stored before anything else goes on: loadConsent1_Image reads this value to decide whether a
  // late picture may still open the consent panel.
  engine().settings().setInt(keys::ConsentAd, 1);
  // Answered: the ads the start-up held back are set up now, before the hand-over asks for one.
  if (AdsManager::Instance != nullptr) AdsManager::Instance->consentAnswered();
  startSequence(WaitForMainMenu());
}

// Changes the stored answer alone: the ad manager is not told here, and the panels stay as they
// are.
void AdsConsentFirstController::On_withdraw() {
  engine().settings().setInt(keys::ConsentAd, 0);
}

// Stores the same answer as Okbutton, but neither releases held ads nor starts the hand-over.
void AdsConsentFirstController::On_consentokMainbutton() {
  engine().settings().setInt(keys::ConsentAd, 1);
}

void AdsConsentFirstController::OnMoreButtonClicked() {
  engine().service<platform::Device>().openURL(DeveloperPageLink);
}

void AdsConsentFirstController::PrivacyOpen() {
  engine().service<platform::Device>().openURL(PrivacyLink);
}

std::string AdsConsentFirstController::pictureLocation(std::string_view fileName) {
  const std::string gameId = engine().settings().getString(keys::GameId, "");
  const auto location = startupPictureLocation(
      engine().service<platform::AssetFolders>().streamingAssets, gameId, fileName);
  // A refused id ends as an empty location, which the callers pass on like any other; the download
  // then fails and the panel keeps its look.
  if (!location) {
    engine().log().write("GameId \"" + gameId +
                         "\" holds a path separator or \"..\"; refused as a picture name");
    return {};
  }
  return *location;
}

void AdsConsentFirstController::UserSplashScreen() {
  // imagePath2 is shared with Consent2Load, which onStart calls soon after on a first run. The
  // splash sequence has to read the path before that call overwrites it, so keep the read ahead of
  // the sequence's first wait.
  imagePath2 = pictureLocation(kSplashFile);
  startSequence(UserSplashScreen_Image());
}

void AdsConsentFirstController::Consent1Load() {
  imagePath1 = pictureLocation(kConsent1File);
  startSequence(loadConsent1_Image());
}

void AdsConsentFirstController::Consent2Load() {
  imagePath2 = pictureLocation(kConsent2File);
  startSequence(loadConsent2_Image());
}

std::shared_ptr<platform::FileDownload> AdsConsentFirstController::startPictureDownload(
    const std::string& location) {
  return platform::FileDownload::start(engine(), location);
}

// The checks run from download to decoding to panel, and the image component is changed only after
// all of them pass. A failure therefore leaves the panel exactly as it was.
bool AdsConsentFirstController::showDownloadedPicture(const platform::FileDownload& download,
                                                      GameObject* panel) {
  if (!download.error().empty()) {
    engine().log().write("filenotfound" + download.error());
    return false;
  }
  // An empty texture of 512 x 512 that takes the picture's own size once loaded.
  auto texture = platform::Texture::create(512, 512, platform::Texture::Format::RGB24, false);
  std::string decodeError;
  if (!texture->loadImage(download.bytes(), &decodeError)) {
    engine().log().write("filenotfound" + decodeError);
    return false;
  }
  if (panel == nullptr) {
    engine().log().write("AdsConsentFirstController: no panel for a loaded picture");
    return false;
  }
  auto* image = panel->getComponent<platform::Image>();
  if (image == nullptr) {
    engine().log().write("AdsConsentFirstController: " + panel->name + " has no picture");
    return false;
  }
  image->setEnabled(true);
  // The picture is drawn in its own colours: the colour the panel showed while it had no
  // picture (its dark background) must not tint it. Only its transparency stays.
  image->color = platform::Color{1.0f, 1.0f, 1.0f, image->color.a};
  // Must be measured after loadImage: before it the texture still has its initial 512 x 512 size,
  // and the sprite would cover the wrong area.
  const platform::Sprite::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                                     static_cast<float>(texture->height())};
  image->sprite = platform::Sprite::create(texture, whole, {0.5f, 0.5f}, 128.0f);
  return true;
}

Sequence AdsConsentFirstController::UserSplashScreen_Image() {
  auto download = startPictureDownload(imagePath2);
  while (!download->isDone()) co_await platform::nextFrame();
  // The result is not needed: onStart and Okbutton decide whether the splash is visible, with or
  // without its picture.
  showDownloadedPicture(*download, UserSplash);
}

Sequence AdsConsentFirstController::loadConsent1_Image() {
  auto download = startPictureDownload(imagePath1);
  while (!download->isDone()) co_await platform::nextFrame();
  // The answer is read again because the player may have pressed Okbutton during the download.
  // Without this check the late picture would bring the consent panel back over the splash.
  if (showDownloadedPicture(*download, consentad_untickpanel) &&
      engine().settings().getInt(keys::ConsentAd, 0) == 0)
    setShown(consentad_untickpanel, true, "consentad_untickpanel");
}

Sequence AdsConsentFirstController::loadConsent2_Image() {
  auto download = startPictureDownload(imagePath2);
  while (!download->isDone()) co_await platform::nextFrame();
  // Only fills in the picture; the panel is not opened here, since On_tickbutton does that.
  showDownloadedPicture(*download, consenttad_tickpanel);
}

// The menu loads about 8 seconds after the start: 3 before the ad is asked for and 5 after. The
// ad's outcome is not awaited, so with no ad manager the timing is the same.
Sequence AdsConsentFirstController::WaitForMainMenu() {
  co_await platform::wait(3.0f);
  if (AdsManager::Instance != nullptr) AdsManager::Instance->ShowInterstitialAd();
  co_await platform::wait(5.0f);
  engine().loadScene(kMenuSceneIndex);
}

}  // namespace vondra
