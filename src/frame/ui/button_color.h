#pragma once

#include "engine/core/color.h"

/// The colours that tell a player what a button will do, for `Image::SetColor`.
namespace qm::ButtonColor {

Color Blue();
Color Green();
Color Red();
Color Yellow();
Color Grey();

inline Color Selected(bool isSelected) { return isSelected ? Green() : Blue(); }
inline Color Allowed(bool isAllowed) { return isAllowed ? Blue() : Red(); }
inline Color On(bool isOn) { return isOn ? Green() : Red(); }

}  // namespace qm::ButtonColor
