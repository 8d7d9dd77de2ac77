#pragma once

#include <memory>
#include <string>

#include "save/xml_record.h"

namespace qm {

class Character;

/// What the title screen says of a save slot without opening its game.
struct SlotHeader {
  enum class State { Empty, Unreadable, Readable };

  /// From the slot's file, else from its backup. Never throws.
  static SlotHeader Read(int saveFileNumber);
  /// The first member of the document's roster, or null. Throws when that member is damaged.
  static std::unique_ptr<Character> GetMainCharacter(XmlElement root);

  bool HasSaveFile() const { return state != State::Empty; }

  int saveFileNumber = 0;
  State state = State::Empty;
  /// Hero, guild and play time, a line each, as rich text.
  std::string saveInfo;
  bool sawEndCredits = false;
  float worldExpRate = 1;
  float worldMonsterStrength = 1;
  float worldCurrencyRate = 1;
  float worldDropRate = 1;
  float worldGuildPoints = 5;
};

}  // namespace qm
