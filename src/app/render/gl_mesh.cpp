/*
 * Uploads a mesh into GPU buffers and describes its layout to OpenGL. upload() fixes the
 * per-vertex attributes once; bindWithInstances() has to run before a draw, since it alone points
 * the instance attributes at a buffer, and it leaves the vertex array bound for the draw call.
 * Both need a current GL context.
 */
#include "app/render/gl_mesh.h"

#include <cstdint>

#include "app/render/instance_batching.h"

namespace vondra::app {

namespace {
const void* byteOffset(std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}
}  // namespace

void GlMesh::upload(const MeshData& mesh) {
  release();
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be made while the array is bound; draws
  // then find the indices without binding them again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(MeshVertex, uv)));
  for (GLuint location = 3; location <= 8; ++location) {
    glEnableVertexAttribArray(location);
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(mesh.indices.size());
}

void GlMesh::bindWithInstances(GLuint buffer, std::size_t offset) const {
  glBindVertexArray(vertexArray_);
  // glVertexAttribPointer captures the buffer bound at that moment, so this binding has to come
  // first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  constexpr auto stride = static_cast<GLsizei>(sizeof(GpuInstance));
  // A mat4 attribute takes four locations, one per column: column 2 goes to location 5, 32 bytes
  // into the model.
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(
        3 + column, 4, GL_FLOAT, GL_FALSE, stride,
        byteOffset(offset + offsetof(GpuInstance, model) + column * sizeof(glm::vec4)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(offset + offsetof(GpuInstance, color)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        byteOffset(offset + offsetof(GpuInstance, params)));
}

void GlMesh::release() {
  if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
  if (vertices_ != 0) glDeleteBuffers(1, &vertices_);
  if (indices_ != 0) glDeleteBuffers(1, &indices_);
  vertexArray_ = vertices_ = indices_ = 0;
  indexCount_ = 0;
}

}  // namespace vondra::app
