#include "app/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <vector>

#include "app/render/draw_list.h"
#include "app/render/effects_renderer.h"
#include "app/render/gl_api.h"
#include "app/render/gl_mesh.h"
#include "app/render/gl_program.h"
#include "app/render/instance_batching.h"
#include "app/render/mesh_cache.h"
#include "app/render/mesh_primitives.h"
#include "app/render/occlusion_culling.h"
#include "app/render/scene_effects.h"
#include "app/render/scene_lighting.h"
#include "app/render/scene_shaders.h"
#include "app/render/shadow_frustum.h"
#include "app/render/shadow_map.h"
#include "app/render/texture_cache.h"
#include "app/render/view_math.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/ui/inset_camera.h"
#include "platform/ui/ui_rect.h"

namespace vondra::app {

using platform::MeshRenderer;

namespace {

constexpr int kShapeCount = 6;
// Each of the two shadow maps (near and far), side by side in one texture.
constexpr int kShadowMapSize = 1024;
// The stretch of world in front of the camera that gets shadows, and the near map's half width
// round the camera: a texel of about 3 cm where shadows are looked at closely, 8 cm beyond.
constexpr float kShadowDistance = 80.0f;
constexpr float kNearShadowRadius = 14.0f;
constexpr std::size_t kNearMap = 0;
constexpr std::size_t kFarMap = 1;
constexpr float kShadowNormalOffset = 0.04f;
// The occlusion picture: a quarter of 1280 x 720 in each direction is plenty for city blocks.
constexpr int kOcclusionWidth = 320;
constexpr int kOcclusionHeight = 180;
// The inset's size threshold, in its own pixels across an item's radius.
constexpr float kInsetTooSmallPixels = 1.0f;
constexpr GLint kAlbedoUnit = 0;
constexpr GLint kShadowUnit = 1;

// The mesh program variants: two bits, then the number of point and spot lights (each costs
// every pixel, so a variant sums only as many as the scene has).
constexpr unsigned kWithShadows = 1;
constexpr unsigned kWithCutout = 2;
constexpr unsigned kLocalLightShift = 2;
constexpr unsigned kMeshVariants = (SceneLighting::kMaxLocal + 1) << kLocalLightShift;
// Built at start (so a context that cannot run them is found there); the rest on first use.
constexpr unsigned kEagerVariants = 1u << kLocalLightShift;

std::string variantDefines(unsigned variant) {
  std::string defines;
  if (variant & kWithShadows) defines += "#define SHADOWS 1\n";
  if (variant & kWithCutout) defines += "#define CUTOUT 1\n";
  if (const unsigned local = variant >> kLocalLightShift; local > 0)
    defines += "#define LOCAL_LIGHTS " + std::to_string(local) + "\n";
  return defines;
}

struct MeshUniforms {
  GLint viewProjection = -1;
  GLint shadowMatrix = -1;
  GLint shadowNormalOffset = -1;
  GLint texture = -1;
  GLint shadowMap = -1;
  GLint nearScale = -1;
  GLint nearOffset = -1;
  GLint skyAmbient = -1;
  GLint groundAmbient = -1;
  GLint lightDirection = -1;
  GLint lightColor = -1;
  GLint localPosition = -1;
  GLint localColor = -1;
  GLint localSpot = -1;

  void find(const GlProgram& p) {
    viewProjection = p.uniform("uViewProjection");
    shadowMatrix = p.uniform("uShadowMatrix");
    shadowNormalOffset = p.uniform("uShadowNormalOffset");
    texture = p.uniform("uTexture");
    shadowMap = p.uniform("uShadowMap");
    nearScale = p.uniform("uNearScale");
    nearOffset = p.uniform("uNearOffset");
    skyAmbient = p.uniform("uSkyAmbient");
    groundAmbient = p.uniform("uGroundAmbient");
    lightDirection = p.uniform("uLightDirection");
    lightColor = p.uniform("uLightColor");
    localPosition = p.uniform("uLocalPosition");
    localColor = p.uniform("uLocalColor");
    localSpot = p.uniform("uLocalSpot");
  }
};

struct SkyUniforms {
  GLint screenToDirection = -1;
  GLint zenith = -1;
  GLint horizon = -1;
  GLint ground = -1;
  GLint tint = -1;
  GLint brightness = -1;
  GLint rotation = -1;
  GLint panoramaOn = -1;
  GLint panorama = -1;
  GLint sunDirection = -1;
  GLint sunColor = -1;

