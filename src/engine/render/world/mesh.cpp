/*
 * Draws flat faces taken from a table of the sides of a unit box. A quad or a ground is one entry
 * of that table moved to the object's middle, while a box shows its listed faces or, without a
 * list, all six. Binding settles the materials by slot; drawing carries a face into camera space,
 * drops it if it is out of view and otherwise hands it to the WorldBuilder.
 */
#include "engine/render/world/mesh.h"

#include <algorithm>
#include <charconv>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/render/animated.h"
#include "engine/render/art.h"
#include "engine/render/world/world_builder.h"
#include "engine/scene/binder.h"
#include "engine/scene/object.h"

namespace qm {
namespace {

/// A face of the unit box: its middle, and the ways in which its texture runs right and down.
struct BoxSide {
  std::string_view name;
  Vec3 center;
  Vec3 right;
  Vec3 down;
  /// Faces that meet at a corner differ a little in brightness, or the corner would not show.
  float shade;
};

// The order counts: kFrontSide and kTopSide are positions in this table, and a Face keeps its side
// as one.
const BoxSide kBoxSides[] = {
    {"front", {0, 0, -0.5f}, {1, 0, 0}, {0, -1, 0}, 1},    {"top", {0, 0.5f, 0}, {1, 0, 0}, {0, 0, -1}, 1},
    {"back", {0, 0, 0.5f}, {1, 0, 0}, {0, -1, 0}, 1},      {"bottom", {0, -0.5f, 0}, {1, 0, 0}, {0, 0, -1}, 1},
    {"left", {-0.5f, 0, 0}, {0, 0, 1}, {0, -1, 0}, 0.86f}, {"right", {0.5f, 0, 0}, {0, 0, -1}, {0, -1, 0}, 0.86f},
};
constexpr int kFrontSide = 0;
constexpr int kTopSide = 1;
constexpr int kMostMaterials = 16;

}  // namespace

void Mesh::Bind(Binder& bind) {
  Visual::Bind(bind);
  // The slots share these values and differ only in texture.
  Material common;
  bind.Field("color", common.color);
  bind.Field("emission", common.emission);
  bind.Field("offset", common.offset);
  bind.Field("tiling", common.tiling);
  std::vector<Sprite> textures;
  bind.Field("texture", textures);
  bind.Field("shape", shape_);
  bind.Field("size", size_);
  // This must come after "shape", which it overrides, and before the materials are filled, because
  // it grows them to the highest slot named. Faces "left bottom:1" with a single texture give two
  // materials, the second in plain colour.
  bind.Parsed("faces", [this](std::string_view text) { ReadFaces(text); });
  materials_.assign(std::max(materials_.size(), textures.size()), common);
  for (std::size_t slot = 0; slot < textures.size(); ++slot) materials_[slot].texture = textures[slot];
  bind.Field("tile", tile_);
  bind.Field("resolution", resolution_);
  bind.Field("additive", finish_.additive);
}

AnimatedProperty Mesh::Animated(std::string_view name) {
  // The setter goes through MaterialAt, so that each animated value also asks for a new picture.
  if (name == "color") return Animate(materials_[0].color, [this](Color to) { MaterialAt(0).color = to; });
  if (name == "emission") return Animate(materials_[0].emission, [this](Color to) { MaterialAt(0).emission = to; });
  return {};
}

Material& Mesh::MaterialAt(int slot) {
  if (slot < 0 || slot >= MaterialCount()) throw Error("the mesh '{}' has no material {}", Owner().Path(), slot);
  // The request is made before the caller has written anything. A reference that is kept and
  // written to later asks for nothing.
  Changed();
  return materials_[slot];
}

void Mesh::AddTo(WorldBuilder& world, float alpha) {
  const Mat4 toView = world.View() * Owner().WorldMatrix();
  if (shape_ != MeshShape::Box)
    return AddFace(world, toView, {shape_ == MeshShape::Quad ? kFrontSide : kTopSide}, alpha);
  for (const Face& face : faces_) AddFace(world, toView, face, alpha);
  for (int side = 0; faces_.empty() && side < std::ssize(kBoxSides); ++side) AddFace(world, toView, {side}, alpha);
}

void Mesh::ReadFaces(std::string_view text) {
  shape_ = MeshShape::Box;
  faces_.clear();
  for (const std::string_view word : Split(text)) {
    const std::string_view name = word.substr(0, word.find(':'));
    const auto side = std::ranges::find(kBoxSides, name, &BoxSide::name);
    int slot = 0;
    const char* end = word.data() + word.size();
    // A bare "left" keeps slot 0. In "bottom:1" the number must reach to the end of the word, so
    // "bottom:1x" is refused.
    const bool slotReads = name == word || std::from_chars(word.data() + name.size() + 1, end, slot).ptr == end;
    if (side == std::end(kBoxSides) || !slotReads || slot < 0 || slot >= kMostMaterials) {
      throw Error("'{}' is not a face such as left, or bottom:1 with its material", word);
    }
    faces_.push_back({static_cast<int>(side - kBoxSides), slot});
    // The slots below the one named are made too: "left:2" leaves at least three materials.
    materials_.resize(std::max(MaterialCount(), slot + 1));
  }
}

void Mesh::AddFace(WorldBuilder& world, const Mat4& toView, const Face& face, float alpha) const {
  const BoxSide& side = kBoxSides[face.side];
  const Material& material = materials_[face.slot];
  WorldBuilder::Surface surface;
  // The fourth component is 1 for a point and 0 for a direction, so the object's place moves the
  // centre but not the two edges.
  surface.center = Vec3(toView * Vec4(shape_ == MeshShape::Box ? side.center * size_ : Vec3(0), 1));
  surface.right = Vec3(toView * Vec4(side.right * size_, 0));
  surface.down = Vec3(toView * Vec4(side.down * size_, 0));
  if (!world.Sees(surface)) return;

  Vec2 repeats = material.tiling;
  // With a tile of 2, a face of 6 by 3 units shows its texture 3 by 1.5 times, multiplied by the
  // tiling. The edges are measured after the object's matrix, so its scale counts.
  if (tile_ > 0) repeats *= Vec2(glm::length(surface.right), glm::length(surface.down)) / tile_;
  // A texture that has scrolled for hours would otherwise lose the precision to move smoothly.
  surface.uv = Rect::At(glm::fract(material.offset), repeats);
  surface.color = material.color * Color{side.shade, side.shade, side.shade, alpha};
  surface.emission = material.emission;
  if (material.texture) {
    surface.texture = Art::Get().sprites.WorldTexture(material.texture, resolution_ * world.Detail(), true);
  }
  world.Add(surface, finish_);
}

}  // namespace qm
