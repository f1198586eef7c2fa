/*
 * Compiles two shader stages, links them into a program and caches uniform locations by name.
 * Failures are only logged, so construction always completes and callers get no error result.
 */
#include "engine/render/gl/shader_program.h"

#include <vector>

#include "engine/core/log.h"

namespace zd {

namespace {

GLuint compile(GLenum stage, const char* source, const char* label) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when the driver reports a log length of 0.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    glGetShaderInfoLog(s, length, nullptr, text.data());
    Log::write("shader {0} ({1}) does not compile: {2}", label, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               std::string(text.data()));
  }
  return s;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource, const char* label) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, label);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, label);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetProgramInfoLog(program_, sizeof text, nullptr, text);
    Log::write("shader {0} does not link: {1}", label, std::string(text));
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

// Locations stay fixed because the program is linked just once. A missing name is cached as -1
// too, and GL ignores uploads to that location.
GLint ShaderProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace zd
