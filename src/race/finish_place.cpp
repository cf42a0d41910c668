#include "race/finish_place.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace vondra {

int finishPlace(const platform::GameObject& finishLine) {
  // By the field's name: the standings are the scene's, not a component of this folder.
  for (const auto& component : finishLine.components())
    if (const auto* field = component->typeInfo().findScalar("playerPlace"))
      return static_cast<int>(std::lround(field->get(*component)));
  return 0;
}

}  // namespace vondra
