#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/ui_draw/ad_overlay.h"
#include "app/ui_draw/pointer_presses.h"
#include "app/ui_draw/store_notices.h"
#include "app/ui_draw/text_editing.h"
#include "app/ui_draw/ui_fonts.h"
#include "app/ui_draw/ui_texture_cache.h"
#include "platform/core/math.h"

struct ImGuiContext;

namespace vondra::platform {
class Engine;
class GameObject;
class SimulatedAdsSdk;
}  // namespace vondra::platform

namespace vondra::app {

// Draws the interface of every active canvas over the 3D picture and lets the player use it:
// clicks and touches press controls the way the runner does, typing goes into input fields.
// Over everything, the simulated ads SDK's test ads and what the player is told about saved
// progress. Window sizes are in window coordinates,
// the ones mouse events use.
class UiRenderer {
 public:
  UiRenderer() = default;
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;
  ~UiRenderer();

  // With the window's GL context current.
  bool initialize(SDL_Window* window, SDL_GLContext context, std::string* error);
  // True when the interface (or an ad over it) took the event.
  bool processEvent(platform::Engine& engine, const SDL_Event& event);
  // The interface over the 3D picture in two halves, as SceneRenderer has them: prepare() lays
  // it out (it may upload new pictures), submit() issues its draws, after the 3D picture's.
  void prepare(platform::Engine& engine, int windowWidth, int windowHeight);
  void submit();
  void shutdown();

  // Controls held down by the mouse or a finger right now (on-screen pedals and steering).
  std::vector<platform::GameObject*> heldControls() const { return presses_.held(); }
  // Outlines the selected element, for players moving through the interface with keys or a
  // controller. Off by default.
  void setHighlightSelection(bool on) { highlightSelection_ = on; }
  bool usesFontFile() const { return fonts_.usesFontFile(); }

 private:
  platform::Vec2 screenSize() const;
  platform::Vec2 toScreen(float x, float y) const;
  bool pointerDown(platform::Engine& engine, PointerPresses::PointerId pointer,
                   platform::Vec2 point);
  bool pointerUp(platform::Engine& engine, PointerPresses::PointerId pointer, platform::Vec2 point);
  bool keyDown(const SDL_KeyboardEvent& key);
  void startEditing(platform::InputField& field);
  void finishEditing();
  void restartCaret();
  bool caretOn() const;

  SDL_Window* window_ = nullptr;
  ImGuiContext* context_ = nullptr;
  bool sdlBackend_ = false;
  bool glBackend_ = false;
  UiFonts fonts_;
  UiTextureCache textures_;
  PointerPresses presses_;
  TextEditing editing_;
  AdOverlay ads_;
  StoreNotices storeNotices_;
  platform::Vec2 lastSize_{0.0f};  // as the last draw was given it
  platform::Vec2 mouse_{0.0f};
  bool mouseInside_ = false;
  bool prepared_ = false;  // prepare() built a frame that submit() has not drawn
  bool highlightSelection_ = false;
  bool textInputWasOn_ = false;
  std::uint64_t caretSince_ = 0;
};

// The engine's ads SDK when it is the simulated one, else null.
platform::SimulatedAdsSdk* simulatedAdsOf(platform::Engine& engine);

}  // namespace vondra::app
