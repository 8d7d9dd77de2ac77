#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace qm {

/// Draws frames with OpenGL ES 3. It is the only part of drawing that needs a graphics context, which must be
/// current for as long as the renderer lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws into the window, which needs a depth buffer.
  void Draw(const Frame& frame);
  Bitmap DrawToBitmap(const Frame& frame);

 private:
  struct Uploaded {
    std::weak_ptr<Texture> source;
    unsigned name = 0;
  };

  void DrawFlat(const DrawList& list, const Frame& frame);
  void DrawWorld(const WorldList& world);
  void UploadQuads(const void* quads, std::size_t count, std::size_t quadBytes);
  void Bind(const TexturePtr& texture);
  void Create(Texture& texture) const;
  void DropDeadTextures();

  /// Each without and with a texture. The world's are 0 until it is first drawn.
  std::array<unsigned, 2> flatPrograms_{};
  std::array<unsigned, 2> worldPrograms_{};
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
  /// A flat list's quads in the order of its draws, kept to spare the allocation each picture.
  std::vector<DrawList::Quad> flatQuads_;
  bool isSoftware_ = false;
  std::unordered_map<const Texture*, Uploaded> textures_;
};

}  // namespace qm
