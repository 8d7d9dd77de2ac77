/*
 * Turns the guild's count of defeats of a monster into a level, a fraction and a name fit to show.
 */
#include "screens/compendium/monster_knowledge.h"

#include <algorithm>

#include "characters/definitions/monster_info.h"
#include "guild/guild_manager.h"

namespace qm {

MonsterKnowledge MonsterKnowledge::Of(const MonsterInfo& monster) {
  const GuildManager& guild = *GuildManager::Instance;
  const int defeats = guild.GetAmountOfMonsterDefeated(monster.GetID());
  // Held to at least 1, as it divides below. With 120 defeats, a maximum of 100 and a threshold of
  // 10, level is 10 and progress 1, while defeats stays 120.
  const int most = std::max(1, guild.monsterDefeatedBonusMax);
  const int counted = std::clamp(defeats, 0, most);
  return {.defeats = defeats,
          .defeatsToComplete = most,
          .level = counted / std::max(1, guild.monsterDefeatedBonusThreshold),
          .progress = static_cast<float>(counted) / static_cast<float>(most)};
}

std::string MonsterKnowledge::Name(const MonsterInfo& monster) const {
  return HasMet() ? monster.GetName() : "??????????";
}

}  // namespace qm
