#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace vondra {
class RaceGamePlay;
class levelstart;
}  // namespace vondra

namespace vondra::platform {
class Text;
}

namespace vondra::scenes {

// The pieces of "RacingScene" its builders hand each other.
struct RaceSceneParts {
  platform::Scene& scene;
  RaceGamePlay& director;
  levelstart& countdown;
  platform::GameObject* levels = nullptr;        // holds every race's content
  std::vector<platform::GameObject*> opponents;  // live, under countdown.Aicar
  std::vector<platform::GameObject*> dummies;    // motionless, under countdown.dummycars
  platform::Text* placeLabel = nullptr;          // the player's place, on the complete panel
  platform::GameObject* finishCamera = nullptr;  // countdown.compCam
  platform::GameObject* ui = nullptr;            // the race's panels' canvas, over the controls
  // The HUD over the driving controls: the place and the race time, and the line that counts
  // down the grace once the opponents are home.
  platform::Text* hudPlace = nullptr;
  platform::Text* hudTime = nullptr;
  platform::GameObject* hudNotice = nullptr;
  platform::Text* hudNoticeText = nullptr;
  // The race-over panel of a player who did not finish, and its place line.
  platform::GameObject* overPanel = nullptr;
  platform::Text* overPlace = nullptr;
};

// The race-complete, race-failed, pause, loading and level selection panels, the countdown
// signs and the driving controls with the boost button; sets the director's and the
// countdown's fields for them.
void buildRaceInterface(RaceSceneParts& parts);
// Race `number` (1 ..) under parts.levels: its course, grid, gantry, finish, closed side streets
// and hazards, the opponents' lines and the autopilot's guide. Sets the director's entries.
void buildRaceTrack(RaceSceneParts& parts, int number);
// What every race shares: the fail zones over the city's open blocks (plaza, park, lots), the
// live and motionless opponents.
void buildRaceShared(RaceSceneParts& parts);

}  // namespace vondra::scenes
