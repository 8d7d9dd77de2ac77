#pragma once

#include <string>
#include <string_view>

namespace qm {

/// Names a picture, which is loaded when it is first drawn: a path below content/art without its extension, or
/// "@glyph:palette" for an icon. Names are interned, so a sprite is as cheap to copy and compare as a pointer.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name);

  const std::string& Name() const;
  /// Numbers sprites densely from 1, for caches; 0 is no sprite.
  int Index() const { return index_; }
  explicit operator bool() const { return index_ != 0; }
  bool operator==(const Sprite&) const = default;

 private:
  int index_ = 0;
};

}  // namespace qm
