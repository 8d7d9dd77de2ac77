#include "app/registry/registry.h"
#include "guild/achievements/achievement_info.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/guild_manager.h"
#include "guild/guild_upgrade_info.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/town_weather_data.h"
#include "guild/training_offer.h"
#include "guild/ui/identity/guild_card.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "guild/ui/identity/guild_emblem_display.h"
#include "guild/ui/identity/guild_emblem_pole.h"

namespace qm {

void Registry::AddGuild() {
  kinds.Add<AchievementInfo>();
  kinds.Add<GodAbilityInfo>();
  kinds.Add<GodInfo>();
  kinds.Add<GuildUpgradeInfo>();
  kinds.Add<QuestRankDisplay>();
  kinds.Add<QuestInfo>();
  kinds.Add<LocationInfo>();
  kinds.Add<TownWeatherData>();
  kinds.Add<TrainingOffer>();
  components.Add<AchievementManager, GodsManager, GuildManager, QuestManager, TownManager>();
  components.Add<GuildEmblemDisplay, GuildCard, GuildEmblemPole, GuildCreationMenu>();
}

}  // namespace qm
