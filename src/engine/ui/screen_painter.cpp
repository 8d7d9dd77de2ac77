/*
 * Keeps one prepared frame and rebuilds it when the sum of the change counters differs from the
 * sum last seen. Draw, Capture and SavePng go through Prepare, so they share that frame, while the
 * renderer is made at its first use and can be dropped without losing the frame.
 */
#include "engine/ui/screen_painter.h"

#include "engine/render/art.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/view_changes.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_look.h"
#include "engine/ui/ui_system.h"

namespace qm {
namespace {

std::uint64_t AllChanges() {
  return Scene::TreeVersion() + Scene::LookVersion() + ViewChanges::layout + ViewChanges::placement +
         ViewChanges::paint + LanguageRevision();
}

}  // namespace

ScreenPainter::ScreenPainter(UiSystem& ui) : ui_(ui) {}

// Defined here because the header knows Renderer by name alone, and unique_ptr needs the whole
// type to delete it.
ScreenPainter::~ScreenPainter() = default;

bool ScreenPainter::NeedsRedraw() const { return changesSeen_ != AllChanges(); }

const Frame& ScreenPainter::Prepare() {
  if (!NeedsRedraw()) return frame_;
  // Noted first, so that a widget which is still moving can ask for another picture while it paints.
  changesSeen_ = AllChanges();
  Art::Get().Trim();
  frame_.width = static_cast<int>(ui_.ScreenSize().x);
  frame_.height = static_cast<int>(ui_.ScreenSize().y);
  world_.Build(frame_);
  // Paint adds to this list, so the last picture's shapes must go first.
  frame_.overlay.Clear();
  ui_.Tree().Paint(frame_.overlay);
  return frame_;
}

void ScreenPainter::Draw() { Graphics().Draw(Prepare()); }

Bitmap ScreenPainter::Capture() { return Graphics().DrawToBitmap(Prepare()); }

void ScreenPainter::SavePng(const std::filesystem::path& path) { WritePng(Capture(), path); }

void ScreenPainter::ReleaseGraphics() { renderer_.reset(); }

Renderer& ScreenPainter::Graphics() {
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  return *renderer_;
}

}  // namespace qm
