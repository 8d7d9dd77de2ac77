/*
 * Interns sprite names in one table for the whole program: a name gets the next free index when
 * first seen, and the same index ever after.
 */
#include "engine/core/sprite.h"

#include <deque>

#include "engine/core/strings.h"

namespace qm {
namespace {

struct SpriteNames {
  std::deque<std::string> byIndex{""};
  StringMap<int> indices{{"", 0}};
};

// Built on first use, so sprites that are themselves static can be constructed at any point of
// start-up.
SpriteNames& AllSpriteNames() {
  static SpriteNames names;
  return names;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  SpriteNames& names = AllSpriteNames();
  auto known = names.indices.find(name);
  if (known == names.indices.end()) {
    // The index is the size before the name is appended, so both containers must grow together. A
    // deque keeps references handed out by `Name()` valid as it grows.
    known = names.indices.emplace(name, static_cast<int>(names.byIndex.size())).first;
    names.byIndex.emplace_back(name);
  }
  index_ = known->second;
}

const std::string& Sprite::Name() const { return AllSpriteNames().byIndex[index_]; }

}  // namespace qm
