/*
 * Builds the one registry on first use, letting each area of the game add its types.
 */
#include "app/registry/registry.h"

namespace qm {

const Registry& Registry::OfGame() {
  static const Registry registry;
  return registry;
}

Registry::Registry() {
  AddEngine();
  AddFrame();
  AddSave();
  AddCharacters();
  AddItems();
  AddCombat();
  AddDungeons();
  AddGuild();
  AddScreens();
}

}  // namespace qm
