/*
 * Compiles a vertex and a fragment shader, each behind the shared version header, and links them
 * into one program that the object owns. A failure at either stage leaves the driver's log in the
 * error text and no GL objects behind.
 */
#include "platform/desktop/gl_program.hpp"

#include <vector>

namespace engine {
namespace {

constexpr std::string_view kHeader =
#ifdef __EMSCRIPTEN__
    "#version 300 es\n"  // WebGL2
#else
    "#version 330 core\n"
#endif
    "precision highp float;\n";

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating zero in the length, so at least one zeroed char is kept: an empty
  // log then reads as an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

GLuint GlProgram::compile(GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  // The lengths are passed because a string_view need not end in a zero.
  const char* parts[] = {kHeader.data(), source.data()};
  const GLint lengths[] = {static_cast<GLint>(kHeader.size()), static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error_ = name_ + (stage == GL_VERTEX_SHADER ? " vertex shader: " : " fragment shader: ") + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

bool GlProgram::build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  name_ = name;
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  // The fragment stage is skipped after a vertex failure, so error_ keeps the vertex log.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // GL only marks attached shaders for deletion; they go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error_ = name_ + " program: " + infoLog(program_, true);
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

}  // namespace engine
