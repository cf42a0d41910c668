#pragma once

#include <string>
#include <vector>

#include "app/render/gl_api.h"
#include "app/render/gl_program.h"
#include "platform/core/math.h"

namespace vondra::app {

class SceneEffects;

// Draws the scene's skid marks and particles, each kind in one draw call: the marks on the road
// after the opaque meshes, the particles last, blended over everything. Needs the window's GL
// context current for every call.
class EffectsRenderer {
 public:
  bool initialize(std::string* error);
  void shutdown();

  // Takes this frame's marks and particles (no GL work).
  void prepare(const SceneEffects& effects, const glm::mat4& viewProjection,
               const platform::Vec3& cameraRight, const platform::Vec3& cameraUp,
               const platform::Vec3& light);
  // Each returns the draw calls it made (0 or 1). The caller has depth testing on.
  int drawSkidMarks();
  int drawParticles();

  std::size_t particleCount() const { return particles_.size(); }
  std::size_t skidPieceCount() const { return skidVertices_.size() / 6; }

 private:
  struct ParticleInstance {
    glm::vec4 centreSize;
    glm::vec4 color;
    glm::vec2 emissionSoftness;
  };
  struct SkidVertex {
    glm::vec3 position;
    float opacity;
  };

  GlProgram particleProgram_;
  GlProgram skidProgram_;
  GLint particleViewProjection_ = -1;
  GLint particleRight_ = -1;
  GLint particleUp_ = -1;
  GLint particleLight_ = -1;
  GLint skidViewProjection_ = -1;
  GLint skidColor_ = -1;
  GLuint particleArray_ = 0;
  GLuint particleBuffer_ = 0;
  GLuint skidArray_ = 0;
  GLuint skidBuffer_ = 0;

  glm::mat4 viewProjection_{1.0f};
  platform::Vec3 right_{1.0f, 0.0f, 0.0f};
  platform::Vec3 up_{0.0f, 1.0f, 0.0f};
  platform::Vec3 light_{1.0f};
  // Kept from frame to frame for their memory.
  std::vector<ParticleInstance> particles_;
  std::vector<SkidVertex> skidVertices_;
};

}  // namespace vondra::app
