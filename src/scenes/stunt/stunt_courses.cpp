#include "scenes/stunt/stunt_course.h"

namespace vondra::scenes {

namespace {

using P = StuntPiece;
using platform::Color;

// ---- Content a designer may change ----
// City metres (scenes/city/city_layout.h): the streets run along x and z = -150, -90, -30, 30,
// 90 and 150. Decks stand 7 m up over a street's middle, clear of its lamps and trees, and are
// 7 m wide so their ramps pass between the cars parked at the kerbs. A jump is a kicker rising
// 1.6 m over 10 m, 7 m of air and a landing 1.2 m under the lip, made for 12 to 16 m/s.

constexpr float kUp = 7.0f;

const Color kBlueTrack{0.2f, 0.45f, 0.85f, 1.0f};
const Color kRedTrack{0.8f, 0.22f, 0.18f, 1.0f};
const Color kGreenTrack{0.2f, 0.65f, 0.35f, 1.0f};
const Color kPurpleTrack{0.55f, 0.3f, 0.8f, 1.0f};
const Color kOrangeTrack{0.95f, 0.5f, 0.12f, 1.0f};
const Color kCyanGate{0.2f, 0.95f, 1.0f, 1.0f};
const Color kLimeGate{0.6f, 1.0f, 0.2f, 1.0f};
const Color kPinkGate{1.0f, 0.35f, 0.8f, 1.0f};

const char* const kHelp =
    "Drive through the glowing gates in order and stop on the chequered zone.";

StuntCourse level1() {
  StuntCourse c;
  c.nodes = {
      {-30, 0, -140, P::Ground, 8},    {-30, 0, -124, P::Ground, 10, 7},
      {-30, kUp, -84, P::Deck, 10, 7}, {-30, kUp, -20, P::Deck, 13, 7},
      {-30, kUp, 30, P::Deck, 12, 7},  {-30, 0, 70, P::Deck, 9, 7},
      {-30, 0, 96, P::Deck, 0, 7},
  };
  c.gates = {{2, 4}, {3, 0}, {4, 0}, {5, 4}};
  c.coins = {{{2, 22}}, {{3, 25}}, {{4, 14}}};
  c.colour = kBlueTrack;
  c.gateColour = kCyanGate;
  c.objective = "Up the ramp, along the sky road and down again: pass the four gates.";
  c.help = kHelp;
  return c;
}

StuntCourse level2() {
  StuntCourse c;
  c.nodes = {
      {-140, 0, -90, P::Ground, 8},
      {-124, 0, -90, P::Ground, 12, 7},
      {-92, kUp, -90, P::Deck, 14, 7},
      {-70, kUp, -90, P::Deck, 15, 7},
      {-60, kUp + 1.6f, -90, P::Kicker, 15, 7},
      {-53, kUp + 0.4f, -90, P::Gap, 15, 7},
      {-33, kUp, -90, P::Deck, 12, 7},
      {10, kUp, -90, P::Deck, 12, 7},
      {48, 0, -90, P::Deck, 9, 7},
      {72, 0, -90, P::Deck, 0, 7},
  };
  c.gates = {{2, 6}, {4, 3.5f}, {6, 10}, {7, 20}};
  c.coins = {{{3, 8}}, {{4, 3.5f}, 0, 0.8f}, {{6, 20}}, {{7, 8}}};
  c.colour = kRedTrack;
  c.gateColour = kLimeGate;
  c.objective = "Your first jump: hit the yellow ramp fast and fly through the gate.";
  c.help = kHelp;
  return c;
}

}  // namespace

const std::vector<StuntCourse>& stuntCourses() {
  static const std::vector<StuntCourse> courses{level1(), level2(), level1(), level2(),
                                                level1(), level2(), level1(), level2()};
  return courses;
}

}  // namespace vondra::scenes
