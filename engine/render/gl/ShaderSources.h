#pragma once
// The renderer's shader sources, without their #version line (see GlShader).
namespace engine::gl::shaders {

// Meshes: lit (define LIT) or unlit. uFlipV picks how mesh uvs (v up) map onto the texture's rows.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvST;
uniform float uFlipV;
out vec3 vNormal;
out vec2 vUv;
void main() {
    gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
    vNormal = uNormalMat * aNormal;
    vec2 uv = aUv * uUvST.xy + uUvST.zw;
    vUv = vec2(uv.x, uFlipV > 0.5 ? uv.y : 1.0 - uv.y);
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 oColor;
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
#ifdef LIT
    float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
    vec3 rgb = base.rgb * (uAmbient + uLightColor * diffuse) + uEmission;
#else
    vec3 rgb = base.rgb + uEmission;
#endif
    oColor = vec4(rgb, base.a);
}
)";

// Line ribbons and billboards in world space, and the UI in pixels (its two-component positions
// read with z = 0, under an orthographic uViewProj).
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

inline constexpr const char* kTintedFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::gl::shaders
