#pragma once

#include <vector>

#include "platform/core/math.h"

namespace vondra::platform {

class Engine;
class GameObject;

// Every UI object that is drawn, in drawing order (later ones on top): the enabled canvases on
// active root-most canvas objects, in rising sortingOrder (equal orders keep scene order, the
// loaded scene before the persistent one), each followed by its active descendants depth first
// (a parent before its children, children in order). A Canvas nested inside another is drawn
// as an ordinary element of the outer one.
std::vector<GameObject*> uiDrawOrder(const Engine& engine);

// The top-most (last drawn) object under `screenPoint` carrying a Button, Toggle or InputField
// the player can use now (see canBeHit), on a screen of `screenSize` pixels; null if none.
// Pictures and texts do not catch the pointer, except a picture marked as a raycast target: a
// point on it reaches nothing drawn before it (null unless a control lies over it).
GameObject* hitTest(const Engine& engine, Vec2 screenPoint, Vec2 screenSize);

}  // namespace vondra::platform
