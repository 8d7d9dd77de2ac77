/*
 * Sells the three favours, each tied to one god, a text and a price. The shrine menu gives a
 * button its favour through UpdateButton, which stores it, and the later checks look the terms up
 * again from that stored value. A press tests the god's level and the currency, grants the favour,
 * takes the price and has the whole menu redrawn.
 */
#include "guild/gods/ui/shrines/god_shrines_favor_button.h"

#include "engine/core/number_format.h"
#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/text_color.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/shrines/gods_shrine_menu.h"
#include "guild/guild_manager.h"
#include "guild/ids/god_ids.h"
#include "guild/world_settings.h"
#include "save/save_file.h"

namespace qm {
namespace {

struct FavorTerms {
  std::string_view godID;
  std::string_view textKey;
  int price;
};

// The enum value is the index, so the rows must keep the order of GodShrinesFavor:
// GainBeastiaryKills is 1 and gets the second row, at 100'000. The table is static, which keeps
// the returned reference valid.
const FavorTerms& TermsOf(GodShrinesFavor favor) {
  static constexpr FavorTerms kTerms[] = {
      {GodId::kGodLife, "GodShrinesMenuChangeRaceButton", 1'000'000},
      {GodId::kGodDeath, "GodShrinesMenuGainBeastiaryKillButton", 100'000},
      {GodId::kGodWarfare, "GodShrinesMenuMonsterStrengthUpButton", 1'000'000},
  };
  return kTerms[static_cast<int>(favor)];
}

}  // namespace

void GodShrinesFavorButton::Bind(Binder& bind) {
  bind.Field("godLevelRequired", godLevelRequired);
  bind.Field("godIcon", godIcon_);
  bind.Field("godRequirementText", godRequirementText_);
  bind.Field("favorText", favorText_);
  bind.Field("currencyNeededText", currencyNeededText_);
  bind.Handler("ButtonPress", &GodShrinesFavorButton::ButtonPress);
}

void GodShrinesFavorButton::UpdateButton(GodShrinesFavor newFavor) {
  const SaveFile& game = *SaveFile::Instance;
  // The favour is stored here, before anything else, because MeetsGodRequirement and
  // NextMonsterStrength's use below depend on which favour is set.
  const FavorTerms& terms = TermsOf(favor_ = newFavor);
  const GodInfo& god = *GodsManager::Instance->GetGodInfo(terms.godID);
  // The strength favour disappears once no higher setting is left; the others always stay.
  SetActive(favor_ != GodShrinesFavor::IncreaseMonsterStrength || NextMonsterStrength());
  favorText_->SetText(Localize(terms.textKey, {{"x", "x" + FormatNumber(game.worldMonsterStrength)}}));
  godIcon_->SetSprite(god.iconLong);
  godIcon_->SetColor(MeetsGodRequirement() ? god.mainColor : TextColor::Grey());
  godRequirementText_->SetText(fmt::format("{} Lv {}", god.GetDisplayName(), godLevelRequired));
  godRequirementText_->SetColor(TextColor::Covered(MeetsGodRequirement()));
  currencyNeededText_->SetText(std::to_string(terms.price));
  currencyNeededText_->SetColor(TextColor::Price(game.inventory.HasEnoughCurrency(terms.price)));
}

// The ignoreGodRequirements flag waives the level alone; ButtonPress still asks for the price.
bool GodShrinesFavorButton::MeetsGodRequirement() const {
  return GameplayManager::Instance->ignoreGodRequirements ||
         GodsManager::Instance->GetGodLevel(TermsOf(favor_).godID) >= godLevelRequired;
}

std::optional<float> GodShrinesFavorButton::NextMonsterStrength() {
  WorldSettingChoices choices;
  Definitions::Current().ReadSettings(WorldSettingChoices::kSettings, choices);
  const float present = SaveFile::Instance->worldMonsterStrength;
  // The first match in list order wins, so the settings need to ascend to give the next step: with
  // 1, 1.5 and 2, a present 1.5 yields 2. The Approximately test keeps a rounding difference from
  // offering the present strength again.
  for (const float strength : choices.monsterStrengthSettings) {
    if (strength > present && !Approximately(strength, present)) return strength;
  }
  return std::nullopt;
}

void GodShrinesFavorButton::ButtonPress() {
  Inventory& inventory = SaveFile::Instance->inventory;
  const int price = TermsOf(favor_).price;
  // UpdateButton only colours an unmet requirement or price, so the press itself has to test both.
  if (!MeetsGodRequirement() || !inventory.HasEnoughCurrency(price)) return;
  Grant();
  inventory.ChangeCurrencyAmount(-price);
  AudioManager::Instance->PlaySound(SoundId::kBuy);
  MenuManager::Instance->godsShrineMenu->UpdateMenu();
}

void GodShrinesFavorButton::Grant() const {
  switch (favor_) {
    case GodShrinesFavor::IncreaseMonsterStrength:
      // Calling value() on an empty optional throws, so this relies on UpdateButton having hidden
      // the favour at the highest strength.
      SaveFile::Instance->worldMonsterStrength = NextMonsterStrength().value();
      break;
    case GodShrinesFavor::GainBeastiaryKills:
      GuildManager::Instance->ReportAllKnownMonstersDefeat();
      break;
    case GodShrinesFavor::ChangeRace:
      MenuManager::Instance->GoToMenu(MenuId::kCharacterChangeRaceMenu);
      break;
  }
}

}  // namespace qm
