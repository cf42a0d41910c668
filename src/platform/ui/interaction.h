#pragma once

namespace vondra::platform {

class Component;

// Whether the player can use a control (button, toggle, input field) now: its object is active
// in the hierarchy, the control is enabled and `interactable`, and no enclosing canvas group
// switches interaction off.
bool canInteract(const Component& control, bool interactable);

// The same, and the pointer can reach it (no enclosing group lets rays through).
bool canBeHit(const Component& control, bool interactable);

}  // namespace vondra::platform
