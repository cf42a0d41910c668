#pragma once

#include <string>

#include "app/render/gl_api.h"

namespace vondra::app {

// A linked shader program. Needs the GL context current; release() before the context goes
// (the destructor leaves GL alone, since the context may already be gone).
class GlProgram {
 public:
  // `defines` lines go right after the sources' "#version" line.
  bool build(const char* vertexSource, const char* fragmentSource, const std::string& defines,
             std::string* error);
  void release();

  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace vondra::app
