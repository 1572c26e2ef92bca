/*
 * Builds a GLSL ES 3.00 program for one set of features and feeds it its uniforms. The features
 * become preprocessor defines, so one vertex text and one fragment text serve all variants, and
 * what a variant lacks is compiled out. Uniforms are set at two rates: `Use` makes the program
 * current and sets what holds for a whole pass, and `Prepare` sets what changes with a batch.
 * `Prepare` does not make the program current, so `Use` has to come before it.
 */
#include "engine/render/gl/shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/light.h"

namespace nutmeg::engine {
namespace {

/// Shadows fade away over this last share of their distance.
constexpr float shadowFadeShare = 0.2f;
/// A surface looks for its shadow this many pixels of the map above itself, so as not to find its
/// own.
constexpr float shadowLift = 1.5f;

// Light is worked out by vertex, which is exact for flat shading. Colours leave premultiplied.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 toWorld, worldToClip, worldToShadow;
uniform mat3 normalsToWorld;
uniform vec4 tint, depthPlane;
uniform vec3 toLight, lightColor, skyAmbient, groundAmbient;
uniform vec2 textureOffset;
uniform float coverage, shadowStrength, shadowLift;

void main() {
  vec4 world = toWorld * vec4(position, 1.0);
  gl_Position = worldToClip * world;
  vec4 paint = color * tint;
#if BLENDED
  paint.a = clamp(paint.a, 0.0, 1.0);
  paint = vec4(paint.rgb, coverage) * paint.a;
#endif
#if TEXTURED
  texturePoint = uv + textureOffset;
#endif
#if LIT
  vec3 facing = normalize(normalsToWorld * normal);
  vec3 direct = lightColor * max(dot(facing, toLight), 0.0);
  depth = dot(depthPlane, world);
#if SHADOW_SAMPLES
  lostInShadow = paint.rgb * direct * shadowStrength;
  shadowPoint = (worldToShadow * vec4(world.xyz + facing * shadowLift, 1.0)).xyz * 0.5 + 0.5;
#endif
  paint.rgb *= direct + mix(groundAmbient, skyAmbient, facing.y * 0.5 + 0.5);
#endif
  shade = paint;
}
)";

// Both stages get these same declarations, with `PASSED` as `out` or `in`, so their names and
// types cannot drift apart and fail to link. Shadows need `LIT` as well: they fade by `depth`,
// which is passed on only then.
constexpr const char* betweenStages = R"(
PASSED vec4 shade;
#if TEXTURED
PASSED vec2 texturePoint;
#endif
#if LIT
PASSED float depth;
#endif
#if SHADOW_SAMPLES
PASSED vec3 lostInShadow;
PASSED vec3 shadowPoint;
#endif
)";

// The order matters. Lost light is taken off before the picture is applied, since `lostInShadow`
// has no texture in it, and ambient light stays. Fog comes last and is scaled by alpha because
// colours are premultiplied.
constexpr const char* fragmentSource = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor;
uniform vec2 fogRamp, shadowRamp;
out vec4 result;

float Ramp(vec2 ramp, float value) { return clamp(value * ramp.x + ramp.y, 0.0, 1.0); }

void main() {
  result = shade;
#if SHADOW_SAMPLES == 1
  float light = texture(shadowMap, shadowPoint);
#elif SHADOW_SAMPLES
  vec3 reach = vec3(0.6, -0.6, 0.0) / float(textureSize(shadowMap, 0).x);
  float light = (texture(shadowMap, shadowPoint + reach.xxz) +
                 texture(shadowMap, shadowPoint + reach.xyz) +
                 texture(shadowMap, shadowPoint + reach.yxz) +
                 texture(shadowMap, shadowPoint + reach.yyz)) / 4.0;
#endif
#if SHADOW_SAMPLES
  result.rgb -= lostInShadow * ((1.0 - light) * Ramp(shadowRamp, depth));
#endif
#if TEXTURED
  // The bias keeps a picture sharp: it is halved only once it is drawn at half its size.
  result *= texture(picture, texturePoint, -0.5);
#endif
#if !BLENDED
  result.a = 1.0;
#endif
#if LIT
  result.rgb = mix(result.rgb, fogColor * result.a, Ramp(fogRamp, depth));
#endif
}
)";

