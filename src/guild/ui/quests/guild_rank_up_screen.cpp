/*
 * Presents a new guild rank with a sound, an animation and a text on what was gained. StartScreen
 * reads the rank and points as they stand, so the quest must be turned in before it is called. It
 * blocks menu input and OnHidden restores it, which ties the block to the time the screen is
 * visible.
 */
#include "guild/ui/quests/guild_rank_up_screen.h"

#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/ui/identity/guild_emblem_display.h"
#include "save/save_file.h"

namespace qm {

void GuildRankUpScreen::Bind(Binder& bind) {
  bind.Field("guildEmblemDisplay", guildEmblemDisplay_);
  bind.Field("rankText", rankText_);
  bind.Field("upgradeUnlocksText", upgradeUnlocksText_);
  bind.Own(animator_);
  bind.Handler("EndScreen", &GuildRankUpScreen::EndScreen);
}

void GuildRankUpScreen::StartScreen() {
  const SaveFile& game = *SaveFile::Instance;
  const QuestRankDisplay& rank = QuestManager::Instance->GetPlayerQuestRankDisplay();
  MenuManager::Instance->canMakeMenuInput = false;
  AudioManager::Instance->PlaySound(SoundId::kGuildLevelUp);
  Show();
  guildEmblemDisplay_->UpdateGuildEmblemFromSaveFile();
  rankText_->SetText(Concat(Localize("QuestMenuNewGuildRank"), "\n",
                            Tinted("#" + rank.rankColor.ToHex(), Concat("<size=35> ", rank.rankDisplayString))));
  std::string unlocks = Localize("QuestMenuGainedPoints");
  // The line about a newly available rank is left out once the guild's level has gone past S, as
  // no further rank follows.
  if (game.guildQuestLevel <= static_cast<int>(QuestRank::S)) unlocks += "\n" + Localize("QuestMenuNewRankAvailable");
  // Placeholders are filled after the lines are joined, so one pass serves both.
  upgradeUnlocksText_->SetText(FillPlaceholders(
      unlocks, {{"upgradePoints", std::to_string(game.worldGuildPoints)}, {"newRank", rank.rankDisplayString}}));
  animator_->Play("start");
}

void GuildRankUpScreen::OnHidden() { MenuManager::Instance->canMakeMenuInput = true; }

}  // namespace qm
