/*
 * Draws skid marks and particles from vertex data rebuilt on the CPU each frame. initialize builds
 * the two programs and records the vertex layouts, prepare turns the scene's effects into arrays
 * and keeps the camera and light values, and the two draw calls upload those arrays and issue one
 * GL draw each. A draw therefore shows whatever the last prepare left, and does nothing while its
 * array is empty.
 */
#include "app/render/effects_renderer.h"

#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/effects_shaders.h"
#include "app/render/scene_effects.h"

namespace vondra::app {

namespace {

// Tyre rubber on a road, a little lighter than black so it reads on dark asphalt as a sheen.
constexpr platform::Vec3 kSkidColor{0.03f, 0.03f, 0.035f};
// How dark the freshest, strongest mark lies.
constexpr float kSkidOpacity = 0.6f;

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer, hence the cast.
const void* byteOffset(std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

}  // namespace

bool EffectsRenderer::initialize(std::string* error) {
  // Releasing first lets initialize be called again without leaking the earlier GL objects.
  shutdown();
  if (!particleProgram_.build(shaders::kParticleVertex, shaders::kParticleFragment, "", error) ||
      !skidProgram_.build(shaders::kSkidVertex, shaders::kSkidFragment, "", error)) {
    // One program may have been built before the other failed, so both are released.
    shutdown();
    return false;
  }
  particleViewProjection_ = particleProgram_.uniform("uViewProjection");
  particleRight_ = particleProgram_.uniform("uCameraRight");
  particleUp_ = particleProgram_.uniform("uCameraUp");
  particleLight_ = particleProgram_.uniform("uLight");
  skidViewProjection_ = skidProgram_.uniform("uViewProjection");
  skidColor_ = skidProgram_.uniform("uColor");

  glGenVertexArrays(1, &particleArray_);
  glGenBuffers(1, &particleBuffer_);
  glBindVertexArray(particleArray_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
  glEnableVertexAttribArray(0);
  // This call ties the buffer currently bound to GL_ARRAY_BUFFER to the attribute, so the vertex
  // array and the buffer must both be bound before it.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(offsetof(ParticleInstance, centreSize)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(offsetof(ParticleInstance, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(offsetof(ParticleInstance, emissionSoftness)));
  // A divisor of 1 advances the attributes once per particle instead of once per vertex. The four
  // corners of a particle share them, and the shader tells the corners apart by gl_VertexID.
  for (GLuint location = 0; location <= 2; ++location) glVertexAttribDivisor(location, 1);

  glGenVertexArrays(1, &skidArray_);
  glGenBuffers(1, &skidBuffer_);
  glBindVertexArray(skidArray_);
  glBindBuffer(GL_ARRAY_BUFFER, skidBuffer_);
  constexpr auto skidStride = static_cast<GLsizei>(sizeof(SkidVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, skidStride,
                        byteOffset(offsetof(SkidVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, skidStride,
                        byteOffset(offsetof(SkidVertex, opacity)));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void EffectsRenderer::shutdown() {
  particleProgram_.release();
  skidProgram_.release();
  if (particleArray_ != 0) glDeleteVertexArrays(1, &particleArray_);
  if (skidArray_ != 0) glDeleteVertexArrays(1, &skidArray_);
  if (particleBuffer_ != 0) glDeleteBuffers(1, &particleBuffer_);
  if (skidBuffer_ != 0) glDeleteBuffers(1, &skidBuffer_);
  // Zeroed names make a repeated shutdown skip the deletes.
  particleArray_ = skidArray_ = particleBuffer_ = skidBuffer_ = 0;
  particles_.clear();
  skidVertices_.clear();
}

void EffectsRenderer::prepare(const SceneEffects& effects, const glm::mat4& viewProjection,
                              const platform::Vec3& cameraRight, const platform::Vec3& cameraUp,
                              const platform::Vec3& light) {
  viewProjection_ = viewProjection;
  right_ = cameraRight;
  up_ = cameraUp;
  light_ = light;
  particles_.clear();
  for (const platform::Particle& p : effects.particles().particles())
    particles_.push_back(ParticleInstance{glm::vec4(p.position, p.currentSize()),
                                          glm::vec4(glm::vec3(p.color), p.currentAlpha()),
                                          glm::vec2(p.emission, p.softness)});
  skidVertices_.clear();
  // Widens each piece into a flat quad lying across its surface normal. A piece from (0, 0, 0) to
  // (0, 0, 0.3) with normal (0, 1, 0) and halfWidth 0.1 gets side (0.1, 0, 0), so its mark is 0.2
  // wide.
  effects.skids().forEachShowing([this](const platform::SkidMarks::Piece& piece, float opacity) {
    const platform::Vec3 along = piece.to - piece.from;
    platform::Vec3 side = glm::cross(piece.normal, along);
    const float length = glm::length(side);
    // A piece with no length, or one running along its normal, has no sideways direction, and the
    // division below would blow up.
    if (length < 1e-5f) return;
    side *= piece.halfWidth / length;
    const float a = opacity * kSkidOpacity;
    const SkidVertex corners[4] = {
        {piece.from - side, a}, {piece.from + side, a}, {piece.to + side, a}, {piece.to - side, a}};
    // Two triangles sharing the diagonal from corner 0 to corner 2. skidPieceCount relies on there
    // being six vertices per piece.
    for (int index : {0, 1, 2, 0, 2, 3}) skidVertices_.push_back(corners[index]);
  });
}

int EffectsRenderer::drawSkidMarks() {
  if (skidVertices_.empty() || skidProgram_.id() == 0) return 0;
  glUseProgram(skidProgram_.id());
  glUniformMatrix4fv(skidViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform3fv(skidColor_, 1, glm::value_ptr(kSkidColor));
  glBindVertexArray(skidArray_);
  glBindBuffer(GL_ARRAY_BUFFER, skidBuffer_);
  // Replaces the whole buffer store every frame, so its size follows the number of marks and no
  // old vertices remain.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skidVertices_.size() * sizeof(SkidVertex)),
               skidVertices_.data(), GL_STREAM_DRAW);
  // On the road, never through it: drawn a little towards the eye, not hiding what follows.
  glEnable(GL_BLEND);
  // The shader has already multiplied the colour by the opacity, so the source factor is one. At
  // opacity 0.6, 0.4 of the road's colour stays and 0.6 of the mark's is added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Equal depth passes too, and the negative offset below pulls the marks nearer, so they don't
  // flicker against the road they lie on.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(skidVertices_.size()));
  // Puts back fixed values, not whatever was set before: depth test GL_LESS, depth writes on,
  // blending off. Face culling stays off, so a later pass that wants it must enable it.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return 1;
}

int EffectsRenderer::drawParticles() {
  if (particles_.empty() || particleProgram_.id() == 0) return 0;
  glUseProgram(particleProgram_.id());
  glUniformMatrix4fv(particleViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  // The vertex shader spreads each particle's corners along these two camera axes, which keeps the
  // square facing the viewer.
  glUniform3fv(particleRight_, 1, glm::value_ptr(right_));
  glUniform3fv(particleUp_, 1, glm::value_ptr(up_));
  glUniform3fv(particleLight_, 1, glm::value_ptr(light_));
  glBindVertexArray(particleArray_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(particles_.size() * sizeof(ParticleInstance)),
               particles_.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Particles are still tested against the scene's depth but write none, so a near puff can't cut
  // a hole in one behind it that is drawn later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Four strip vertices make one square, repeated for each particle in the order prepare copied
  // them; nothing sorts them by distance.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles_.size()));
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return 1;
}

}  // namespace vondra::app
