#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/io/file_download.h"

namespace vondra {

// Drives the start-up screen: the consent panels on a first run, the splash afterwards, then the
// hand-over to the menu.
class AdsConsentFirstController : public platform::Component {
  VONDRA_COMPONENT(AdsConsentFirstController)
 public:
  platform::GameObject* consentad_untickpanel = nullptr;
  platform::GameObject* consenttad_tickpanel = nullptr;
  platform::GameObject* UserSplash = nullptr;
  std::string PrivacyLink;
  static inline int firstcount = 0;
  std::string imagePath1;
  std::string imagePath2;
  // The maker's page of games, opened by the "more" button.
  std::string DeveloperPageLink;

  // On a first run (no answer stored) the ad manager is held before anything starts: no ad may
  // be asked for while the consent page waits for the player.
  void onCreate() override;
  void onStart() override;

  void On_tickbutton();
  void On_Untickbutton();
  void Okbutton();
  void On_withdraw();
  void On_consentokMainbutton();
  void OnMoreButtonClicked();
  void PrivacyOpen();

  void UserSplashScreen();
  void Consent1Load();
  void Consent2Load();

  platform::Sequence UserSplashScreen_Image();
  platform::Sequence loadConsent1_Image();
  platform::Sequence loadConsent2_Image();
  platform::Sequence WaitForMainMenu();

 private:
  // The location of a picture named after the stored game id; empty (and logged) when the id
  // is refused.
  std::string pictureLocation(std::string_view fileName);
  // Starts reading the picture at `location`; an empty (refused) location fails at once.
  std::shared_ptr<platform::FileDownload> startPictureDownload(const std::string& location);
  // Puts the downloaded picture on `panel`'s picture component; false (and logged) on failure.
  bool showDownloadedPicture(const platform::FileDownload& download, platform::GameObject* panel);
  void setShown(platform::GameObject* panel, bool shown, const char* fieldName);
};

}  // namespace vondra
