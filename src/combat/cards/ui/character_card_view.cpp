/*
 * Draws a combatant's card and plays its animations. Bind comes first and settles, by whether the
 * scene has a characterFaceDisplay, if the card is for an adventurer or a monster; the later
 * methods branch on that same pointer. ShowCharacter fills an occupied card and ShowNobody an
 * empty one, while DrawFigures and DrawExpedition bring the numbers and the expedition panel up to
 * date from the character they are given. Tooltips take their character from the CharacterCard on
 * the same object.
 */
#include "combat/cards/ui/character_card_view.h"

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "characters/ui/portraits/character_face_display.h"
#include "combat/cards/character_card.h"
#include "combat/cards/ui/card_icon_rows.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/widgets/flashes.h"
#include "frame/widgets/number_labels.h"
#include "save/save_file.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

// Must match the animator's "opponent enter" states, which are numbered from 1.
constexpr int kEntranceCount = 3;

bool AreCardsAnimated() { return SaveFile::Instance->characterDungeonAnimationsOption; }

// Throws on an unknown race, so callers can use the result without a test.
const MonsterInfo& KindOf(const Character& monster) {
  const MonsterInfo* kind = CharacterMaker::Instance->GetMonsterRace(monster.characterRaceID);
  if (!kind) throw Error("'{}' is no monster", monster.characterRaceID);
  return *kind;
}

}  // namespace

// The scene's field names are built from the gauge's name: "Life" binds maxLifeBar,
// currentLifeBar, currentLifeBarFlasher and currentLifeText.
void CharacterCardView::Gauge::Bind(Binder& bind, std::string_view name) {
  bind.Field(fmt::format("max{}Bar", name), frame);
  bind.Field(fmt::format("current{}Bar", name), bar);
  bind.Field(fmt::format("current{}BarFlasher", name), flasher);
  bind.Field(fmt::format("current{}Text", name), text);
}

void CharacterCardView::Gauge::Draw(int amount, int maximum, Color textColor) const {
  frame->SetActive(maximum > 0);
  // A character without this figure, such as one with no barrier, gets no gauge at all, and the
  // division below never meets a zero.
  if (maximum <= 0) return;
  // The cast keeps the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
  const float fill = static_cast<float>(amount) / maximum;
  bar->SetFill(fill);
  flasher->FillTo(fill);
  text->SetValue(amount);
  text->SetColor(textColor);
}

