/*
 * GLSL text for three pairs of shaders: one draws the scene's depth from the light, one draws the
 * lit meshes, one fills the sky behind them. The depth pair has to run first, because the mesh
 * fragment shader compares its points with the depths that pair left. The mesh pair share packed
 * varyings: texture u rides in vMainLit.a and v in vShadowCoord.w, so a change of packing must be
 * made on both sides. LOCAL_LIGHTS in the fragment shader needs it in the vertex shader too, or
 * its inputs have no source and the program does not link.
 */
#include "app/render/scene_shaders.h"

namespace vondra::app::shaders {

// Per vertex: the mesh. Per instance (locations 3 to 8): the placing matrix by columns, the
// colour, and the light-probe usage and emission.
//
// The lights are summed per vertex: the shapes are flat-faced or finely divided, and pixels are
// what a software rasteriser pays for most. Only the main light's shadow (and, in the
// LOCAL_LIGHTS variant, point and spot lights) is worked out per pixel; localLightShare in
// scene_lighting.h is the same sum for one light.
const char* const kMeshVertex = R"glsl(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;

uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
// Unused entries are black, so the sum needs no count.
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];

// Packed four to a slot: the rasteriser's set-up work grows with the number of slots.
out vec4 vUnshadowed;  // rgb: the colour lit by the ambient and the other lights; a: opacity
out vec4 vMainLit;     // rgb: what the main light adds where it is not in shadow; a: u
out vec4 vShadowCoord;  // xyz: where in the shadow map; w: v
#ifdef LOCAL_LIGHTS
out vec3 vWorldPosition;
out vec3 vNormal;
out vec3 vColor;
#endif

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 axes = mat3(model);
  // The inverse transpose of a rotation times a scale: each axis over its squared length.
  vec3 squared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 normal = axes * (aNormal / max(squared, vec3(1e-12)));
  vec3 n = normal * inversesqrt(max(dot(normal, normal), 1e-12));

  vec3 hemisphere = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  float probe = aParams.x;
  vec3 light = hemisphere;
  if (probe < 0.5)
    light = (uSkyAmbient + uGroundAmbient) * 0.25;  // probes off: flat and dim
  else if (probe > 2.5)
    light = hemisphere * 1.6 + vec3(0.08);          // a custom probe: bright
  light += vec3(aParams.y);  // the surface's own light
  light += uLightColor[1] * max(dot(n, -uLightDirection[1]), 0.0);
  light += uLightColor[2] * max(dot(n, -uLightDirection[2]), 0.0);
  light += uLightColor[3] * max(dot(n, -uLightDirection[3]), 0.0);
  vUnshadowed = vec4(aColor.rgb * light, aColor.a);
  vMainLit = vec4(aColor.rgb * uLightColor[0] * max(dot(n, -uLightDirection[0]), 0.0), aUv.x);
#ifdef SHADOWS
  // Looked up a little off the surface, so a surface does not shadow itself.
  vShadowCoord = vec4((uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz,
                      1.0 - aUv.y);
#else
  vShadowCoord = vec4(0.0, 0.0, 0.0, 1.0 - aUv.y);
#endif
#ifdef LOCAL_LIGHTS
  vWorldPosition = world.xyz;
  vNormal = n;
  vColor = aColor.rgb;
#endif
  gl_Position = uViewProjection * world;
}
)glsl";

// The main light's share is scaled by lightReaching and local lights are added afterwards, so its
// shadow never dims them. The near map fills x 0 to 0.5 of the atlas and the far map 0.5 to 1:
// near.x 0.9 reads 0.45, coord.x 0.9 reads 0.95. In the far map the fade starts at coord.x 0.925;
// at 0.95 the edge is 0.9 and a fully shadowed point still gets about 0.26 of the light. A local
// light at half its range has reach 0.75, squared to about 0.56. The cone test needs
// uLocalSpot.xyz at unit length.
const char* const kMeshFragment = R"glsl(#version 330 core
in vec4 vUnshadowed;
in vec4 vMainLit;
in vec4 vShadowCoord;
#ifdef LOCAL_LIGHTS
in vec3 vWorldPosition;
in vec3 vNormal;
in vec3 vColor;
#endif

