/*
 * Feeds SDL events to the game's controls and draws the interface, ads and notices through Dear
 * ImGui. Events pass the ad overlay first, then the press tracking, and a released input field
 * becomes the one being edited; prepare() reads the state they leave and builds a frame, which
 * submit() draws. Both sides share the size given to the last prepare(), so hit tests match what
 * is on the screen. initialize() must succeed before any of this does anything.
 */
#include "app/ui_draw/ui_renderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <chrono>

#include "app/ui_draw/command_painter.h"
#include "app/ui_draw/ui_draw_list.h"
#include "platform/ads/simulated_ads_sdk.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input_field.h"

namespace vondra::app {

using platform::Vec2;

namespace {
// Two ranges, because SDL's key codes for F12 and F13 are not neighbours: a single range would
// also take in keys such as the arrows.
bool isFunctionKey(SDL_Keycode key) {
  return (key >= SDLK_F1 && key <= SDLK_F12) || (key >= SDLK_F13 && key <= SDLK_F24);
}
}  // namespace

platform::SimulatedAdsSdk* simulatedAdsOf(platform::Engine& engine) {
  if (!engine.hasService<platform::AdsSdk>()) return nullptr;
  // A pointer dynamic_cast gives null for another kind of SDK, so callers need one null test for
  // both cases.
  return dynamic_cast<platform::SimulatedAdsSdk*>(&engine.service<platform::AdsSdk>());
}

UiRenderer::~UiRenderer() {
  shutdown();
}

// Starts from a clean slate, so it can be called again on a new window. On failure the reason goes
// to `error` (which may be null) and whatever was already set up is taken down.
bool UiRenderer::initialize(SDL_Window* window, SDL_GLContext context, std::string* error) {
  shutdown();
  auto fail = [&](const char* why) {
    if (error != nullptr) *error = why;
    shutdown();
    return false;
  };
  if (window == nullptr || context == nullptr)
    return fail("the interface needs a window with a GL context");
  window_ = window;
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the UI library's own is stored
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui::StyleColorsDark();

  if (!ImGui_ImplSDL2_InitForOpenGL(window, context))
    return fail("the interface cannot take the window's input");
  // Set only once the backend is up: shutdown() reads these two flags to undo just the steps that
  // succeeded.
  sdlBackend_ = true;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core"))
    return fail("the interface cannot draw with this OpenGL context");
  glBackend_ = true;

  int windowWidth = 0;
  int drawableWidth = 0;
  int height = 0;
  SDL_GetWindowSize(window, &windowWidth, &height);
  SDL_GL_GetDrawableSize(window, &drawableWidth, &height);
  // A window 800 wide with a 1600 pixel drawable gives 2.
  const float density =
      windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
  // The fonts have to be in the atlas before its texture is built, hence before prepare() starts
  // the first frame.
  fonts_.build(*io.Fonts, density, kInterfaceFontPath);
  textures_.initialize();
  return true;
}

// Without a context there is nothing to undo, so a second call returns at once. The GL context
// should still be current, as GL objects are deleted here.
void UiRenderer::shutdown() {
  if (context_ == nullptr) return;
  ImGui::SetCurrentContext(context_);
  // Asked before editing_ is reset, since active() is false afterwards.
  if (editing_.active() && textInputWasOn_ == false) SDL_StopTextInput();
  editing_ = TextEditing{};  // the game may be gone: no end-edit handlers now
  presses_.forgetAll();
  textures_.clear();
  // The backends keep their data in the ImGui context, so they go before it is destroyed.
  if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
  glBackend_ = sdlBackend_ = false;
  ImGui::DestroyContext(context_);
  context_ = nullptr;
  window_ = nullptr;
}

// The size of the last draw; until there has been one, the window's own size stands in.
Vec2 UiRenderer::screenSize() const {
  if (lastSize_.x > 0.0f && lastSize_.y > 0.0f) return lastSize_;
  int width = 0;
  int height = 0;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

// Mouse events come in window coordinates; the draw size may be given in another unit (the
// drawable's pixels), so points are carried over to it.
Vec2 UiRenderer::toScreen(float x, float y) const {
  int width = 0;
  int height = 0;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
  const Vec2 size = screenSize();
  if (width <= 0 || height <= 0) return Vec2{x, y};
  // In a window 800 wide drawn at 1600, x = 200 becomes 400.
  return Vec2{x * size.x / static_cast<float>(width), y * size.y / static_cast<float>(height)};
}

// ImGui's backend sees every event first, whatever is returned; the result only tells the caller
// whether the interface used it.
bool UiRenderer::processEvent(platform::Engine& engine, const SDL_Event& event) {
  if (context_ == nullptr) return false;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;  // the finger events cover it
      mouse_ = toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      mouseInside_ = true;
      presses_.move(PointerPresses::kMouse, mouse_);
      return presses_.holding(PointerPresses::kMouse) || ads_.covering();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return false;
      mouse_ = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      return pointerDown(engine, PointerPresses::kMouse, mouse_);
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return false;
      mouse_ = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      return pointerUp(engine, PointerPresses::kMouse, mouse_);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as shares of the window (0..1), so they scale straight to the
      // draw size without toScreen().
      const Vec2 point = Vec2{event.tfinger.x, event.tfinger.y} * screenSize();
      const auto finger = static_cast<PointerPresses::PointerId>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) return pointerDown(engine, finger, point);
      if (event.type == SDL_FINGERUP) return pointerUp(engine, finger, point);
      presses_.move(finger, point);
      return presses_.holding(finger) || ads_.covering();
    }
    case SDL_TEXTINPUT:
      if (!editing_.active()) return false;
      editing_.type(event.text.text);
      restartCaret();
      return true;
    case SDL_KEYDOWN:
      return keyDown(event.key);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may go to another window, so no press is left waiting for it.
        presses_.cancelAll();
        finishEditing();
      }
      return false;
    default:
      return false;
  }
}

