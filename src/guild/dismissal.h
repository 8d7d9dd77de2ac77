#pragma once

namespace qm {

class Character;

/// Takes a hired member off the roster and out of every party and expedition, and returns what it wore to the
/// storehouse. An expedition left with nobody is called off.
void DismissMember(const Character& member);

}  // namespace qm
