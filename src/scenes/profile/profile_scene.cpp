/*
 * Sets up the profile scene by putting an audio source and the three menu components on one
 * object, then giving them their sounds, links and paints. Two canvases follow, and references to
 * all of it travel in one ProfileParts through the stage and panel builders. Those builders fill
 * in the components' remaining pointers, so the order of the calls matters.
 */
#include "scenes/profile/profile_scene.h"

#include <memory>

#include "garage/car_modification.h"
#include "garage/car_selection.h"
#include "garage/main_menu.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas.h"
#include "scenes/cars/car_paints.h"
#include "scenes/profile/profile_parts.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

namespace {

// ---- Content a designer may change ----

constexpr int kLevels = 12;  // the "Wash" levels, whose unlock keys the selection reads
constexpr const char* kRateUsLink = "https://www.vondra.game/";
constexpr const char* kMoreGamesLink = "https://www.vondra.game/more-games";
constexpr const char* kPrivacyLink = "https://www.vondra.game/privacy";
constexpr float kClickSeconds = 0.08f;

}  // namespace

void buildProfileScene(platform::Scene& scene) {
  // The three components share this object and reach each other on it.
  platform::GameObject& object = scene.createObject("ProfileMenu");
  auto& source = object.addComponent<platform::AudioSource>();
  auto click = std::make_shared<platform::AudioClip>();
  click->name = "click";
  click->length = kClickSeconds;
  auto& menu = object.addComponent<main_menu>();
  auto& selection = object.addComponent<car_selection>();
  auto& garage = object.addComponent<car_modification>();
  for (auto* clips : {&menu.audio_clips, &selection.audio_clips, &garage.audio_clips})
    clips->push_back(click);
  menu.audio_source = selection.audio_source = garage.audio_source = &source;
  menu.RateUsLink = kRateUsLink;
  menu.MoreGamesLink = kMoreGamesLink;
  menu.PrivacyLink = kPrivacyLink;
  // The pickers make their swatches from these same palettes and pass on only an index, so both
  // sides must keep the same order.
  garage.car_clrs = bodyPaints();
  garage.mirror_clrs = mirrorPaints();

  platform::GameObject& canvas = canvasObject(scene, "Canvas");
  platform::GameObject& overlay = canvasObject(scene, "OverlayCanvas");
  overlay.getComponent<platform::Canvas>()->sortingOrder = 10;

  ProfileParts parts{scene, object, menu, selection, garage, canvas, overlay};
  // The stage comes first: the paint garage looks up the glide component on `menu.Car_camera`,
  // which is set there.
  buildProfileStage(parts);
  buildProfilePanels(parts);
  buildCarPanels(parts);
  buildLevelPanels(parts, kLevels);
}

}  // namespace vondra::scenes
