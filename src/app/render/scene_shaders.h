#pragma once

namespace vondra::app::shaders {

// GLSL 3.30 sources of the scene passes. The mesh shaders come in variants chosen by defines
// after the version line: SHADOWS (the main light casts), CUTOUT (a texture with see-through
// pixels), LOCAL_LIGHTS n (the scene's first n point or spot lights, 1 to 4).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace vondra::app::shaders
