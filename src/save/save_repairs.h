#pragma once

namespace qm {

class SaveFile;

/// Brings whatever a damaged or hand-edited document left out of range back to values that the rules can index and
/// multiply with. A sound game is left as it is.
void RepairLoadedGame(SaveFile& save);

/// Gives a game saved by an older build what has been added or changed since that internal version.
void UpgradeLoadedGame(SaveFile& save, int savedVersion);

}  // namespace qm