  void find(const GlProgram& p) {
    screenToDirection = p.uniform("uScreenToDirection");
    zenith = p.uniform("uZenith");
    horizon = p.uniform("uHorizon");
    ground = p.uniform("uGround");
    tint = p.uniform("uTint");
    brightness = p.uniform("uBrightness");
    rotation = p.uniform("uRotation");
    panoramaOn = p.uniform("uPanoramaOn");
    panorama = p.uniform("uPanorama");
    sunDirection = p.uniform("uSunDirection");
    sunColor = p.uniform("uSunColor");
  }
};

// What every mesh program of a frame shares.
struct FrameInputs {
  glm::mat4 viewProjection{1.0f};
  glm::mat4 shadowMatrix{1.0f};  // to the far map's texture space
  ShadowMapLink nearMap;         // from there to the near map's
  unsigned variant = 0;          // shadows and local lights; cutout is per batch
  const SceneLighting* lighting = nullptr;
};

void setFrameUniforms(const MeshUniforms& u, const FrameInputs& frame) {
  const SceneLighting& lighting = *frame.lighting;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(frame.shadowMatrix));
  glUniform1f(u.shadowNormalOffset, kShadowNormalOffset);
  glUniform1i(u.texture, kAlbedoUnit);
  glUniform1i(u.shadowMap, kShadowUnit);
  glUniform3fv(u.nearScale, 1, glm::value_ptr(frame.nearMap.scale));
  glUniform3fv(u.nearOffset, 1, glm::value_ptr(frame.nearMap.offset));
  glUniform3fv(u.skyAmbient, 1, glm::value_ptr(lighting.skyAmbient));
  glUniform3fv(u.groundAmbient, 1, glm::value_ptr(lighting.groundAmbient));

  // Unused entries stay black: the shaders add all of them.
  std::array<glm::vec3, SceneLighting::kMaxDirectional> directions{};
  std::array<glm::vec3, SceneLighting::kMaxDirectional> colors{};
  for (std::size_t i = 0; i < std::min(lighting.directional.size(), directions.size()); ++i) {
    directions[i] = lighting.directional[i].direction;
    colors[i] = lighting.directional[i].color;
  }
  glUniform3fv(u.lightDirection, static_cast<GLsizei>(directions.size()),
               glm::value_ptr(directions[0]));
  glUniform3fv(u.lightColor, static_cast<GLsizei>(colors.size()), glm::value_ptr(colors[0]));

  std::array<glm::vec4, SceneLighting::kMaxLocal> positions{};
  std::array<glm::vec3, SceneLighting::kMaxLocal> localColors{};
  std::array<glm::vec4, SceneLighting::kMaxLocal> spots{};
  for (std::size_t i = 0; i < std::min(lighting.local.size(), positions.size()); ++i) {
    const LocalLightData& light = lighting.local[i];
    positions[i] = glm::vec4(light.position, light.range);
    localColors[i] = light.color;
    spots[i] = glm::vec4(light.direction, light.cosCutoff);
  }
  glUniform4fv(u.localPosition, static_cast<GLsizei>(positions.size()),
               glm::value_ptr(positions[0]));
  glUniform3fv(u.localColor, static_cast<GLsizei>(localColors.size()),
               glm::value_ptr(localColors[0]));
  glUniform4fv(u.localSpot, static_cast<GLsizei>(spots.size()), glm::value_ptr(spots[0]));
}

// Depth tested and written, no blending, the whole target: how both passes start.
void startOpaqueDrawing() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// A frame worked out by prepare() for submit() to draw.
struct Prepared {
  int width = 0;
  int height = 0;
  bool camera = false;  // without one the frame is black
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  std::array<glm::mat4, 2> lightViewProjections{};  // near map, far map
  SkyLook sky;
  SceneLighting lighting;
  FrameInputs frame;  // points at `lighting`: a Prepared is never copied once filled
  glm::vec3 clearColor{0.0f};
  // The inset camera's picture: its rectangle in GL's pixels (from the bottom left) and view.
  bool inset = false;
  std::array<int, 4> insetRect{};
  FrameInputs insetFrame;
  glm::vec3 insetClear{0.0f};
};

struct SceneRenderer::State {
  bool ready = false;
  Prepared prepared;
  std::array<GlProgram, kMeshVariants> meshPrograms;
  std::array<MeshUniforms, kMeshVariants> meshUniforms;
  std::array<bool, kMeshVariants> meshProgramFailed{};
  GlProgram shadow;
  GLint shadowLightViewProjection = -1;
  GlProgram sky;
  SkyUniforms skyUniforms;
  // By shape, then detail (only the round shapes have more than the first).
  std::array<std::array<GlMesh, kMeshDetails>, kShapeCount> meshes;
  // One instance buffer a pass, so the camera pass's can be filled while the rasteriser
  // still reads the shadow pass's.
  std::array<GLuint, 2> shadowInstances{};  // near map, far map
  GLuint cameraInstances = 0;
  GLuint emptyVertexArray = 0;
  // Two of them, a frame each in turn: see drawShadowMaps.
  std::array<ShadowMap, 2> shadowMaps;
  std::size_t shadowMapInUse = 0;
  TextureCache textures;
  MeshCache ownMeshes;  // the game's own, by the platform mesh
  // The spray, sparks and skid marks: moved on by prepare(), drawn by submit().
  SceneEffects effects;
  EffectsRenderer effectsPass;