void Attach(GLuint program, GLenum stage, const Shader::Features& features) {
  const bool isVertex = stage == GL_VERTEX_SHADER;
  const std::string head = fmt::format(
      "#version 300 es\nprecision highp float;\n#define PASSED {}\n#define TEXTURED {:d}\n"
      "#define BLENDED {:d}\n#define LIT {:d}\n#define SHADOW_SAMPLES {}\n",
      isVertex ? "out" : "in", features.textured, features.blended, features.lit,
      features.shadowSamples);
  // The head goes first: `#version` must open the source, and the defines must precede the `#if`
  // lines that test them.
  const char* parts[] = {head.c_str(), betweenStages, isVertex ? vertexSource : fragmentSource};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on with the program.

  // The shader's name is still valid here, since an attached shader is only marked for deletion.
  // Deleting it early also means the throw below leaves no clean-up to do.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  throw std::runtime_error(fmt::format("A shader did not compile: {}", log));
}

/// The slope and offset of the line that is 0 at `from` and 1 at `to`; all 0 when they are equal.
Vec2 Ramp(float from, float to) { return from == to ? Vec2(0) : Vec2(1, -from) / (to - from); }

// These act on the current program. GL ignores a location of -1, so a uniform that a variant
// compiled out may be set without harm.
void Set(GLint at, float value) { glUniform1f(at, value); }
void Set(GLint at, Vec2 value) { glUniform2f(at, value.x, value.y); }
void Set(GLint at, Vec3 value) { glUniform3f(at, value.x, value.y, value.z); }
void Set(GLint at, Vec4 value) { glUniform4f(at, value.x, value.y, value.z, value.w); }
void Set(GLint at, const glm::mat3& value) { glUniformMatrix3fv(at, 1, GL_FALSE, &value[0].x); }
void Set(GLint at, const Mat4& value) { glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x); }

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

void Link(unsigned program, const char* failure) {
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(failure);
}

Shader::Shader(const Features& features) : features(features) {
  Attach(program, GL_VERTEX_SHADER, features);
  Attach(program, GL_FRAGMENT_SHADER, features);
  Link(program, "A shader did not link.");
  // `glUniform1i` needs the program to be current. The program remembers its sampler units, so
  // this is set just once.
  glUseProgram(program);
  glUniform1i(Find("shadowMap"), shadowMapUnit);
}

int Shader::Find(const char* uniform) const { return glGetUniformLocation(program, uniform); }

// `pass.light` must not be null for a lit or shadowed variant.
void Shader::Use(const Pass& pass) const {
  glUseProgram(program);
  Set(Find("worldToClip"), pass.projection * pass.view);
  if (features.lit) SetLight(pass);
  if (features.shadowSamples > 0) SetShadows(pass);
}

void Shader::SetLight(const Pass& pass) const {
  const DirectionalLight& light = *pass.light;
  Set(Find("toLight"), light.node.Rotation() * Vec3(0, 0, -1));
  Set(Find("lightColor"), Rgb(light.color) * light.intensity);
  Set(Find("skyAmbient"), Rgb(light.skyAmbient));
  Set(Find("groundAmbient"), Rgb(light.groundAmbient));
  // This is the view matrix's third row, so its dot product with a world position gives the depth
  // in view space.
  Set(Find("depthPlane"), glm::transpose(pass.view)[2]);
  Set(Find("fogColor"), Rgb(light.fogColor));
  // With fog from 20 to 60 the ramp is (0.025, -0.5), so a depth of 40 is half fogged.
  Set(Find("fogRamp"), Ramp(light.fogStart, light.fogEnd));
}

void Shader::SetShadows(const Pass& pass) const {
  const float distance = pass.light->shadowDistance;
  Set(Find("worldToShadow"), pass.shadowView.worldToClip);
  Set(Find("shadowLift"), pass.shadowView.pixelSize * shadowLift);
  Set(Find("shadowStrength"), pass.light->shadowStrength);
  // The ramp runs backwards: for a distance of 50 it is (-0.1, 5), giving full shadow up to 40,
  // half at 45 and none from 50. A distance of 0 gives no shadow.
  Set(Find("shadowRamp"), Ramp(distance, distance * (1 - shadowFadeShare)));
}

void Shader::Prepare(const BatchList::Batch& batch) const {
  const MeshInstance& instance = batch.instance;
  Set(Find("toWorld"), instance.toWorld);
  Set(Find("tint"), Vec4(Rgb(instance.tint), instance.tint.a));
  if (features.lit) Set(Find("normalsToWorld"), instance.NormalsToWorld());
  if (features.textured) Set(Find("textureOffset"), instance.textureOffset);
  if (features.blended) {
    // Zero coverage sends out alpha 0 but keeps the colour: 0.8 at alpha 0.5 leaves as 0.4 either
    // way, with alpha 0 when additive and 0.5 otherwise.
    Set(Find("coverage"), batch.surface.blending == Blending::Additive ? 0.f : 1.f);
  }
}

}  // namespace nutmeg::engine
