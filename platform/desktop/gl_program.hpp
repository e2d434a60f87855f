#pragma once
// A linked GL shader program. Shader sources are written in the subset that GLSL 3.30
// and GLSL ES 3.00 share; the version line is prepended here, in one place.

#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure returns false and error() says why. Needs a current context.
  bool build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  const std::string& error() const { return error_; }

  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint compile(GLenum stage, std::string_view source);
  GLuint program_ = 0;
  std::string name_;
  std::string error_;
};

}  // namespace engine
