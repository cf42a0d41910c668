/*
 * Builds the eight stunt courses as plain data and keeps them until the program ends. Each level
 * function lists the points of its driving line, some by way of jump() and joined(), then places
 * gates, coins and whatever else stands on the track by point number and metres past that point.
 * The numbers are plain indices into the finished list, so adding or removing a point shifts the
 * meaning of the spots after it. A point's piece and width describe the stretch that ends there.
 */
#include <initializer_list>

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

// Directions a jump is driven in.
const platform::Vec2 kEast{1.0f, 0.0f};
const platform::Vec2 kWest{-1.0f, 0.0f};
// The second component is world z: jump() adds along.y to z, so north is growing z.
const platform::Vec2 kNorth{0.0f, 1.0f};

// A jump driven `along` from the deck point (x, y, z): three points, the end of the approach
// deck, the kicker's lip and the landing.
std::vector<StuntNode> jump(float x, float y, float z, platform::Vec2 along) {
  // Wanted at all three points, but the guide lowers it near the landing when a much slower point
  // follows soon after.
  constexpr float kSpeed = 15.0f;
  constexpr float kWidth = 7.0f;
  // `along` must be a unit vector, or the kicker and gap change length. From (-70, 7, -90) heading
  // east, the lip is (-60, 8.6, -90) and the landing (-53, 7.4, -90), 0.4 m above the deck height,
  // so the deck after it slopes down.
  return {{x, y, z, P::Deck, kSpeed, kWidth},
          {x + along.x * 10.0f, y + 1.6f, z + along.y * 10.0f, P::Kicker, kSpeed, kWidth},
          {x + along.x * 17.0f, y + 0.4f, z + along.y * 17.0f, P::Gap, kSpeed, kWidth}};
}

// The pieces of a track one after the other.
std::vector<StuntNode> joined(std::initializer_list<std::vector<StuntNode>> pieces) {
  std::vector<StuntNode> nodes;
  // Copies the pieces in order and merges nothing. A jump takes three numbers: in level 2 it
  // starts at point 3, so the lip is point 4 and the landing point 5.
  for (const auto& piece : pieces) nodes.insert(nodes.end(), piece.begin(), piece.end());
  return nodes;
}

StuntCourse level1() {
  StuntCourse c;
  c.nodes = {
      {-30, 0, -140, P::Ground, 8},    {-30, 0, -124, P::Ground, 10, 7},
      {-30, kUp, -84, P::Deck, 10, 7}, {-30, kUp, -20, P::Deck, 13, 7},
      {-30, kUp, 30, P::Deck, 12, 7},  {-30, 0, 70, P::Deck, 9, 7},
      {-30, 0, 96, P::Deck, 0, 7},
  };
  // Each spot is a point and metres past it: {2, 4} is 4 m beyond z = -84, so z = -80, and {5, 4}
  // is z = 74, just past the foot of the ramp.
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
  c.nodes = joined({
      {{-140, 0, -90, P::Ground, 8},
       {-124, 0, -90, P::Ground, 12, 7},
       {-92, kUp, -90, P::Deck, 14, 7}},
      jump(-70, kUp, -90, kEast),
      {{-33, kUp, -90, P::Deck, 12, 7},
       {10, kUp, -90, P::Deck, 12, 7},
       {48, 0, -90, P::Deck, 9, 7},
       {72, 0, -90, P::Deck, 0, 7}},
  });
  c.gates = {{2, 6}, {4, 3.5f}, {6, 10}, {7, 20}};
  // {4, 3.5f} is the middle of the 7 m gap, where the straight line from lip to landing is 8 m up;
  // the 0.8 m lift brings the coin nearer the arc a car flies.
  c.coins = {{{3, 8}}, {{4, 3.5f}, 0, 0.8f}, {{6, 20}}, {{7, 8}}};
  c.colour = kRedTrack;
  c.gateColour = kLimeGate;
  c.objective = "Your first jump: hit the yellow ramp fast and fly through the gate.";
  c.help = kHelp;
  return c;
}

StuntCourse level3() {
  StuntCourse c;
  c.nodes = {
      {30, 0, -140, P::Ground, 8},     {30, 0, -124, P::Ground, 10, 7},
      {30, kUp, -84, P::Deck, 11, 7},  {30, kUp, -30, P::Deck, 6, 7},
      {56, kUp, -30, P::Deck, 7, 7},   {84, kUp, -30, P::Bridge, 7, 3},
      {100, kUp, -30, P::Deck, 10, 7}, {128, 0, -30, P::Deck, 8, 7},
      {150, 0, -30, P::Deck, 0, 7},
  };
  // The Bridge point at x = 84 makes the stretch from x = 56 a bridge 3 m wide; {4, 14} puts a
  // gate at its middle, x = 70.
  c.gates = {{2, 10}, {3, 12}, {4, 14}, {5, 8}, {6, 14}};
  c.coins = {{{2, 30}}, {{4, 6}}, {{4, 22}}, {{6, 6}}};
  c.colour = kGreenTrack;
  c.gateColour = kPinkGate;
  c.objective = "Turn on the sky road and cross the narrow bridge without falling.";
  c.help = "Slow down for the turn and keep straight on the bridge.";
  return c;
}