  // Kept from frame to frame for their memory.
  DrawList drawList;
  std::vector<std::uint32_t> chosen;
  OcclusionBuffer occlusion{kOcclusionWidth, kOcclusionHeight};
  std::array<BatchPlan, 2> shadowPlans;
  BatchPlan cameraPlan;
  BatchPlan insetPlan;
  GLuint insetInstances = 0;
  Stats stats;

  std::string lastError;

  // The program of a variant, built on first use; null when it does not build.
  const GlProgram* meshProgram(unsigned variant);
  static void uploadInstances(GLuint buffer, const BatchPlan& plan);
  // Draws the batches of `plan` (whose instances are in `buffer`) that are (not) see-through.
  // Without `frame`, the bound shadow program draws depth only, the closed shapes' front faces
  // alone; `windingFlipped` says the light's view turns faces the other way from the camera's.
  // With `flushAt`, what is drawn goes to the rasteriser once that many instances are, so its
  // threads fill the picture's first part while the rest is set up.
  void drawBatches(const BatchPlan& plan, GLuint buffer, bool transparent, const FrameInputs* frame,
                   bool windingFlipped = false, std::optional<std::uint32_t> flushAt = {});
  // Draws the prepared shadow casters into the map the last frame did not read.
  void drawShadowMaps();
  void prepareInset(platform::Engine& engine);
  void drawInset();
  void drawSky(const SkyLook& sky, const SceneLighting& lighting, const glm::mat4& view,
               const glm::mat4& projection);
};

SceneRenderer::SceneRenderer() : state_(std::make_unique<State>()) {}
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::initialize(std::string* error) {
  shutdown();
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    shutdown();
    return false;
  };
  if (glGetString(GL_VERSION) == nullptr) return fail("no OpenGL context is current");
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  if (major < 3 || (major == 3 && minor < 3))
    return fail("OpenGL 3.3 is needed, the context offers " + std::to_string(major) + "." +
                std::to_string(minor));

  State& s = *state_;
  std::string why;
  s.meshProgramFailed.fill(false);
  for (unsigned variant = 0; variant < kEagerVariants; ++variant)
    if (s.meshProgram(variant) == nullptr) return fail(s.lastError);
  if (!s.shadow.build(shaders::kShadowVertex, shaders::kShadowFragment, "", &why) ||
      !s.sky.build(shaders::kSkyVertex, shaders::kSkyFragment, "", &why))
    return fail(why);
  if (!s.effectsPass.initialize(&why)) return fail(why);
  s.shadowLightViewProjection = s.shadow.uniform("uLightViewProjection");
  s.skyUniforms.find(s.sky);

