#pragma once

namespace vondra::app::shaders {

// Particles: one round, soft-edged billboard per instance, facing the camera.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Skid marks: flat dark pieces on the road, their opacity per vertex.
extern const char* const kSkidVertex;
extern const char* const kSkidFragment;

}  // namespace vondra::app::shaders
