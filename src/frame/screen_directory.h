/*
 * Gathers references to the screens in one plain struct, so that a screen can reach another
 * without a field of its own for it. The struct is an aggregate: its maker gives `holder` alone,
 * as in `ScreenDirectory{component}`, and the default initializers pass that pointer on to each
 * reference. The screens are only declared here, which keeps their headers out of whatever
 * includes this one.
 */
#pragma once

#include "engine/scene/scene_ref.h"

namespace qm {

// A declaration is enough to name the type in a `SceneRef`. Code that calls a screen's methods
// must include that screen's own header as well. A new screen needs a declaration here and a field
// below.
class AbilityMenu;
class AchievementMenu;
class BarteringMenu;
class BeastiaryMenu;
class CameraController;
class ChangeCharacterMenu;
class ChangeUtilityPackMenu;
class CharacterCreationMenu;
class CharacterStatsMenu;
class CreditsMenu;
class CurrencyPanel;
class DescriptionMenu;
class DismantlingMenu;
class DungeonResultsMenu;
class DungeonSelectMenu;
class DungeonViewMenu;
class DungeoningMenu;
class EquipmentMenu;
class ExpeditionMenu;
class ExpeditionPointsChangePanel;
class ExtraInfoMenu;
class GodsShrineMenu;
class GuildChessboardMenu;
class GuildCreationMenu;
class HomeMenu;
class InventoryViewMenu;
class ItemUtilityEquipMenu;
class NameInputMenu;
class OptionsMenu;
class OverviewPanel;
class PerksMenu;
class QuestMenu;
class QuitMenu;
class RosterMenu;
class SelectionCursor;
class ShoppingDistrictMenu;
class SkillTrainingMenu;
class TavernMenu;
class TextCutsceneMenu;
class TitleMenu;
class TransitionBackground;
class TutorialMenu;
class UpgradingEquipmentMenu;
class WorldSettingsMenu;

/// Where screens find each other: one reference to each screen and shared panel of the main scene.
struct ScreenDirectory {
  // Must stay the first field. Members are initialised in the order of their declaration, so a
  // reference placed above it would read the pointer before it is set, and the single value in the
  // braces would go to the wrong field. It has no default, and as a raw pointer it does not keep
  // the component alive.
  const Component* holder;

  // A reference is given its type and `holder` and nothing else. The name of a field therefore
  // plays no part in what it refers to: renaming one is harmless to the lookup, while changing its
  // type is not.
  SceneRef<DescriptionMenu> descriptionMenu{holder};
  SceneRef<TextCutsceneMenu> textCutsceneMenu{holder};
  SceneRef<TitleMenu> titleMenu{holder};
  SceneRef<WorldSettingsMenu> worldSettingsMenu{holder};
  SceneRef<CharacterCreationMenu> characterCreationMenu{holder};
  SceneRef<GuildCreationMenu> guildCreationMenu{holder};
  SceneRef<NameInputMenu> nameInputMenu{holder};
  SceneRef<HomeMenu> homeMenu{holder};
  SceneRef<ShoppingDistrictMenu> shoppingDistrictMenu{holder};
  SceneRef<GodsShrineMenu> godsShrineMenu{holder};
  SceneRef<InventoryViewMenu> inventoryViewMenu{holder};
  SceneRef<RosterMenu> rosterMenu{holder};
  SceneRef<CharacterStatsMenu> characterStatsMenu{holder};
  SceneRef<AbilityMenu> abilityMenu{holder};
  SceneRef<PerksMenu> perksMenu{holder};
  SceneRef<ExpeditionMenu> expeditionMenu{holder};
  SceneRef<GuildChessboardMenu> guildChessboardMenu{holder};
  SceneRef<EquipmentMenu> equipmentMenu{holder};
  SceneRef<ItemUtilityEquipMenu> itemUtilityEquipMenu{holder};
  SceneRef<UpgradingEquipmentMenu> upgradingEquipmentMenu{holder};
  SceneRef<DismantlingMenu> dismantlingMenu{holder};
  SceneRef<CurrencyPanel> currencyPanel{holder};
  SceneRef<OverviewPanel> overviewPanel{holder};
  SceneRef<TavernMenu> tavernMenu{holder};
  SceneRef<SkillTrainingMenu> skillTrainingMenu{holder};
  SceneRef<QuestMenu> questMenu{holder};
  SceneRef<AchievementMenu> achievementMenu{holder};
  SceneRef<BeastiaryMenu> beastiaryMenu{holder};
  SceneRef<BarteringMenu> barteringMenu{holder};
  SceneRef<DungeonSelectMenu> dungeonSelectMenu{holder};
  SceneRef<DungeonViewMenu> dungeonViewMenu{holder};
  SceneRef<DungeonResultsMenu> dungeonResultsMenu{holder};
  SceneRef<DungeoningMenu> dungeoningMenu{holder};
  SceneRef<ChangeCharacterMenu> changeCharacterMenu{holder};
  SceneRef<ChangeUtilityPackMenu> changeUtilityPackMenu{holder};
  SceneRef<TutorialMenu> tutorialMenu{holder};
  SceneRef<ExtraInfoMenu> extraInfoMenu{holder};
  SceneRef<ExpeditionPointsChangePanel> epChangePanel{holder};
  SceneRef<OptionsMenu> optionsMenu{holder};
  SceneRef<CreditsMenu> creditsMenu{holder};
  SceneRef<QuitMenu> quitMenu{holder};
  SceneRef<SelectionCursor> selectionCursor{holder};
  SceneRef<TransitionBackground> transitionBackground{holder};
  SceneRef<CameraController> cameraController{holder};
};

}  // namespace qm
