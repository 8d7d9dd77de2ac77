#pragma once

#include "engine/core/enum_names.h"

namespace qm {

/// The rank of a quest, of the guild, and the one a shop item asks for. Guild rank level L is rank L.
enum class QuestRank { E, EPlus, D, DPlus, C, CPlus, B, BPlus, A, APlus, S, SPlus, SS, SSPlus, SSS, SSSPlus, X };
QM_ENUM_NAMES(QuestRank, E, EPlus, D, DPlus, C, CPlus, B, BPlus, A, APlus, S, SPlus, SS, SSPlus, SSS, SSSPlus, X);

}  // namespace qm
