/*
 * Checks that a sound switch keeps four things in step: the stored choice, the toggle, the picture
 * beside it and the mute flag of the music. SoundSwitchScene builds the panel and judges the
 * visible result, SoundSwitch opens it on the fixture's engine, and GameRun gives it an engine and
 * an on-disk store of its own for the restart test. The store is the authority: showing the panel
 * applies the stored value to the rest, and pressing the toggle writes a new value and applies
 * that. Values must therefore be stored before the panel is shown to take effect.
 */
#include "loading/audio_controller.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "loading_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "state/stored_keys.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace vondra::loading_test {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;

// Each call makes a new object, so the on and off pictures can be told apart by pointer although
// their contents are alike.
std::shared_ptr<platform::Sprite> makeSprite() {
  return platform::Sprite::create(
      platform::Texture::create(4, 4, platform::Texture::Format::RGBA32, false), {0, 0, 4, 4},
      {0.5f, 0.5f}, 100.0f);
}

// A settings panel with the sound switch, and the music it mutes on an object of its own.
struct SoundSwitchScene {
  // Tests name only the part they vary; the defaults describe a complete, visible switch whose
  // toggle is on.
  struct Parts {
    bool toggleOn = true;  // the toggle's state as the scene leaves it
    bool panelShown = true;
    bool audio = true;
    bool toggle = true;
  };

  void build(platform::Engine& engine, Parts parts) {
    engine.loadSceneNow("Fixture", [&](platform::Scene& s) {
      // The music sits outside the panel, so hiding the panel leaves its object active and its
      // mute flag can be checked at any time.
      music = &s.createObject("Music").addComponent<platform::AudioSource>();
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<platform::Canvas>();
      panel = &s.createObject("SettingsPanel", &canvas);
      GameObject& sound = s.createObject("Sound", panel);
      picture = &sound.addComponent<platform::Image>();
      if (parts.toggle) {
        toggle = &sound.addComponent<platform::Toggle>();
        toggle->setIsOn(parts.toggleOn);  // before the binding: the scene's own state
      }
      controller = &sound.addComponent<AudioController>();
      controller->On = on;
      controller->Off = off;
      if (parts.audio) controller->audio = music;
      // Bound only after the toggle's starting state is set, so that setting it does not count as
      // a player's choice. Without a toggle there is nothing to bind, and the test calls
      // AudioControl itself.
      if (toggle != nullptr) toggle->bind(*controller, "AudioControl");
      panel->setActive(parts.panelShown);
    });
  }
  // All three signs must agree. This is not the opposite of showsOff(): a half-applied state, such
  // as the on picture over muted music, fails both. Both read the toggle, so neither may be used
  // in a scene built without one.
  bool showsOn() const { return picture->sprite == on && toggle->isOn() && !music->mute; }
  bool showsOff() const { return picture->sprite == off && !toggle->isOn() && music->mute; }

  std::shared_ptr<platform::Sprite> on = makeSprite();
  std::shared_ptr<platform::Sprite> off = makeSprite();
  platform::AudioSource* music = nullptr;
  GameObject* panel = nullptr;
  platform::Image* picture = nullptr;
  platform::Toggle* toggle = nullptr;
  AudioController* controller = nullptr;
};

class SoundSwitch : public LoadingFixture {
 protected:
  void open(SoundSwitchScene::Parts parts = {}) { view.build(engine, parts); }
  SoundSwitchScene view;
};

struct StoredCase {
  std::optional<std::string> stored;  // nothing: no value under "Audio"
  bool toggleOn;
  bool soundOn;
};

class SoundSwitchShown : public SoundSwitch, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SoundSwitchShown, ShowsTheStoredChoiceAndMutesByIt) {
  // With nothing given the key is left out of the store altogether, which is a different case from
  // storing a value that is not "On".
  if (GetParam().stored) settings->setString(keys::Audio, *GetParam().stored);
  open({.toggleOn = GetParam().toggleOn});
  if (GetParam().soundOn)
    EXPECT_TRUE(view.showsOn());
  else
    EXPECT_TRUE(view.showsOff());
  // Whatever the switch wrote on the way, the store still reads the same way.
  EXPECT_EQ(settings->getString(keys::Audio) == "On", GetParam().soundOn);
}

// Only the exact text "On" means sound on; "on", "OFF" and a missing key all read as off. Several
// values are paired with both toggle states, so that the scene's own state is seen not to decide
// the result.
INSTANTIATE_TEST_SUITE_P(
    Stored, SoundSwitchShown,
    ::testing::Values(StoredCase{"On", true, true}, StoredCase{"On", false, true},
                      StoredCase{"off", true, false}, StoredCase{"off", false, false},
                      StoredCase{"Off", true, false}, StoredCase{"OFF", false, false},
                      StoredCase{std::nullopt, true, false}, StoredCase{"", false, false},
                      StoredCase{"on", true, false}),
    [](const auto& info) {
      // A case without a value has no text to build a name from, so it gets a label of its own.
      return vondra::test::caseName(info.param.stored ? *info.param.stored : "nothing_stored",
                                    info.param.toggleOn ? "toggle_on" : "toggle_off");
    });