StuntCourse level4() {
  StuntCourse c;
  c.nodes = joined({
      {{140, 0, 30, P::Ground, 8}, {124, 0, 30, P::Ground, 10, 7}, {92, kUp, 30, P::Deck, 13, 7}},
      jump(70, kUp, 30, kWest),
      {{33, kUp, 30, P::Deck, 12, 7},
       {10, kUp, 30, P::Deck, 11, 7},
       {-30, 3, 30, P::Deck, 11, 7},
       {-60, 3, 30, P::Deck, 10, 7},
       {-88, 0, 30, P::Deck, 8, 7},
       {-110, 0, 30, P::Deck, 0, 7}},
  });
  c.gates = {{2, 8}, {4, 3.5f}, {7, 4}, {8, 10}, {9, 10}};
  c.coins = {{{3, 10}}, {{4, 3.5f}, 0, 0.8f}, {{6, 10}}, {{7, 24}}, {{8, 20}}};
  // Driving west from x = 10, the trigger is at x = -4 and the gantry 6 m back at x = 2, on the
  // slope that falls from 7 m to 3 m.
  c.traps = {{{7, 14}, 6, 3}};
  c.colour = kPurpleTrack;
  c.gateColour = kCyanGate;
  c.objective = "Jump the gap, then outrun the falling balls down the hill.";
  c.help = "Keep your speed up when the balls drop behind you.";
  return c;
}

StuntCourse level5() {
  StuntCourse c;
  c.nodes = {
      {-90, 0, -140, P::Ground, 8},    {-90, 0, -124, P::Ground, 10, 7},
      {-90, kUp, -84, P::Deck, 11, 7}, {-90, kUp, -30, P::Deck, 6, 7},
      {-40, kUp, -30, P::Deck, 8, 7},  {-30, kUp, -30, P::Deck, 6, 7},
      {-30, kUp, 20, P::Deck, 11, 7},  {-30, 0, 60, P::Deck, 8, 7},
      {-30, 0, 84, P::Deck, 0, 7},
  };
  c.gates = {{2, 10}, {3, 6}, {4, 2}, {5, 8}, {6, 10}};
  c.coins = {{{2, 30}}, {{3, 20}}, {{3, 34}}, {{5, 24}}};
  // The value after each spot is metres right of the line, negative for left: the blocks alternate
  // sides, 14 m or more apart, on decks 7 m wide.
  c.obstacles = {{{2, 20}, 2.2f}, {{2, 34}, -2.2f}, {{3, 12}, 2.2f}, {{3, 26}, -2.2f},
                 {{3, 40}, 2.2f}, {{5, 14}, -2.2f}, {{5, 30}, 2.2f}};
  c.hitLimit = 3;
  c.colour = kOrangeTrack;
  c.gateColour = kLimeGate;
  c.objective = "Weave past the striped blocks: three hits and the run is over.";
  c.help = "The striped blocks count as hits; keep to the middle.";
  return c;
}

StuntCourse level6() {
  StuntCourse c;
  c.nodes = joined({
      {{-140, 0, 90, P::Ground, 8},
       {-124, 0, 90, P::Ground, 10, 7},
       {-88, 8, 90, P::Deck, 11, 7},
       {-55, 8, 90, P::Deck, 10, 7},
       {-50, 5.6f, 90, P::Gap, 10, 7},
       {-30, 5, 90, P::Deck, 10, 7},
       {-25, 5, 90, P::Deck, 7, 7},
       {5, 5, 90, P::Bridge, 7, 3},
       {15, 5, 90, P::Deck, 13, 7}},
      jump(30, 5, 90, kEast),
      {{67, 5, 90, P::Deck, 11, 7}, {95, 0, 90, P::Deck, 8, 7}, {120, 0, 90, P::Deck, 0, 7}},
  });
  // Point 4 ends the drop, 2.4 m down over 5 m of air, so {3, 4} is a gate in mid-fall at x = -51.
  // {6, 15} is the middle of the 30 m bridge.
  c.gates = {{2, 10}, {3, 4}, {5, 2}, {6, 15}, {8, 8}, {10, 3.5f}, {12, 12}};
  c.coins = {{{2, 22}}, {{4, 10}}, {{6, 8}}, {{6, 22}}, {{10, 3.5f}, 0, 0.8f}, {{12, 6}}};
  c.colour = kRedTrack;
  c.gateColour = kCyanGate;
  c.objective = "Drop off the edge, cross the bridge and take the big jump.";
  c.help = "Drive off the drop straight; line up before the bridge.";
  return c;
}