  for (int shape = 0; shape < kShapeCount; ++shape) {
    const auto kind = static_cast<MeshRenderer::Shape>(shape);
    for (int detail = 0; detail < (hasCoarseMesh(kind) ? kMeshDetails : 1); ++detail)
      s.meshes[static_cast<std::size_t>(shape)][static_cast<std::size_t>(detail)].upload(
          makeShapeMesh(kind, static_cast<MeshDetail>(detail)));
  }
  glGenBuffers(2, s.shadowInstances.data());
  glGenBuffers(1, &s.cameraInstances);
  glGenBuffers(1, &s.insetInstances);

  glGenVertexArrays(1, &s.emptyVertexArray);
  s.textures.createWhite();
  for (ShadowMap& map : s.shadowMaps)
    if (!map.create(2 * kShadowMapSize, kShadowMapSize, &why)) return fail(why);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  s.ready = true;
  return true;
}

void SceneRenderer::shutdown() {
  State& s = *state_;
  for (GlProgram& program : s.meshPrograms) program.release();
  s.shadow.release();
  s.sky.release();
  s.effectsPass.shutdown();
  s.effects.clear();
  for (auto& details : s.meshes)
    for (GlMesh& mesh : details) mesh.release();
  if (s.shadowInstances[0] != 0) glDeleteBuffers(2, s.shadowInstances.data());
  if (s.cameraInstances != 0) glDeleteBuffers(1, &s.cameraInstances);
  if (s.insetInstances != 0) glDeleteBuffers(1, &s.insetInstances);
  s.insetInstances = 0;
  if (s.emptyVertexArray != 0) glDeleteVertexArrays(1, &s.emptyVertexArray);
  s.shadowInstances = {};
  s.cameraInstances = 0;
  s.emptyVertexArray = 0;
  for (ShadowMap& map : s.shadowMaps) map.release();
  s.textures.release();
  s.ownMeshes.release();
  s.ready = false;
}

const GlProgram* SceneRenderer::State::meshProgram(unsigned variant) {
  GlProgram& program = meshPrograms[variant];
  if (program.id() != 0) return &program;
  if (meshProgramFailed[variant]) return nullptr;
  if (!program.build(shaders::kMeshVertex, shaders::kMeshFragment, variantDefines(variant),
                     &lastError)) {
    meshProgramFailed[variant] = true;
    return nullptr;
  }
  meshUniforms[variant].find(program);
  return &program;
}