void CharacterCardView::Bind(Binder& bind) {
  bind.Own(card_);
  bind.Own(animator_);
  bind.Field("occupied", occupied_);
  bind.Optional("vacant", vacant_);
  bind.Field("characterNameText", characterNameText_);
  bind.Field("characterLevelText", characterLevelText_);
  life_.Bind(bind, "Life");
  barrier_.Bind(bind, "Barrier");
  bind.Optional("currentExpBar", currentExpBar_);
  bind.Field("statusEffectSymbol", statusEffectSymbol_);

  // The fields of the other kind of card stay unbound, so code that touches them must first ask
  // whether characterFaceDisplay is set.
  if (bind.Optional("characterFaceDisplay", characterFaceDisplay)) {
    bind.Field("onExpeditionPanel", onExpeditionPanel_);
    bind.Field("onExpeditionText", onExpeditionText_);
    bind.Field("onExpeditionWelcomeBackButton", onExpeditionWelcomeBackButton_);
  } else {
    bind.Field("monsterIcon", monsterIcon_);
    bind.Field("eliteEnemyEffect", eliteEnemyEffect_);
    bind.Field("characterCardPerks", characterCardPerks_);
  }

  bind.Field("lifeTextColor", lifeTextColor_);
  bind.Field("barrierTextColor", barrierTextColor_);
  bind.Field("deadBarColor", deadBarColor_);
  bind.Field("skillExpBarColor", skillExpBarColor_);
  bind.Field("topLevelBarColor", topLevelBarColor_);
  bind.Handler("OnButtonOver", [this] { ShowTooltip(); });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void CharacterCardView::ShowNobody() {
  animator_->Play("deactivated");
  occupied_->Hide();
  if (vacant_) vacant_->Show();
}

void CharacterCardView::ShowCharacter(const CharacterPtr& character) {
  occupied_->Show();
  if (vacant_) vacant_->Hide();
  // The label reads rich text, so a name containing tags has to be escaped to appear as it was
  // written.
  characterNameText_->SetText(EscapeRichText(character->characterName));
  statusEffectSymbol_->InitializeStatusEffectSymbols(character);
  DrawFigures(*character);
  // Monsters leave here, because the face and expedition widgets below are bound on adventurers'
  // cards alone.
  if (!characterFaceDisplay) return ShowMonster(character);

  animator_->Play("idle");
  characterFaceDisplay->GetCharactersFace(*character);
  // Hidden before DrawExpedition, which takes a visible button to mean that the return was already
  // announced. Otherwise a newly shown character could come home without the sound.
  onExpeditionWelcomeBackButton_->Hide();
  DrawExpedition(*character);
}

void CharacterCardView::ShowMonster(const CharacterPtr& monster) {
  // Range leaves out its upper bound, hence the added one: the entrances are 1, 2 and 3. With card
  // animations switched off the card goes straight to idle.
  animator_->Play(AreCardsAnimated() ? fmt::format("opponent enter {}", Random::Range(1, kEntranceCount + 1)) : "idle");
  const DungeonInfo* dungeon = DungeonManager::Instance->GetCurrentDungeon();
  // There may be no current dungeon, and the monster then gets its ordinary picture.
  const Sprite& picture = KindOf(*monster).GetMonsterSprite(dungeon && dungeon->endlessDungeon);
  for (const Ref<Image>& image : monsterIcon_) image->SetSprite(picture);
  characterCardPerks_->StartUp(monster);
  eliteEnemyEffect_->SetActive(monster->isElite);
}

void CharacterCardView::ShowRevived(const Character& character) {
  animator_->Play("idle");
  if (characterFaceDisplay) characterFaceDisplay->GetCharactersFace(character);
}

// The dead keep their numbers, but both gauges' texts turn to deadBarColor_.
void CharacterCardView::DrawFigures(const Character& character) {
  characterLevelText_->SetValue(character.GetOverallLevel());
  life_.Draw(character.lifeCurrent, character.GetTotalStatInt(StatId::kMaximumLife),
             character.isDead ? deadBarColor_ : lifeTextColor_);
  barrier_.Draw(character.barrierCurrent, character.GetTotalStatInt(StatId::kMaximumBarrier),
                character.isDead ? deadBarColor_ : barrierTextColor_);
  if (currentExpBar_) DrawExperience(character);
}

void CharacterCardView::DrawExperience(const Character& character) const {
  const bool atTop = character.GetOverallLevel() >= GameplayManager::Instance->maximumOverallLevel;
  // At least 1, so that a need of zero does not divide by zero, and a float, so that 50 of 200
  // fills a quarter of the bar.
  const float needed = std::max(character.GetSkillExpNeeded(SkillId::kLevel), 1);
  // At the highest level there is nothing left to fill, so the bar is shown full and in its own
  // colour.
  currentExpBar_->SetFill(atTop ? 1 : character.GetSkillExp(SkillId::kLevel) / needed);
  currentExpBar_->SetColor(atTop ? topLevelBarColor_ : skillExpBarColor_);
}

void CharacterCardView::DrawExpedition(const Character& character) {
  const ExpeditionManager& expeditions = *ExpeditionManager::Instance;
  const bool away = expeditions.IsCharacterOnAnExpedition(character);
  onExpeditionPanel_->SetActive(away);
  if (!away) return;

  const bool atTheDoor = expeditions.TimeLeftInExpedition(character) <= 0;
  // The sound marks the moment of return: it plays while the button is still inactive, and later
  // calls find it active and stay silent. A card that is not shown makes no sound.
  if (atTheDoor && !onExpeditionWelcomeBackButton_->IsActive() && IsShown()) {
    AudioManager::Instance->PlaySound(SoundId::kWonBattle);
  }
  // Has to follow the test above, which reads the button's old state. The button and the remaining
  // time take turns, so one of them is visible while the character is away.
  onExpeditionWelcomeBackButton_->SetActive(atTheDoor);
  onExpeditionText_->SetActive(!atTheDoor);
  onExpeditionText_->SetText(
      Localize("CardOnExpedition", {{"x1", expeditions.FullTimeLeftInExpedition(&character, 0)}}));
}

void CharacterCardView::Play(CardAnimation animation) {
  switch (animation) {
    case CardAnimation::Dead:
      if (characterFaceDisplay) return characterFaceDisplay->SetAsDead();
      // Whatever the options say, because the battle ends on this animation's last event.
      return animator_->Play("opponent dead");
    case CardAnimation::Hurt:
      // The option silences the card's movement only; both bars flash either way.
      if (AreCardsAnimated()) animator_->SetTrigger("hurt");
      life_.flasher->FlashBar();
      return barrier_.flasher->FlashBar();
    case CardAnimation::Attack:
      if (AreCardsAnimated()) animator_->SetTrigger(card_->opponentCard ? "opponent attack" : "player attack");
  }
}

void CharacterCardView::ShowTooltip() const {
  const CharacterPtr& character = card_->characterOnCard;
  // An empty card can still be pointed at, and shows no tooltip.
  if (!character) return;
  // Adventurers must leave before KindOf, which throws for a race that is not a monster's.
  if (character->IsAdventurer()) return TooltipMenu::Instance->DisplayAdventurerTooltip(character);
  TooltipMenu::Instance->DisplayMonsterTooltip(character, KindOf(*character));
}

}  // namespace qm