TEST_F(SoundSwitch, TogglingStoresTheChoiceAndMutesByIt) {
  settings->setString(keys::Audio, "On");
  open();
  ASSERT_TRUE(view.showsOn());
  ASSERT_TRUE(view.toggle->press());
  // The two choices are written in different styles, "off" in lower case and "On" with a capital.
  // Readers compare with "On", so its spelling must not change.
  EXPECT_EQ(settings->getString(keys::Audio), "off");
  EXPECT_TRUE(view.showsOff());
  ASSERT_TRUE(view.toggle->press());
  EXPECT_EQ(settings->getString(keys::Audio), "On");
  EXPECT_TRUE(view.showsOn());
}

TEST_F(SoundSwitch, AppliesTheStoredChoiceEachTimeItIsShown) {
  settings->setString(keys::Audio, "On");
  // Built hidden with "On" stored, then changed to "off" before the first showing: the switch must
  // read the store when shown, not keep what was there when the scene was built.
  open({.panelShown = false});
  settings->setString(keys::Audio, "off");  // e.g. the profile menu's sound buttons
  view.panel->setActive(true);
  EXPECT_TRUE(view.showsOff());
  view.panel->setActive(false);
  settings->setString(keys::Audio, "On");
  view.panel->setActive(true);
  EXPECT_TRUE(view.showsOn());
}

TEST_F(SoundSwitch, WithoutAnAudioSourceItLogsOnceAndStillStores) {
  settings->setString(keys::Audio, "On");
  open({.audio = false});
  // Two presses go from "On" to "off" and back, so the final value shows that storing works
  // without a source, while the log count of one shows that the warning is not repeated for each
  // press.
  view.toggle->press();
  view.toggle->press();
  EXPECT_EQ(settings->getString(keys::Audio), "On");
  EXPECT_EQ(log.count("AudioController: audio is not set"), 1u);
  // The scene does have music, but the controller was not given it, so the mute flag must stay as
  // it was.
  EXPECT_FALSE(view.music->mute);
}

TEST_F(SoundSwitch, WithoutAToggleItLogsAndStoresNothing) {
  settings->setString(keys::Audio, "On");
  open({.toggle = false});
  // Called directly because there is no toggle to press. With no state to read, the stored "On"
  // has to stay untouched.
  view.controller->AudioControl();
  EXPECT_EQ(settings->getString(keys::Audio), "On");
  EXPECT_EQ(log.count("AudioController: no toggle on Sound"), 1u);
  EXPECT_FALSE(view.music->mute);  // shown with sound on: still applied to the music
  EXPECT_EQ(view.picture->sprite, view.on);
}

using test::TempDir;

// One run of the game: the store opened from the data directory, an engine and the switch.
struct GameRun {
  explicit GameRun(const fs::path& dataDir, bool toggleOn)
      : settings(platform::Settings::open(dataDir, log)) {
    engine.setSettings(settings.get());
    view.build(engine, {.toggleOn = toggleOn});
  }
  // Member order matters: the store and the engine both take the log, so it comes first.
  // Destruction runs in reverse, so the engine goes before the store it points to.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings;
  platform::Engine engine{log};
  SoundSwitchScene view;
};

// The inner scopes end one run before the next opens the same directory, so the choice can only
// travel through the stored data. Each run starts with its toggle opposite to the expected result:
// on with nothing stored, off with "On" stored, on with "off" stored.
TEST(SoundSwitchAcrossRuns, TheChoiceSurvivesARestart) {
  TempDir dir;
  {
    GameRun first(dir.path(), true);  // nothing stored yet: the switch shows sound off
    ASSERT_TRUE(first.view.showsOff());
    ASSERT_TRUE(first.view.toggle->press());
    ASSERT_TRUE(first.view.showsOn());
  }
  {
    GameRun second(dir.path(), false);  // the scene leaves the toggle off
    EXPECT_TRUE(second.view.showsOn());
    EXPECT_EQ(second.settings->getString(keys::Audio), "On");
    ASSERT_TRUE(second.view.toggle->press());
  }
  GameRun third(dir.path(), true);
  EXPECT_TRUE(third.view.showsOff());
  EXPECT_EQ(third.settings->getString(keys::Audio), "off");
}

}  // namespace
}  // namespace vondra::loading_test
