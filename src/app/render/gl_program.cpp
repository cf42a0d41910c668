/*
 * Compiles and links a vertex and a fragment shader into one program. build() drops any earlier
 * program first and returns true only after a successful link; on failure id_ is 0 and the
 * driver's log goes to `error` when that is not null.
 */
#include "app/render/gl_program.h"

#include <vector>

namespace vondra::app {

namespace {

std::string withDefines(const char* source, const std::string& defines) {
  std::string text = source;
  if (defines.empty()) return text;
  const std::size_t lineEnd = text.find('\n');
  // GLSL wants #version ahead of everything but comments and blank space, so the defines go after
  // the first line. They need a closing newline of their own, or the source's next line would be
  // joined to the last define.
  text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, defines);
  return text;
}

GLuint compile(GLenum stage, const std::string& source, std::string* error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero and is 0 when there is no log; one byte is kept
  // even then, so log.data() is still a valid empty string.
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  if (error != nullptr)
    *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader does not compile: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

bool GlProgram::build(const char* vertexSource, const char* fragmentSource,
                      const std::string& defines, std::string* error) {
  release();
  const GLuint vertex = compile(GL_VERTEX_SHADER, withDefines(vertexSource, defines), error);
  if (vertex == 0) return false;
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, withDefines(fragmentSource, defines), error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Deletion only marks an attached shader: GL frees it once the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  GLint length = 0;
  glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  glGetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
  if (error != nullptr) *error = std::string("shader program does not link: ") + log.data();
  release();
  return false;
}

void GlProgram::release() {
  if (id_ != 0) glDeleteProgram(id_);
  id_ = 0;
}

}  // namespace vondra::app
