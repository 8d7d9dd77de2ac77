#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/world/world_builder.h"

namespace qm {

class Renderer;
class UiSystem;

/// Makes the picture: the world through the active camera, then the interface over it.
class ScreenPainter {
 public:
  explicit ScreenPainter(UiSystem& ui);
  ~ScreenPainter();

  /// Whether anything has changed since the last picture was prepared.
  bool NeedsRedraw() const;
  /// Lays out and builds the draw lists if they are stale. Needs no graphics context.
  const Frame& Prepare();

  // These prepare the picture first, and need a current OpenGL ES 3 context.
  void Draw();
  Bitmap Capture();
  void SavePng(const std::filesystem::path& path);

  /// Call while the context still lives.
  void ReleaseGraphics();

 private:
  Renderer& Graphics();

  UiSystem& ui_;
  Frame frame_;
  WorldBuilder world_;
  std::unique_ptr<Renderer> renderer_;
  std::uint64_t changesSeen_ = -1;
};

}  // namespace qm
