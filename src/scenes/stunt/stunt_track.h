#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "scenes/stunt/stunt_path.h"

namespace vondra::scenes {

// What leads from one point of a track to the next.
enum class StuntPiece {
  Ground,  // the city's own street: nothing is built
  Deck,    // a road deck with barriers, on pillars when raised
  Bridge,  // a narrow steel deck without barriers
  Kicker,  // a take-off ramp, chevrons, no barriers
  Gap,     // open air: a jump
};

// A point of a track: where the driving line passes (its deck's top), what leads to it from the
// point before, that piece's width, and the speed the line is driven at through it.
struct StuntNode {
  float x;
  float y;
  float z;
  StuntPiece piece;
  float speed;  // metres a second
  float width = 8.0f;
};

// The surfaces a track is drawn with besides its decks', bridges' and barriers' (painted for
// each piece's length); one set per level, the slabs in the level's colour.
struct StuntLook {
  std::shared_ptr<platform::Material> pad, kicker, barrier, fascia, pillar;
  std::shared_ptr<platform::Material> chequer, hazard, gold, gateGlow, ball, steel;
};
StuntLook stuntLook(const platform::Color& trackColour, const platform::Color& gateColour);

// The track's points as the driving line.
StuntPath stuntPath(const std::vector<StuntNode>& nodes);

// Builds the track under `parent`: the decks, ramps and bridges between the points, a flat pad
// with barriers at each turn, pillars under what is raised and, under the raised pieces, a
// zone tagged "hardals" that fails the level when the car falls off.
void buildStuntTrack(platform::Scene& scene, platform::GameObject& parent,
                     const std::vector<StuntNode>& nodes, const StuntLook& look);

}  // namespace vondra::scenes