uniform sampler2D uTexture;
// Two maps of the main light side by side: the near one (left), fine, round the camera, and the
// far one (right) over the whole shadowed stretch. uShadowMatrix gives a point's place in the
// far one; the near one's is a scale and an offset of it.
uniform sampler2DShadow uShadowMap;
uniform vec3 uNearScale;
uniform vec3 uNearOffset;
#ifdef LOCAL_LIGHTS
uniform vec4 uLocalPosition[4];  // w: range
uniform vec3 uLocalColor[4];
uniform vec4 uLocalSpot[4];      // xyz: direction, w: cosine of the cone's half angle (-1: all round)
#endif

out vec4 fragColor;

#ifdef SHADOWS
float lightReaching(vec3 coord) {
  // One filtered tap (a texel-wide soft edge) in the near map wherever it holds the point, kept
  // off its rim so the filter never reads the far map beside it; else in the far map.
  vec3 near = coord * uNearScale + uNearOffset;
  vec2 inside = step(abs(near.xy - 0.5), vec2(0.49));
  float useNear = inside.x * inside.y * step(near.z, 1.0);
  vec3 atlas = mix(vec3(0.5 + 0.5 * coord.x, coord.y, coord.z),
                   vec3(0.5 * near.x, near.y, near.z), useNear);
  float lit = texture(uShadowMap, atlas);
  vec2 edge = abs(coord.xy - 0.5) * 2.0;
  // Fades out before the far map ends, so its border never shows as a line; nothing is
  // shadowed beyond its far end.
  float fade = max(smoothstep(0.85, 1.0, max(edge.x, edge.y)), step(1.0, coord.z));
  return mix(lit, 1.0, fade * (1.0 - useNear));
}
#endif

void main() {
  vec4 texel = texture(uTexture, vec2(vMainLit.a, vShadowCoord.w));
  float alpha = vUnshadowed.a * texel.a;
#ifdef CUTOUT
  if (alpha < 0.5) discard;
#endif
#ifdef SHADOWS
  vec3 color = vUnshadowed.rgb + vMainLit.rgb * lightReaching(vShadowCoord.xyz);
#else
  vec3 color = vUnshadowed.rgb + vMainLit.rgb;
#endif
#ifdef LOCAL_LIGHTS
  vec3 n = normalize(vNormal);
  vec3 light = vec3(0.0);
  for (int i = 0; i < LOCAL_LIGHTS; ++i) {
    vec3 offset = uLocalPosition[i].xyz - vWorldPosition;
    float distance = length(offset);
    vec3 toLight = offset / max(distance, 1e-4);
    float range = max(uLocalPosition[i].w, 1e-4);
    float reach = clamp(1.0 - (distance * distance) / (range * range), 0.0, 1.0);
    float facing = max(dot(n, toLight), 0.0);
    float cone = 1.0;
    if (uLocalSpot[i].w > -1.0) {
      // A spot (headlamps) shines along the ground from low down: what it grazes it lights.
      cone = smoothstep(uLocalSpot[i].w, mix(uLocalSpot[i].w, 1.0, 0.2),
                        dot(-toLight, uLocalSpot[i].xyz));
      facing = pow(facing, 0.4);
    }
    light += uLocalColor[i] * facing * reach * reach * cone;
  }
  color += vColor * light;
#endif
  fragColor = vec4(color * texel.rgb, alpha);
}
)glsl";

// Reads the position at location 0 and the placing matrix at 3 to 6, the same slots as
// kMeshVertex, so one vertex layout can feed both; renumbering them here alone would break that.
// The point goes from the mesh to the world and then to the light's clip space. Depths compare
// correctly only if uShadowMatrix in the mesh shader comes from the same light matrix, moved from
// -1..1 to 0..1. No bias is added here: kMeshVertex shifts the looked-up point along its normal
// instead.
const char* const kShadowVertex = R"glsl(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;

