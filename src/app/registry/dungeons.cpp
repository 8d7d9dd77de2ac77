/*
 * Names the dungeon types, from the data that describes a dungeon to the floor, the run and the
 * menus around it. The kinds must be in place before GameDefinitions() reads the data folder, and
 * the components are what the scene library is given to work with. The calls roughly follow the
 * folders of the includes, which shows where a new type belongs.
 */
#include "app/registry/registry.h"
#include "dungeons/belt/dungeoning_utility_belt_item.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/definitions/dungeon_upgrade_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_map.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/floor/dungeon_stage.h"
#include "dungeons/floor/props/dungeon_dressing.h"
#include "dungeons/floor/props/dungeon_water.h"
#include "dungeons/floor/props/dungeon_weather.h"
#include "dungeons/floor/props/sound_maker.h"
#include "dungeons/mastery/mastery_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/run/widgets/dungeon_log_view.h"
#include "dungeons/run/widgets/dungeon_mastery_bar.h"
#include "dungeons/run/widgets/dungeon_quest_log.h"
#include "dungeons/run/widgets/dungeon_speed_buttons.h"
#include "dungeons/run/widgets/item_loot_panel.h"
#include "dungeons/run/widgets/screen_effect_flash.h"
#include "dungeons/run/widgets/treasure_floor_title.h"
#include "dungeons/ui/dungeon_badge.h"
#include "dungeons/ui/dungeon_lists.h"
#include "dungeons/ui/expeditions/expedition_menu.h"
#include "dungeons/ui/expeditions/expedition_party_panel.h"
#include "dungeons/ui/preparation/dungeon_god_ability_panel.h"
#include "dungeons/ui/preparation/dungeon_upgrades_panel.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "dungeons/ui/preparation/dungeon_view_widgets.h"
#include "dungeons/ui/results/dungeon_results_menu.h"
#include "dungeons/ui/results/results_menu_character_card.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "dungeons/ui/world_map/mist_gate.h"
#include "dungeons/ui/world_map/world_map_manager.h"

namespace qm {

void Registry::AddDungeons() {
  // These are read from data and are no part of a scene; the widgets that show dungeons are added
  // as components further down.
  kinds.Add<DungeonEvent>();
  kinds.Add<DungeonInfo>();
  kinds.Add<DungeonStyle>();
  kinds.Add<DungeonUpgradeInfo>();
  kinds.Add<ItemDropListInfo>();
  // Managers for expeditions, mastery and the run, kept apart from the screens that bear similar
  // names.
  components.Add<ExpeditionManager, MasteryManager, DungeonManager>();

  components.Add<DungeonStage, DungeonMap, DungeonPieceLocation, DungeonPiece, DungeonPieceVariation,
                 DungeonEventObject, DungeonRoamer>();
  // Many of these small props share a header, so a name without an include of its own, such as
  // CrystalCaveCrystal, is found in one of the others. A new prop in a shared header still needs
  // its own place in this list.
  components.Add<DungeonObject, RandomDungeonTilesetObject, RandomWallDetail, RandomWallDetailWithExtras,
                 DungeonFloorObject, CrystalCaveCrystal, DungeonFacilityDoor, DungeonStepSoundSetter, SoundMaker,
                 DungeonWaterfall, DungeonWaterMonsterPeak>();
  components.Add<DungeonLightningController, DungeonLightningFlash, DungeonSpaceBackground, DungeonSky,
                 SpaceStarGenerator, RainSplash, ParticleRain>();
  // DungeoningMenu is the screen MenuTable opens for kDungeoning; the others are the widgets of a
  // run.
  components.Add<DungeoningMenu, DungeoningImportantMessagePanel, DungeoningUtilityBeltItem, DungeonLogView,
                 DungeonMasteryBar, DungeonQuestLog, QuestLogObjectivePanel, DungeonSpeedButtons, ItemLootPanel,
                 ItemLootGainedIcon, ScreenEffectFlash, TreasureFloorTitle>();

  components.Add<DungeonBadge, DungeonSelectButton, DungeonViewItemButton, DungeonItemList, DungeonMonsterList>();
  // The map and expedition screens are separate routes in MenuTable, though they are added
  // together here.
  components.Add<DungeonSelectMenu, WorldMapManager, MistGate, MistCrystal, ExpeditionMenu, ExpeditionPartyPanel>();
  components.Add<DungeonViewMenu, DungeonGodAbilityPanel, DungeonUpgradesPanel, DungeonLevelUpgradeButton,
                 DungeonSuccessChanceDisplay, DungeonBeltPreview, EndlessDungeonFloorPanel>();
  // The results screen is added with its character card and skill line, so the three stay together
  // when one is replaced.
  components.Add<DungeonResultsMenu, ResultsMenuCharacterCard, ResultsMenuSkillIncrease>();
}

}  // namespace qm
