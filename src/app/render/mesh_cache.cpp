/*
 * Keeps GPU copies of meshes keyed by address, with a weak pointer to tell when a source has died.
 * prepare() has to run before find(), which only looks up.
 */
#include "app/render/mesh_cache.h"

#include "app/render/mesh_primitives.h"

namespace vondra::app {

void MeshCache::prepare(std::span<const std::shared_ptr<const platform::Mesh>> meshes) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      // Erasing alone would leak the GL objects, as GlMesh has no destructor.
      it->second.gl.release();
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& mesh : meshes) {
    if (mesh == nullptr) continue;
    ensure(mesh);
    // meshFor() may pick the coarse mesh, so find() must know it too.
    if (mesh->coarse != nullptr) ensure(mesh->coarse);
  }
}

void MeshCache::ensure(const std::shared_ptr<const platform::Mesh>& mesh) {
  // A new entry's empty weak pointer locks to null, so it falls through to the upload.
  Entry& entry = entries_[mesh.get()];
  // A freed mesh's address may come back for a new one.
  if (entry.source.lock() == mesh) return;
  MeshData data;
  data.vertices.reserve(mesh->vertices.size());
  for (const platform::Mesh::Vertex& vertex : mesh->vertices)
    data.vertices.push_back({vertex.position, vertex.normal, platform::Vec2{0.0f}});
  data.indices = mesh->indices;
  entry.gl.upload(data);
  entry.source = mesh;
}

const GlMesh* MeshCache::find(const platform::Mesh* mesh) const {
  const auto it = entries_.find(mesh);
  // Valid until prepare() or release() erases the entry.
  return it == entries_.end() ? nullptr : &it->second.gl;
}

void MeshCache::release() {
  for (auto& [mesh, entry] : entries_) entry.gl.release();
  entries_.clear();
}

}  // namespace vondra::app
