/*
 * Shows the saved guild's identity by copying it from the save file and the quest manager into
 * bound labels and images. Bind has to fill the references first, since UpdateGuildCard uses them
 * unchecked. Nothing here watches for changes, so a caller has to update the card again after the
 * name, emblem, rank or points change.
 */
#include "guild/ui/identity/guild_card.h"

#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/tinted_text.h"
#include "guild/quests/quest_manager.h"
#include "guild/ui/identity/guild_emblem_display.h"
#include "save/save_file.h"

namespace qm {

void GuildCard::Bind(Binder& bind) {
  bind.Field("guildEmblemDisplay", guildEmblemDisplay_);
  bind.Field("guildNameText", guildNameText_);
  bind.Field("guildRankText", guildRankText_);
  bind.Field("guildExpBarMax", guildExpBarMax_);
  bind.Field("guildExpBar", guildExpBar_);
  bind.Field("guildExpCurrentText", guildExpCurrentText_);
}

void GuildCard::UpdateGuildCard() {
  const SaveFile& game = *SaveFile::Instance;
  const QuestManager& quests = *QuestManager::Instance;
  guildEmblemDisplay_->UpdateGuildEmblemFromSaveFile();
  guildNameText_->SetText(EscapeRichText(game.guildName));

  const QuestRankDisplay& rank = quests.GetPlayerQuestRankDisplay();
  guildRankText_->SetText(Concat(Localize("QuestMenuGuildRank"), "\n",
                                 Tinted("#" + rank.rankColor.ToHex(), Concat("<size=30> ", rank.rankDisplayString))));

  // At the highest rank there is no next step, so the bar is hidden and its fill and text are left
  // alone. Below it, 150 points of a needed 200 fill the bar to 0.75 and the text says 50, the
  // points still missing.
  guildExpBarMax_->SetActive(!quests.IsGuildAtMaxQuestRank());
  if (quests.IsGuildAtMaxQuestRank()) return;
  const int needed = quests.GetGuildQuestExpNeeded();
  guildExpBar_->SetFill(static_cast<float>(game.guildQuestExp) / static_cast<float>(needed));
  guildExpCurrentText_->SetText(
      Localize("GuildCardPointsNeeded", {{"x1", FormatNumber(needed - game.guildQuestExp, "0")}}));
}

}  // namespace qm