bool UiRenderer::pointerDown(platform::Engine& engine, PointerPresses::PointerId pointer,
                             Vec2 point) {
  const Vec2 size = screenSize();
  // An ad gets the press before the controls do; only a press it lets pass reaches what lies
  // underneath.
  switch (ads_.pointerDown(point, size)) {
    case AdOverlay::PointerResult::Close:
      if (platform::SimulatedAdsSdk* sdk = simulatedAdsOf(engine)) sdk->closeFullScreenAd();
      return true;
    case AdOverlay::PointerResult::Taken:
      return true;
    case AdOverlay::PointerResult::Passed:
      break;
  }
  const bool onControl = presses_.down(engine, pointer, point, size);
  // Pressing anywhere but on the field being edited leaves it.
  if (platform::InputField* field = editing_.field()) {
    // The hit test tells the edited field from other controls: pressing the same field again keeps
    // the edit going, while another control or empty space ends it.
    if (!onControl || platform::hitTest(engine, point, size) != &field->gameObject())
      finishEditing();
  }
  return onControl;
}

bool UiRenderer::pointerUp(platform::Engine& engine, PointerPresses::PointerId pointer,
                           Vec2 point) {
  // An ad may have appeared while the pointer was down; the press is dropped so that its release
  // does not click a control behind the ad.
  if (ads_.covering()) {
    presses_.cancelAll();
    return true;
  }
  const PointerPresses::Release release = presses_.up(engine, pointer, point, screenSize());
  if (release.control == PressedControl::InputField && release.object != nullptr)
    if (auto* field = release.object->getComponent<platform::InputField>()) startEditing(*field);
  return release.wasHolding;
}

// While a field is edited, every key press but the function keys is taken, even those with no
// effect here: the characters themselves arrive as SDL_TEXTINPUT.
bool UiRenderer::keyDown(const SDL_KeyboardEvent& key) {
  if (!editing_.active() || isFunctionKey(key.keysym.sym)) return false;
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
      editing_.backspace();
      restartCaret();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:  // leaves the field rather than going back a screen
      finishEditing();
      break;
    default:
      break;
  }
  return true;  // keys typed into a field do not drive the car
}

void UiRenderer::startEditing(platform::InputField& field) {
  if (editing_.field() == &field) return;
  // Must come before textInputWasOn_ is read again. Otherwise text input switched on for the
  // previous field would look as if it had been on all along, and would never be switched off.
  finishEditing();
  editing_.begin(field);
  textInputWasOn_ = SDL_IsTextInputActive() == SDL_TRUE;
  if (!textInputWasOn_) SDL_StartTextInput();
  const auto rect = platform::screenRectOf(field.gameObject(), screenSize());
  SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                static_cast<int>(rect.height)};
  SDL_SetTextInputRect(&area);  // where an input method shows its candidates
  restartCaret();
}

