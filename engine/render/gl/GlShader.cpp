/*
 * Turns a vertex and a fragment source into one linked GL program and owns it. Build puts the
 * context's prefix and the defines before both sources, compiles each, links them if both
 * succeeded, then replaces the program held before. Destruction deletes that program, so the GL
 * context must still be current then.
 */
#include "engine/render/gl/GlShader.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine::gl {
namespace {

GLuint Compile(GLenum stage, const std::string& source) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte keeps `log.data()` a valid empty string when the driver has no
        // message.
        std::vector<char> log(size_t(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(s, length, nullptr, log.data());
        Log::Error("GlShader: {} shader failed: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

std::string ShaderPrefix() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision mediump float;\n";
}

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(std::string_view defines, std::string_view vertex, std::string_view fragment) {
    std::string head = ShaderPrefix() + std::string(defines);
    GLuint vs = Compile(GL_VERTEX_SHADER, head + std::string(vertex));
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + std::string(fragment));
    GLuint program = 0;
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            Log::Error("GlShader: link failed: {}", log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // A shader attached to a linked program is only marked for deletion here and goes away with
    // the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    // The old program goes even when the new build failed, leaving IsValid false.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return program_ != 0;
}

}  // namespace engine::gl
