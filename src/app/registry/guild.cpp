/*
 * Names the guild's types: achievements, gods, quests, the town and training. Data kinds come
 * first, then the managers, then the screens and their buttons. The kinds must be listed before
 * GameDefinitions() reads the data folder, while the components go to the scene library. God
 * widgets used with battle are listed in AddCombat(), so only the shrine side of the gods appears
 * here.
 */
#include "app/registry/registry.h"
#include "guild/achievements/achievement_info.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/shrines/god_shrine_widgets.h"
#include "guild/gods/ui/shrines/god_shrine_world_object.h"
#include "guild/gods/ui/shrines/god_shrines_favor_button.h"
#include "guild/gods/ui/shrines/gods_shrine_menu.h"
#include "guild/guild_manager.h"
#include "guild/guild_upgrade_info.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/town_weather_data.h"
#include "guild/town/ui/camera_controller.h"
#include "guild/town/ui/district_menus.h"
#include "guild/town/ui/location_window_menu.h"
#include "guild/town/ui/map_location_button.h"
#include "guild/town/ui/overview_panel.h"
#include "guild/town/ui/tavern_menu.h"
#include "guild/town/ui/tavern_menu_button.h"
#include "guild/town/ui/town_ambience.h"
#include "guild/training_offer.h"
#include "guild/ui/achievements/achievement_button.h"
#include "guild/ui/achievements/achievement_menu.h"
#include "guild/ui/achievements/achievement_notification.h"
#include "guild/ui/board/guild_chessboard_menu.h"
#include "guild/ui/board/guild_chessboard_upgrade_button.h"
#include "guild/ui/identity/guild_card.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "guild/ui/identity/guild_emblem_display.h"
#include "guild/ui/identity/guild_emblem_pole.h"
#include "guild/ui/quests/guild_rank_up_screen.h"
#include "guild/ui/quests/quest_menu.h"
#include "guild/ui/quests/quest_menu_board.h"
#include "guild/ui/quests/quest_menu_quest_ticket_button.h"
#include "guild/ui/quests/quest_menu_rank_letter_display.h"
#include "guild/ui/roster/roster_menu.h"
#include "guild/ui/training/skill_training_buttons.h"
#include "guild/ui/training/skill_training_menu.h"

namespace qm {

void Registry::AddGuild() {
  kinds.Add<AchievementInfo>();
  kinds.Add<GodAbilityInfo>();
  kinds.Add<GodInfo>();
  kinds.Add<GuildUpgradeInfo>();
  // QuestRankDisplay is a kind despite its name, which sounds like a widget; the component for the
  // quest menu is QuestMenuRankLetterDisplay.
  kinds.Add<QuestRankDisplay>();
  kinds.Add<QuestInfo>();
  kinds.Add<LocationInfo>();
  kinds.Add<TownWeatherData>();
  kinds.Add<TrainingOffer>();
  // Managers of the parts whose kinds are listed above. The menus below are components of their
  // own and are added apart from them.
  components.Add<AchievementManager, GodsManager, GuildManager, QuestManager, TownManager>();
  components.Add<GuildEmblemDisplay, GuildCard, GuildEmblemPole, GuildCreationMenu>();
  components.Add<GuildChessboardMenu, GuildChessboardUpgradeButton>();
  components.Add<AchievementMenu, AchievementButton, AchievementNotification, AchievementNotifications>();
  components
      .Add<QuestMenu, QuestMenuBoard, QuestMenuQuestTicketButton, QuestMenuRankLetterDisplay, GuildRankUpScreen>();
  // GodsShrineMenu is the screen that OpenShrines() in MenuTable turns on after showing the map
  // object.
  components.Add<GodsShrineMenu, GodShrineButton, GodShrineUpgradeBar, GodPlusUpgradeButton, GodAbilityPage>();
  components.Add<GodShrineWorldObject, GodShrinesFavorButton>();
  // The camera controller belongs with the town because both districts and the shrines are views
  // of the same map object, between which it moves.
  components.Add<CameraController, TownAmbience, TownSky, WorldMapWater, WorldTreeObject>();
  // HomeMenu and ShoppingDistrictMenu are separate screens, yet opening either one updates the
  // buildings of both.
  components.Add<HomeMenu, ShoppingDistrictMenu, MapLocationButton, LocationWindowMenu, LocationTitleUnderline>();
  // The overview panel has no route of its own; MenuTable turns it on or off with each menu it
  // opens.
  components.Add<OverviewPanel, OverviewLocationButton>();
  components.Add<RosterMenu, RosterMenuButton, TavernMenu, TavernMenuButton>();
  components.Add<SkillTrainingMenu, SkillTrainingSkillButton, SkillTrainingUpgradeButton>();
}

}  // namespace qm