void UiRenderer::finishEditing() {
  if (!editing_.active()) {
    editing_ = TextEditing{};
    return;
  }
  // Puts text input back as startEditing() found it.
  if (!textInputWasOn_) SDL_StopTextInput();
  editing_.finish();
}

void UiRenderer::restartCaret() {
  caretSince_ = SDL_GetTicks64();
}

bool UiRenderer::caretOn() const {
  // Lit for the first 600 ms of each second since the last restart: at 1250 ms the remainder is
  // 250, so lit; at 1700 ms it is 700, so dark. Restarting on each edit keeps it lit while typing.
  return (SDL_GetTicks64() - caretSince_) % 1000 < 600;
}

void UiRenderer::prepare(platform::Engine& engine, int windowWidth, int windowHeight) {
  // Cleared first, so an early return leaves submit() nothing to draw.
  prepared_ = false;
  if (context_ == nullptr || windowWidth <= 0 || windowHeight <= 0) return;
  ImGui::SetCurrentContext(context_);
  const Vec2 size{static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
  // Stored before anything is laid out, because screenSize() and toScreen() work from it until the
  // next draw.
  lastSize_ = size;

  if (editing_.active()) {
    editing_.finishIfUnusable();
    // finishIfUnusable() bypasses finishEditing(), so text input is switched back here.
    if (!editing_.active() && !textInputWasOn_) SDL_StopTextInput();
  }
  // The game's own seconds, so a picture shows the same ad and notice on any machine.
  const double now = engine.time().unscaledTime;
  if (platform::SimulatedAdsSdk* sdk = simulatedAdsOf(engine)) {
    const double showTime = std::chrono::duration<double>(sdk->options().showTime).count();
    ads_.update(sdk->fullScreenAd(), sdk->visibleBanners(), showTime, now);
  } else {
    ads_.update(std::nullopt, {}, 0.0, now);
  }
  // Done before the look is gathered; a press or edit begun before the ad does not carry on behind
  // it.
  if (ads_.covering()) {
    presses_.cancelAll();
    finishEditing();
  }

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  int drawableWidth = 0;
  int drawableHeight = 0;
  SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
  // The SDL backend has just filled in the window's own size. The caller's size replaces it, and
  // must do so before ImGui::NewFrame() reads it.
  io.DisplaySize = ImVec2(size.x, size.y);
  if (drawableWidth > 0 && drawableHeight > 0)
    io.DisplayFramebufferScale = ImVec2(static_cast<float>(drawableWidth) / size.x,
                                        static_cast<float>(drawableHeight) / size.y);
  ImGui::NewFrame();

  CommandPainter painter(*ImGui::GetBackgroundDrawList(), fonts_, textures_);
  if (!ads_.covering()) {  // an opaque ad hides the interface anyway
    UiLook look;
    // A banner over a control hides it from the mouse too.
    if (mouseInside_ && ads_.pointerDown(mouse_, size) == AdOverlay::PointerResult::Passed)
      look.hovered = platform::hitTest(engine, mouse_, size);
    look.held = presses_.pressedLook(engine, size);
    look.editing = editing_.field();
    look.caretOn = caretOn();
    look.highlightSelection = highlightSelection_;
    painter.paint(buildUiDrawList(engine, size, look));
  }
  // Painting order is stacking order: ads cover the interface, and notices cover both.
  painter.paint(ads_.commands(size));
  if (engine.hasSettings()) {
    storeNotices_.update(engine.settings().notices(), now);
    painter.paint(storeNotices_.commands(
        size, [this](std::string_view text, float px) { return textWidthIn(fonts_, text, px); }));
  }

  // Only closes the draw lists; the GL calls wait for submit(), so the 3D picture can be drawn in
  // between.
  ImGui::Render();
  prepared_ = true;
}

void UiRenderer::submit() {
  if (!prepared_) return;
  // Each prepared frame is drawn once; a second submit() without a new prepare() does nothing.
  prepared_ = false;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Comes after the draw, which may still use the cached textures.
  textures_.releaseUnused();
}

}  // namespace vondra::app
