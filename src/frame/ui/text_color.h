#pragma once

#include "engine/core/color.h"

/// The theme's colours for lettering on a panel, the same that `<color=red>` and its kin give, for `Label::SetColor`.
namespace qm::TextColor {

Color White();
Color Grey();
Color Red();
Color Yellow();
Color Green();
Color LightBlue();
Color Cyan();

/// Of an amount that the player has enough of, or has not.
inline Color Covered(bool isCovered) { return isCovered ? White() : Red(); }
/// Of a price in Vt.
inline Color Price(bool isAffordable) { return isAffordable ? Yellow() : Red(); }

}  // namespace qm::TextColor
