#pragma once

#include "platform/core/engine.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_look.h"

namespace vondra::scenes {

// The city every level is placed in (its places: city_layout.h; its look: city_look.h), built
// of primitives and pictures the game paints, under one root "City" carrying the CityLook:
// - "Ground", "Streets", "Blocks": the land, the road planes, the raised blocks and pavements;
// - "Buildings", "Backdrop": the blocks' buildings and the row round the city;
// - "StreetLights", "StreetTrees", "ParkedCars", "Plaza", "Park", "Lots";
// - "LampGlows" (shown at night), "Puddles" and "Rain" (shown in rain).
// Everything solid has a static collider: the ground, each building, the row round the city,
// every lamp post, tree trunk, bench, planter, railing, parked car and the fountain. Kerbs are
// solid but ramped: a car drives up onto a pavement rather than into its kerb.
//
// Built as the template a level copies to the origin (Engine::instantiate): shown itself under
// `holder`, which it hides, so that nothing of it is seen or solid until it is copied; the
// copy is shown where it is put, by day and dry. Returned.
platform::GameObject& buildCityTemplate(platform::Scene& scene, platform::GameObject& holder);
// Built in place, active, under `parent` (a root when null); returned.
platform::GameObject& buildCity(platform::Scene& scene, platform::GameObject* parent);

}  // namespace vondra::scenes
