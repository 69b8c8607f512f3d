#pragma once
// GlShader: one linked GL program and the uniform locations the renderer sets. Sources are written
// once without a #version line; the prefix (desktop 3.3 core or GLES 3.0) and defines go in front.
#include <epoxy/gl.h>

#include <string>
#include <string_view>

namespace engine::gl {

// The first lines of every shader for the current context.
std::string ShaderPrefix();

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Logs the compiler's message and leaves the shader unusable on failure.
    bool Build(std::string_view defines, std::string_view vertex, std::string_view fragment);
    bool IsValid() const { return program_ != 0; }
    GLuint Program() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine::gl
