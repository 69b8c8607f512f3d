#pragma once
// The renderer's shader sources, without their #version line (see GlShader).
namespace engine::gl::shaders {

// Meshes, instanced: each instance brings the first three rows of its model matrix, its colour and
// its emission. The defines pick what a run of draws needs, so the fragment stage reads only what
// it uses (a software rasteriser sets up every fragment input of every triangle):
//   LIT       lambert + ambient, with normals through the model's cofactor matrix (the inverse
//             transpose up to its scale, which the fragment's normalize takes out);
//   TEXTURED  a texture under uv scale and offset; uFlipV picks how mesh uvs (v up) map onto
//             the texture's rows;
//   EMISSIVE  the emission added after lighting and texture. An unlit untextured draw adds its
//             emission to its colour in the vertex stage instead.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModelRow0;
layout(location = 4) in vec4 iModelRow1;
layout(location = 5) in vec4 iModelRow2;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec3 iEmission;
uniform mat4 uViewProj;
#ifdef LIT
out vec3 vNormal;
#endif
#ifdef TEXTURED
uniform vec4 uUvST;
uniform float uFlipV;
out vec2 vUv;
#endif
flat out vec4 vColor;
#ifdef EMISSIVE
flat out vec3 vEmission;
#endif
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uViewProj * vec4(dot(iModelRow0, p), dot(iModelRow1, p), dot(iModelRow2, p), 1.0);
#ifdef LIT
    vec3 c0 = vec3(iModelRow0.x, iModelRow1.x, iModelRow2.x);
    vec3 c1 = vec3(iModelRow0.y, iModelRow1.y, iModelRow2.y);
    vec3 c2 = vec3(iModelRow0.z, iModelRow1.z, iModelRow2.z);
    vec3 c12 = cross(c1, c2);
    float side = dot(c0, c12) < 0.0 ? -1.0 : 1.0;
    vNormal = side * (mat3(c12, cross(c2, c0), cross(c0, c1)) * aNormal);
#endif
#ifdef TEXTURED
    vec2 uv = aUv * uUvST.xy + uUvST.zw;
    vUv = vec2(uv.x, uFlipV > 0.5 ? uv.y : 1.0 - uv.y);
#endif
    vColor = iColor;
#ifdef EMISSIVE
    vEmission = iEmission;
#elif !defined(LIT) && !defined(TEXTURED)
    vColor.rgb += iEmission;
#endif
}
)";

inline constexpr const char* kMeshFragment = R"(
#ifdef LIT
in vec3 vNormal;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
flat in vec4 vColor;
#ifdef EMISSIVE
flat in vec3 vEmission;
#endif
out vec4 oColor;
void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    rgb *= uAmbient + uLightColor * max(dot(normalize(vNormal), uToLight), 0.0);
#endif
#ifdef EMISSIVE
    rgb += vEmission;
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
