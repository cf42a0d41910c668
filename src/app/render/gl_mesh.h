#pragma once

#include <cstddef>

#include "app/render/gl_api.h"
#include "app/render/mesh_primitives.h"

namespace vondra::app {

// A mesh on the GPU with its vertex array. Instance attributes (locations 3 to 8) read a
// GpuInstance buffer from a given instance onwards, which stands in for a base instance
// (not in GL 3.3).
class GlMesh {
 public:
  void upload(const MeshData& mesh);
  void release();

  // Binds the vertex array and points its instance attributes at `buffer` from `byteOffset`.
  void bindWithInstances(GLuint buffer, std::size_t byteOffset) const;
  GLsizei indexCount() const { return indexCount_; }

 private:
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace vondra::app
