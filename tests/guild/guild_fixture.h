#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/data/definitions.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"
#include "support/rules_test.h"

namespace qm {

/// A new game in a small world: a cellar of rats and bats, an abyss, two gods, a few quests and a little town.
class GuildFixture : public RulesTest {
 protected:
  void SetUp() override;

  static SaveFile& Save() { return *SaveFile::Instance; }
  static GuildManager& Guild() { return *GuildManager::Instance; }
  static DungeonManager& Dungeons() { return *DungeonManager::Instance; }
  static Character& Hero() { return *Save().characterRoster.at(0); }
  static bool Achieved(std::string_view id) { return AchievementManager::Instance->HasCompletedAchievement(id); }

  template <typename Record>
  static const Record& Find(std::string_view id) {
    const Record* record = Definitions::Current().Find<Record>(id);
    if (!record) throw Error("the test world has no '{}'", id);
    return *record;
  }

  static CharacterPtr Hire();
  /// Spends points until the upgrade gives that bonus, which must be a multiple of a quarter.
  static void SetBonus(std::string_view upgradeID, float bonus);
  void MoveClock(double seconds);

  /// The element lives until the next call.
  XmlElement Parse(const std::string& xml);
  static std::string Written(const IXml& record);

 private:
  pugi::xml_document document_;
};

}  // namespace qm