uniform mat4 uLightViewProjection;

void main() {
  gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) *
                vec4(aPosition, 1.0);
}
)glsl";

// The body is empty because the depth is written from gl_Position without any help from the
// shader. It declares no colour output, so a colour buffer attached to the target would receive
// undefined values. It reads no texture and discards nothing, so a mesh drawn with it casts its
// whole shape, whatever the alpha of its texture.
const char* const kShadowFragment = R"glsl(#version 330 core
void main() {}
)glsl";

// One triangle over the whole screen at the far plane: only pixels no mesh covered take it.
const char* const kSkyVertex = R"glsl(#version 330 core
out vec2 vScreen;

void main() {
  vScreen = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(vScreen, 1.0, 1.0);
}
)glsl";

// Each pixel is unprojected to a world direction; `d` is that direction turned by uRotation. The
// sun uses the unturned `view`, so it stays in line with the light while the sky turns, and it is
// added only without a panorama. The panorama is read at level 0 because u jumps between 0 and 1
// at the atan seam, where automatic mip selection would draw a line. Clamping d.y keeps rounding
// from pushing acos out of its domain. Without a panorama, up 0.25 gives sqrt 0.5, halfway from
// horizon to zenith, and the ground colour is complete at up -0.2.
const char* const kSkyFragment = R"glsl(#version 330 core
in vec2 vScreen;

uniform mat4 uScreenToDirection;  // inverse of projection times the view's turn
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uTint;
uniform float uBrightness;
uniform float uRotation;  // radians about the vertical axis
uniform int uPanoramaOn;
uniform sampler2D uPanorama;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;

out vec4 fragColor;

float hash(vec2 p) {
  return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float noise(vec2 p) {
  vec2 cell = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(cell), hash(cell + vec2(1.0, 0.0)), u.x),
             mix(hash(cell + vec2(0.0, 1.0)), hash(cell + vec2(1.0, 1.0)), u.x), u.y);
}

float clouds(vec2 p) {
  return (noise(p) * 0.5 + noise(p * 2.03 + 17.0) * 0.25 + noise(p * 4.01 + 41.0) * 0.125) /
         0.875;
}

void main() {
  vec4 far = uScreenToDirection * vec4(vScreen, 1.0, 1.0);
  vec3 view = normalize(far.xyz / far.w);
  // The sky turns, the view does not.
  float c = cos(uRotation);
  float s = sin(uRotation);
  vec3 d = vec3(c * view.x - s * view.z, view.y, s * view.x + c * view.z);

  vec3 color;
  if (uPanoramaOn == 1) {
    vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, acos(clamp(d.y, -1.0, 1.0)) / 3.1415927);
    color = textureLod(uPanorama, uv, 0.0).rgb * uTint;
  } else {
    float up = d.y;
    if (up >= 0.0) {
      color = mix(uHorizon, uZenith, sqrt(up));
      // A cloud layer seen in perspective, flattened enough near the horizon to stay smooth
      // there, where a low camera sees most of the sky (and its turning).
      vec2 p = d.xz / (up + 0.3) * 2.0;
      float cover = smoothstep(0.45, 0.75, clouds(p)) * smoothstep(0.0, 0.06, up);
      color = mix(color, mix(uHorizon, vec3(1.0), 0.7), cover * 0.85);
    } else {
      color = mix(uHorizon, uGround, clamp(-up * 5.0, 0.0, 1.0));
    }
    float sun = max(dot(view, uSunDirection), 0.0);
    color += uSunColor * (pow(sun, 600.0) * 2.0 + pow(sun, 12.0) * 0.25);
  }
  fragColor = vec4(color * uBrightness, 1.0);
}
)glsl";

}  // namespace vondra::app::shaders
