#pragma once
// ShaderProgram: a linked GL program from vertex and fragment sources, with its uniforms looked
// up by name once. Compile and link errors are programmer errors in the engine's own shaders:
// they are logged with the driver's message and the program draws nothing.

#include <string>
#include <unordered_map>

#include "engine/render/gl/gl_api.h"

namespace zd {

class ShaderProgram {
 public:
  ShaderProgram(const char* vertexSource, const char* fragmentSource, const char* label);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const { glUseProgram(program_); }
  // The uniform's location (-1 when the program has none of that name).
  GLint uniform(const char* name);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace zd
