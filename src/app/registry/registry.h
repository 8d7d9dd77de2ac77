#pragma once

#include "engine/data/definitions.h"
#include "engine/scene/component_types.h"

namespace qm {

/// Every kind of definition record and every component that content files may name.
struct Registry {
  static const Registry& OfGame();

  DefinitionKinds kinds;
  ComponentTypes components;

 private:
  Registry();

  // One for each folder of src/, in the file of that name.
  void AddEngine();
  void AddFrame();
  void AddSave();
  void AddCharacters();
  void AddItems();
  void AddCombat();
  void AddDungeons();
  void AddGuild();
  void AddScreens();
};

}  // namespace qm