void SceneRenderer::State::uploadInstances(GLuint buffer, const BatchPlan& plan) {
  if (plan.instances.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // A fresh store each frame, so the driver need not wait for the draws that read the last.
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(plan.instances.size() * sizeof(GpuInstance)),
               plan.instances.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void SceneRenderer::State::drawBatches(const BatchPlan& plan, GLuint buffer, bool transparent,
                                       const FrameInputs* frame, bool windingFlipped,
                                       std::optional<std::uint32_t> flushAt) {
  const GlProgram* current = nullptr;
  std::uint32_t drawn = 0;
  bool flushPending = flushAt.has_value();
  for (const InstanceBatch& batch : plan.batches) {
    if (batch.transparent != transparent) continue;
    if (flushPending && drawn >= *flushAt) {
      glFlush();
      flushPending = false;
    }
    drawn += batch.count;
    if (frame != nullptr) {
      const TextureCache::Entry* texture = textures.find(batch.texture);
      const bool seeThrough = texture != nullptr && texture->seeThrough;
      unsigned variant = frame->variant | (seeThrough ? kWithCutout : 0u);
      // A variant that does not build falls back to one without the local lights.
      if (meshProgram(variant) == nullptr) variant &= (1u << kLocalLightShift) - 1;
      const GlProgram* program = meshProgram(variant);
      if (program == nullptr) continue;
      if (current != program) {
        current = program;
        glUseProgram(program->id());
        setFrameUniforms(meshUniforms[variant], *frame);
      }
      glActiveTexture(GL_TEXTURE0 + kAlbedoUnit);
      glBindTexture(GL_TEXTURE_2D, texture != nullptr ? texture->id : textures.white());
    }
    // The view mirrors (see viewMatrix), so outside faces show clockwise; a mirrored
    // object mirrors them back.
    glFrontFace(batch.mirrored != windingFlipped ? GL_CCW : GL_CW);
    if (frame == nullptr) {
      // A closed shape's faces turned from the light lie behind its lit ones, so they would
      // never reach the map: leaving them out halves its filling. A quad is open.
      if (batch.shape == MeshRenderer::Shape::Quad)
        glDisable(GL_CULL_FACE);
      else
        glEnable(GL_CULL_FACE);
    }
    const auto shape = static_cast<std::size_t>(batch.shape);
    const GlMesh* own = batch.mesh != nullptr ? ownMeshes.find(batch.mesh) : nullptr;
    if (batch.mesh != nullptr && own == nullptr) continue;
    const GlMesh& mesh =
        own != nullptr ? *own : meshes[shape][static_cast<std::size_t>(batch.detail)];
    mesh.bindWithInstances(buffer, batch.first * sizeof(GpuInstance));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++stats.drawCalls;
  }
}

void SceneRenderer::State::drawSky(const SkyLook& look, const SceneLighting& lighting,
                                   const glm::mat4& view, const glm::mat4& projection) {
  const SkyUniforms& u = skyUniforms;
  glUseProgram(sky.id());
  // Directions only: the view without its translation.
  const glm::mat4 screenToDirection = glm::inverse(projection * glm::mat4(glm::mat3(view)));
  glUniformMatrix4fv(u.screenToDirection, 1, GL_FALSE, glm::value_ptr(screenToDirection));
  glUniform3fv(u.zenith, 1, glm::value_ptr(look.zenith));
  glUniform3fv(u.horizon, 1, glm::value_ptr(look.horizon));
  glUniform3fv(u.ground, 1, glm::value_ptr(look.ground));
  glUniform3fv(u.tint, 1, glm::value_ptr(look.tint));
  glUniform1f(u.brightness, lighting.skyBrightness);
  glUniform1f(u.rotation, look.rotationRadians);
  const TextureCache::Entry* panorama = textures.refresh(look.panorama);
  glUniform1i(u.panoramaOn, panorama != nullptr ? 1 : 0);
  glUniform1i(u.panorama, kAlbedoUnit);
  glActiveTexture(GL_TEXTURE0 + kAlbedoUnit);
  glBindTexture(GL_TEXTURE_2D, panorama != nullptr ? panorama->id : textures.white());
  glm::vec3 sunDirection(0.0f, 1.0f, 0.0f);
  glm::vec3 sunColor(0.0f);
  if (!lighting.directional.empty()) {
    sunDirection = -lighting.directional.front().direction;
    sunColor = glm::min(lighting.directional.front().color, glm::vec3(1.0f));
  }
  glUniform3fv(u.sunDirection, 1, glm::value_ptr(sunDirection));
  glUniform3fv(u.sunColor, 1, glm::value_ptr(sunColor));
  glBindVertexArray(emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

void SceneRenderer::State::drawShadowMaps() {
  Prepared& p = prepared;
  if (shadowPlans[kNearMap].batches.empty() && shadowPlans[kFarMap].batches.empty()) return;
  FrameInputs& frame = p.frame;
  // The last frame may still be drawn from the other map: this one it no longer reads.
  shadowMapInUse = 1 - shadowMapInUse;
  const ShadowMap& shadowMap = shadowMaps[shadowMapInUse];
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  startOpaqueDrawing();
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.framebuffer());
  glViewport(0, 0, shadowMap.width(), shadowMap.height());
  glClear(GL_DEPTH_BUFFER_BIT);
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  glUseProgram(shadow.id());
  for (const std::size_t map : {kNearMap, kFarMap}) {
    const glm::mat4& lightViewProjection = p.lightViewProjections[map];
    uploadInstances(shadowInstances[map], shadowPlans[map]);
    glViewport(map == kNearMap ? 0 : kShadowMapSize, 0, kShadowMapSize, kShadowMapSize);
    glUniformMatrix4fv(shadowLightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    // Which way round faces show depends on the sign of the projection's volume change.
    const bool windingFlipped = (glm::determinant(lightViewProjection) < 0.0f) !=
                                (glm::determinant(frame.viewProjection) < 0.0f);
    drawBatches(shadowPlans[map], shadowInstances[map], false, nullptr, windingFlipped);
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glUseProgram(0);
  glBindVertexArray(0);
  // Back to the window's framebuffer, which also sends the shadow maps to the rasteriser.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glFlush();
  frame.shadowMatrix = shadowTextureMatrix(p.lightViewProjections[kFarMap]);
  frame.nearMap =
      linkShadowMaps(frame.shadowMatrix, shadowTextureMatrix(p.lightViewProjections[kNearMap]));
  frame.variant |= kWithShadows;
}

// The inset is cheap: it reuses the frame's draw list and lights, keeps only what is big
// enough to see from its height, draws round shapes coarse and takes no shadows.
void SceneRenderer::State::prepareInset(platform::Engine& engine) {
  Prepared& p = prepared;
  insetPlan.instances.clear();
  insetPlan.batches.clear();
  platform::Camera* lens = platform::insetCamera(engine);
  if (lens == nullptr) return;
  const platform::UiRect::Rect rect = platform::screenRectOf(
      *lens->viewport, {static_cast<float>(p.width), static_cast<float>(p.height)});
  const int w = static_cast<int>(rect.width);
  const int h = static_cast<int>(rect.height);
  if (w < 2 || h < 2) return;
  p.inset = true;
  p.insetRect = {static_cast<int>(rect.x), p.height - static_cast<int>(rect.y) - h, w, h};
  const platform::Transform& eyeTransform = lens->gameObject().transform();
  const platform::Vec3 eye = eyeTransform.position();
  const glm::mat4 projection =
      projectionMatrix(lens->fieldOfView, static_cast<float>(w) / static_cast<float>(h),
                       lens->nearClip, lens->farClip);
  FrameInputs& frame = p.insetFrame;
  frame.viewProjection = projection * viewMatrix(eye, eyeTransform.rotation());
  frame.lighting = &p.lighting;
  frame.variant = p.frame.variant & ~kWithShadows;
  selectItems(drawList, frame.viewProjection, false, chosen);
  // The inset's pixels are big: what would cover less than two of them is left out (lamps,
  // cones, signs, window panes), which is most of the items of a street.
  const float pixel =
      2.0f * std::tan(glm::radians(lens->fieldOfView) * 0.5f) / static_cast<float>(h);
  dropTooSmall(drawList, eye, chosen, kInsetTooSmallPixels * pixel);
  planBatches(drawList.items, chosen, eye, insetPlan, RoundDetail::Coarse);
  p.insetClear = glm::vec3(lens->background);
}

void SceneRenderer::State::drawInset() {
  const Prepared& p = prepared;
  if (!p.inset) return;
  const auto& [x, y, w, h] = p.insetRect;
  startOpaqueDrawing();
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glViewport(x, y, w, h);
  glClearColor(p.insetClear.r, p.insetClear.g, p.insetClear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  uploadInstances(insetInstances, insetPlan);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  drawBatches(insetPlan, insetInstances, false, &p.insetFrame);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  drawBatches(insetPlan, insetInstances, true, &p.insetFrame);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, p.width, p.height);
}

void SceneRenderer::prepare(platform::Engine& engine, int width, int height) {
  State& s = *state_;
  s.stats = {};
  Prepared& p = s.prepared;
  p = {};
  if (!s.ready || width <= 0 || height <= 0) return;
  p.width = width;
  p.height = height;
  platform::Camera* camera = platform::Camera::main(engine);
  if (camera == nullptr) return;  // a black screen, as with no camera at all
  p.camera = true;

  const platform::Transform& eyeTransform = camera->gameObject().transform();
  const platform::Vec3 eye = eyeTransform.position();
  p.view = viewMatrix(eye, eyeTransform.rotation());
  p.projection =
      projectionMatrix(camera->fieldOfView, static_cast<float>(width) / static_cast<float>(height),
                       camera->nearClip, camera->farClip);
  p.sky = skyLookOf(engine.activeScene().skybox.get());
  p.lighting = collectLighting(engine, p.sky, eye);

  collectDrawList(engine, s.drawList, p.lighting.darkness);
  s.textures.prepare(s.drawList.textures);
  s.ownMeshes.prepare(s.drawList.meshes);

  FrameInputs& frame = p.frame;
  frame.viewProjection = p.projection * p.view;
  frame.lighting = &p.lighting;
  frame.variant |=
      static_cast<unsigned>(std::min(p.lighting.local.size(), SceneLighting::kMaxLocal))
      << kLocalLightShift;

  for (BatchPlan& plan : s.shadowPlans) {
    plan.instances.clear();
    plan.batches.clear();
  }
  if (!p.lighting.directional.empty()) {
    const float farRadius = std::min(camera->farClip, kShadowDistance) * 0.5f;
    for (const std::size_t map : {kNearMap, kFarMap}) {
      ShadowVolume volume;
      volume.radius = map == kNearMap ? std::min(farRadius, kNearShadowRadius) : farRadius;
      // The near map reaches behind the eye too: the ground beside and below a low camera is
      // in the picture's lower corners.
      volume.focus = shadowFocus(eye, eyeTransform.forward(),
                                 map == kNearMap ? volume.radius * 0.5f : volume.radius);
      volume.mapSize = kShadowMapSize;
      p.lightViewProjections[map] =
          shadowViewProjection(p.lighting.directional.front().direction, volume);
      selectItems(s.drawList, p.lightViewProjections[map], true, s.chosen);
      planBatches(s.drawList.items, s.chosen, eye, s.shadowPlans[map], RoundDetail::Coarse);
    }
  }
  // Drawn now, so the rasteriser fills the maps while the camera's view is planned and the
  // last frame shown.
  s.drawShadowMaps();

  selectItems(s.drawList, frame.viewProjection, false, s.chosen);
  dropTooSmall(s.drawList, eye, s.chosen);
  cullOccluded(s.drawList, frame.viewProjection, eye, s.occlusion, s.chosen);
  planBatches(s.drawList.items, s.chosen, eye, s.cameraPlan);
  s.prepareInset(engine);

  // What a lit particle's colour shows as: the light from the sky and half the main light's, as
  // on a surface turned partly towards it.
  glm::vec3 particleLight = (p.lighting.skyAmbient + p.lighting.groundAmbient) * 0.5f;
  if (!p.lighting.directional.empty()) particleLight += p.lighting.directional.front().color * 0.5f;
  s.effects.advance(engine, engine.time().deltaTime);
  s.effectsPass.prepare(s.effects, frame.viewProjection, eyeTransform.right(), eyeTransform.up(),
                        glm::min(particleLight, glm::vec3(1.2f)));

  p.clearColor =
      p.sky.drawn ? p.sky.horizon * p.lighting.skyBrightness : glm::vec3(camera->background);
}

void SceneRenderer::submit() {
  State& s = *state_;
  Prepared& p = s.prepared;
  if (!s.ready || p.width <= 0 || p.height <= 0) return;
  glViewport(0, 0, p.width, p.height);
  if (!p.camera) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  FrameInputs& frame = p.frame;
  startOpaqueDrawing();

  State::uploadInstances(s.cameraInstances, s.cameraPlan);
  s.stats.instances = static_cast<int>(s.cameraPlan.instances.size());
  s.stats.shadowCasters = static_cast<int>(s.shadowPlans[kNearMap].instances.size() +
                                           s.shadowPlans[kFarMap].instances.size());

  glClearColor(p.clearColor.r, p.clearColor.g, p.clearColor.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, s.shadowMaps[s.shadowMapInUse].texture());

  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Halfway through, the rasteriser starts on the first half (a software one would otherwise
  // wait for the whole frame): once is best, each part costs it a pass over the picture.
  s.drawBatches(s.cameraPlan, s.cameraInstances, false, &frame, false,
                static_cast<std::uint32_t>(s.cameraPlan.instances.size() / 2));

  s.stats.drawCalls += s.effectsPass.drawSkidMarks();
  glEnable(GL_CULL_FACE);

  if (p.sky.drawn) {
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // the screen triangle winds the other way round
    s.drawSky(p.sky, p.lighting, p.view, p.projection);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
  }

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  s.drawBatches(s.cameraPlan, s.cameraInstances, true, &frame);
  s.stats.drawCalls += s.effectsPass.drawParticles();
  // The minimap last: it draws over the picture in its own viewport.
  s.drawInset();

  // Leave a plain state for whatever draws on top.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace vondra::app
