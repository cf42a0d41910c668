// CarPaint: a car model wears the body and mirror colours stored for its car, at once and as
// they change; nothing stored or an index outside a palette keeps the car's own colours.

#include "garage/car_paint.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

using platform::Color;

// Checks that CarPaint puts stored colours on a car's two materials. The fixture shares an
// in-memory settings store with the engine; a test writes palette indices into it, builds the
// scene, and reads the colours off the materials. The car's own colours are the fallback where no
// palette entry applies. The materials belong to the fixture and outlive a scene, so a second
// build starts with the colours the first one left.
const Color kOwn{0.9f, 0.1f, 0.1f, 1.0f};
const Color kOwnMirror{0.1f, 0.1f, 0.1f, 1.0f};
const Color kBlue{0.1f, 0.2f, 0.9f, 1.0f};
const Color kGreen{0.1f, 0.8f, 0.2f, 1.0f};
const Color kChrome{0.8f, 0.8f, 0.85f, 1.0f};

class CarPaintTest : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so settings and engine exist by now; the engine gets a raw
  // pointer while the fixture keeps ownership.
  CarPaintTest() { engine.setSettings(settings.get()); }
  void build(int carIndex = 2) {
    engine.loadSceneNow("Showroom", [&](platform::Scene& scene) {
      car = &scene.createObject("Car");
      paint = &car->addComponent<CarPaint>();
      paint->carIndex = carIndex;
      paint->body = body;
      paint->mirror = mirror;
      // Valid indices are 0 and 1 for the body but just 0 for the mirrors; carIndex 2 is what
      // selects the keys ending in 2.
      paint->car_clrs = {kBlue, kGreen};
      paint->mirror_clrs = {kChrome};
      paint->def_color = kOwn;
      paint->def_mirror = kOwnMirror;
    });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
  }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  std::shared_ptr<platform::Material> body = std::make_shared<platform::Material>();
  std::shared_ptr<platform::Material> mirror = std::make_shared<platform::Material>();
  platform::GameObject* car = nullptr;
  CarPaint* paint = nullptr;
};

TEST_F(CarPaintTest, WearsTheStoredColoursOfItsOwnCarFromTheStart) {
  settings->setInt("carBodyClr2", 1);
  settings->setInt("carMirrorClr2", 0);
  settings->setInt("carBodyClr1", 0);  // another car's paint
  build();
  EXPECT_EQ(body->color, kGreen);  // before the first frame: the scene opens painted
  EXPECT_EQ(mirror->color, kChrome);
}

TEST_F(CarPaintTest, NothingStoredKeepsTheCarsOwnColours) {
  build();
  frames(2);
  EXPECT_EQ(body->color, kOwn);
  EXPECT_EQ(mirror->color, kOwnMirror);
}

TEST_F(CarPaintTest, AColourPickedWhileTheCarIsShownIsWornOnTheNextFrame) {
  build();
  frames(1);
  settings->setInt("carBodyClr2", 0);
  frames(1);
  EXPECT_EQ(body->color, kBlue);
  EXPECT_EQ(mirror->color, kOwnMirror);
}

TEST_F(CarPaintTest, ACoveringLookShowsInItsOwnColoursUntilThePaintIsBack) {
  settings->setInt("carBodyClr2", 0);
  build();
  auto clean = platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
  auto mud = platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
  // clean and mud are created alike, so the look has to be told apart by the texture object itself
  // and not by its size or format.
  paint->coveringLooks = {mud};
  body->mainTexture = clean;
  frames(1);
  EXPECT_EQ(body->color, kBlue) << "a clean body is tinted by its paint";
  body->mainTexture = mud;
  frames(1);
  EXPECT_EQ(body->color, Color(1.0f)) << "mud over any paint is brown";
  EXPECT_EQ(mirror->color, kOwnMirror) << "the mirrors keep theirs";
  body->mainTexture = clean;
  frames(1);
  EXPECT_EQ(body->color, kBlue);
}

TEST_F(CarPaintTest, AnIndexOutsideThePaletteKeepsTheOwnColourWithOneLogLine) {
  for (const int stored : {2, -1, 40}) {
    settings->setInt("carBodyClr2", stored);
    // 2 is the first index past the two body colours, but the mirror palette has one entry, so its
    // first bad index is 1.
    settings->setInt("carMirrorClr2", stored == 2 ? 1 : stored);
    log.clear();
    build();
    // Thirty frames with the bad index in place must still add no second log line.
    frames(30);
    EXPECT_EQ(body->color, kOwn) << stored;
    EXPECT_EQ(mirror->color, kOwnMirror) << stored;
    EXPECT_EQ(log.count("CarPaint: carBodyClr2 holds " + std::to_string(stored)), 1u) << stored;
    EXPECT_EQ(log.count("CarPaint: carMirrorClr2 holds"), 1u) << stored;
    EXPECT_EQ(settings->getInt("carBodyClr2", 0), stored);
  }
}

}  // namespace
}  // namespace vondra