StuntCourse level7() {
  StuntCourse c;
  c.nodes = joined({
      {{90, 0, -140, P::Ground, 8},
       {90, 0, -124, P::Ground, 10, 7},
       {90, kUp, -84, P::Deck, 13, 7}},
      jump(90, kUp, -70, kNorth),
      {{90, kUp, -35, P::Deck, 10, 7},
       {90, kUp, 30, P::Deck, 6, 7},
       {40, kUp, 30, P::Deck, 11, 7},
       {30, kUp, 30, P::Deck, 6, 7}},
      jump(30, kUp, 50, kNorth),
      {{30, kUp, 85, P::Deck, 11, 7}, {30, 0, 120, P::Deck, 8, 7}, {30, 0, 140, P::Deck, 0, 7}},
  });
  // With two jumps the numbers run on: the first takes points 3 to 5, the second 10 to 12, hence
  // the mid-air gates at {4, 3.5f} and {11, 3.5f}.
  c.gates = {{2, 8}, {4, 3.5f}, {6, 30}, {7, 14}, {9, 8}, {11, 3.5f}, {13, 10}};
  c.coins = {{{3, 8}},  {{4, 3.5f}, 0, 0.8f},  {{6, 16}}, {{6, 44}},
             {{7, 38}}, {{11, 3.5f}, 0, 0.8f}, {{13, 20}}};
  c.obstacles = {{{6, 8}, 2.2f}, {{6, 22}, -2.2f}, {{6, 36}, 2.2f}, {{6, 50}, -2.2f}};
  c.traps = {{{7, 24}, 6, 3}};
  c.hitLimit = 4;
  c.colour = kBlueTrack;
  c.gateColour = kPinkGate;
  c.objective = "Two jumps, a ball trap and blocks: four hits and you are out.";
  c.help = kHelp;
  return c;
}

StuntCourse level8() {
  StuntCourse c;
  c.nodes = joined({
      {{-140, 0, -150, P::Ground, 8},
       {-124, 0, -150, P::Ground, 10, 7},
       {-90, 8, -150, P::Deck, 12, 7}},
      jump(-70, 8, -150, kEast),
      {{-35, 8, -150, P::Deck, 10, 7},
       {-30, 8, -150, P::Deck, 6, 7},
       {-30, 8, -110, P::Deck, 10, 7},
       {-30, 8, -100, P::Deck, 7, 7},
       {-30, 8, -70, P::Bridge, 7, 3},
       {-30, 8, -60, P::Deck, 10, 7},
       {-30, 8, -50, P::Deck, 10, 7},
       {-30, 5.6f, -45, P::Gap, 10, 7},
       {-30, 5, -25, P::Deck, 11, 7},
       {-30, 5, 20, P::Deck, 11, 7},
       {-30, 5, 30, P::Deck, 6, 7},
       {10, 5, 30, P::Deck, 14, 7}},
      jump(20, 5, 30, kEast),
      {{57, 5, 30, P::Deck, 11, 7}, {85, 0, 30, P::Deck, 8, 7}, {110, 0, 30, P::Deck, 0, 7}},
  });
  c.gates = {{2, 10}, {4, 3.5f}, {7, 20}, {10, 4}, {13, 4}, {15, 4}, {17, 5}, {19, 3.5f}, {21, 14}};
  c.coins = {{{3, 8}},   {{4, 3.5f}, 0, 0.8f},  {{7, 10}}, {{9, 15}}, {{12, 3}}, {{14, 30}},
             {{16, 20}}, {{19, 3.5f}, 0, 0.8f}, {{21, 6}}};
  c.obstacles = {
      {{7, 6}, 2.2f}, {{7, 16}, -2.2f}, {{7, 30}, 2.2f}, {{16, 10}, -2.2f}, {{16, 28}, 2.2f}};
  // Trigger at z = -11 and gantry at z = -17, with four balls where the traps of levels 4 and 7
  // have three.
  c.traps = {{{14, 14}, 6, 4}};
  c.hitLimit = 3;
  c.colour = kPurpleTrack;
  c.gateColour = kLimeGate;
  c.objective = "The grand tour: jumps, a drop, the bridge, blocks and a ball trap.";
  c.help = kHelp;
  return c;
}

}  // namespace

const std::vector<StuntCourse>& stuntCourses() {
  // Built once, on the first call, so references into the list stay valid for later callers. The
  // order is the level order: buildStuntLevel reads entry number - 1.
  static const std::vector<StuntCourse> courses{level1(), level2(), level3(), level4(),
                                                level5(), level6(), level7(), level8()};
  return courses;
}

}  // namespace vondra::scenes
