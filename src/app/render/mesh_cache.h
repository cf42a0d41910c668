#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "app/render/gl_mesh.h"
#include "platform/render/mesh.h"

namespace vondra::app {

// The game's own meshes on the GPU, each uploaded once (its coarse mesh with it) and freed once
// no renderer holds it any more.
class MeshCache {
 public:
  // Uploads the meshes of a frame not yet on the GPU; frees those nothing holds now.
  void prepare(std::span<const std::shared_ptr<const platform::Mesh>> meshes);
  // The GPU copy of a mesh prepare() saw; null for any other.
  const GlMesh* find(const platform::Mesh* mesh) const;
  void release();

 private:
  struct Entry {
    std::weak_ptr<const platform::Mesh> source;
    GlMesh gl;
  };
  void ensure(const std::shared_ptr<const platform::Mesh>& mesh);

  std::unordered_map<const platform::Mesh*, Entry> entries_;
};

}  // namespace vondra::app
