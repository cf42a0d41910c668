/*
 * Schedules load through invoke, which takes the operation's name as text, so that text has to
 * match the name registered in staticType.
 */
#include "loading/load_scene.h"

#include "platform/core/engine.h"

namespace vondra {

namespace {
constexpr int kMenuSceneIndex = 1;
constexpr float kSplashSeconds = 6.0f;
}  // namespace

const platform::TypeInfo& loadScene::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<loadScene>("loadScene").op("load", &loadScene::load).build();
  return type;
}

void loadScene::onStart() {
  invoke("load", kSplashSeconds);
}

void loadScene::load() {
  engine().loadScene(kMenuSceneIndex);
}

}  // namespace vondra
