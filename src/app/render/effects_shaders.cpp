#include "app/render/effects_shaders.h"

namespace vondra::app::shaders {

// Per instance: the centre and size (metres across), the colour and opacity, how much of its
// own light it has and how soft it is. The corners come from the vertex number: a strip of four.
//
// Everything comes out premultiplied by its opacity, and a self-lit particle (a spark) keeps
// none of its opacity: with the blend (one, one minus source alpha) the smoke darkens what is
// behind it and the sparks add to it, all in one draw.
const char* const kParticleVertex = R"glsl(#version 330 core
layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aEmissionSoftness;

uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uLight;  // what the scene's light makes of a lit particle's colour

out vec2 vCorner;
out vec4 vColor;
out float vSoftness;

void main() {
  float aEmission = aEmissionSoftness.x;
  vSoftness = aEmissionSoftness.y;
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vCorner = corner;
  vec3 lit = mix(aColor.rgb * uLight, aColor.rgb, aEmission);
  vColor = vec4(lit * aColor.a, aColor.a * (1.0 - aEmission));
  vec3 world = aCentreSize.xyz +
               (uCameraRight * corner.x + uCameraUp * corner.y) * (aCentreSize.w * 0.5);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)glsl";

const char* const kParticleFragment = R"glsl(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vSoftness;
out vec4 fragColor;

void main() {
  float r2 = dot(vCorner, vCorner);
  if (r2 >= 1.0) discard;
  // Round: a solid drop with a thin soft rim, or a puff thinning all the way to its edge.
  float drop = clamp((1.0 - r2) * 4.0, 0.0, 1.0);
  float puff = (1.0 - r2) * (1.0 - r2);
  fragColor = vColor * mix(drop, puff, vSoftness);
}
)glsl";

const char* const kSkidVertex = R"glsl(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aOpacity;

uniform mat4 uViewProjection;

out float vOpacity;

void main() {
  vOpacity = aOpacity;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)glsl";

const char* const kSkidFragment = R"glsl(#version 330 core
in float vOpacity;
uniform vec3 uColor;
out vec4 fragColor;

void main() {
  fragColor = vec4(uColor * vOpacity, vOpacity);
}
)glsl";

}  // namespace vondra::app::shaders
