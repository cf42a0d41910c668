#pragma once

#include <memory>
#include <string>

namespace vondra::platform {
class Engine;
}

namespace vondra::app {

// Draws the loaded scene through its main camera with OpenGL 3.3 core: the mesh renderers on
// active objects (less those out of view or hidden behind big boxes), batched by shape and
// texture into instanced draws, lit by the scene's lights with a shadow map from the main light,
// and the sky material behind them. Every call needs the window's GL context current
// (initialize and shutdown included).
class SceneRenderer {
 public:
  SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Builds shaders, meshes and buffers. False, with the reason in `error`, when the context
  // cannot run them (no context, a version below 3.3, a shader that does not build).
  bool initialize(std::string* error);
  // A frame of the given pixel size in two halves: prepare() reads the scene, plans the frame
  // and draws its shadow maps (into maps the last frame does not read; it may upload new
  // textures); submit() draws the picture into the bound framebuffer (the depth buffer
  // included), leaving depth testing, culling and blending off for the interface drawn on top.
  // In between, the last frame can still be rasterised and shown, so a software rasteriser
  // works while the game plans.
  void prepare(platform::Engine& engine, int framebufferWidth, int framebufferHeight);
  void submit();
  // Frees the GPU objects; initialize may be called again afterwards.
  void shutdown();

  struct Stats {
    int drawCalls = 0;      // GL draw calls of the last frame, all passes
    int instances = 0;      // mesh instances the camera pass drew (after culling)
    int shadowCasters = 0;  // mesh instances drawn into the shadow map
  };

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vondra::app
