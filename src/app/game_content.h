#pragma once

#include "engine/engine.h"

namespace qm {

/// The game's own content, read on the first call. Throws at the first mistake in it, with file and line.
const EngineContent& GameContent();

/// Pieces of it, for those who need no more.
std::shared_ptr<const Definitions> GameDefinitions();
InputBindings GameControls();

}  // namespace qm
