#pragma once

#include <vector>

#include "platform/core/math.h"

namespace vondra::scenes {

// The six silhouettes a car model takes.
enum class CarShape { Hatch, Sedan, Pickup, Suv, Coupe, Racer };

// A value along the body's length: t is 0 at the tail and 1 at the nose, in between linear.
struct ProfileKey {
  float t = 0.0f;
  float value = 0.0f;
};
float profileAt(const std::vector<ProfileKey>& keys, float t);

// A stretch of the body's length that a window covers, in t.
struct Span {
  float from = 0.0f;
  float to = 0.0f;
};

// The side and top profiles of a body and where its glass, lamps and trim go. Heights are in
// levels of the car's collider boxes: 0 the underside, 1 the top of the lower box (the belt),
// 2 the roof; widths are shares of half the body's width (the roof's of half the cabin's).
struct BodyProfile {
  std::vector<ProfileKey> top;    // the top line: nose, bonnet, windscreen, roof, boot or hatch
  std::vector<ProfileKey> belt;   // where the sides end and the glasshouse starts
  std::vector<ProfileKey> width;  // the plan: how the body narrows to its nose and tail
  float roofWidth = 0.9f;
  float bottomRound = 0.08f;    // metres: the sills' and bumpers' rounding
  float shoulderRound = 0.06f;  // at the belt
  float roofRound = 0.08f;      // at the roof's edges
  float tumblehome = 0.06f;     // metres the glasshouse's foot stands in from the sides
  Span windscreen;
  Span rearWindow;  // empty with a flat cab back (see cabBack)
  std::vector<Span> sideWindows;
  float cabBack = 0.0f;  // t where a pickup's cab ends and its open bed begins (0: none)
  platform::Vec2 headLamp{0.34f, 0.12f};  // width, height in metres
  platform::Vec2 tailLamp{0.3f, 0.12f};
  float lampDrop = 0.1f;  // metres from the nose's top to the lamps' middle
  bool paintedBumpers = false;
  bool chromeBumpers = false;
  bool roofRails = false;
  bool bigGrille = false;
  bool archFlares = false;  // black plastic round the wheels
};

const BodyProfile& bodyProfile(CarShape shape);

}  // namespace vondra::scenes
