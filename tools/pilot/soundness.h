#pragma once

/// What must hold of the open game whatever the player has done. Each check throws with what is wrong.
namespace qm {

/// No amount is negative, no piece of equipment is in two places, and parties hold only members, each once.
void CheckBelongings();

/// Every save on the disk loads, and so would the open game if it were saved now.
void CheckSaves();

}  // namespace qm
