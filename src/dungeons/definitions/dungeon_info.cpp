/*
 * Loads a dungeon definition from a data record and gives out its name in the player's language.
 * The stored display name is localized on each call, so no translated text is kept here.
 */
#include "dungeons/definitions/dungeon_info.h"

#include "characters/definitions/monster_info.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"

namespace qm {
namespace {

void ReadRange(RecordReader& in, std::string_view key, Vec2& range) {
  std::vector<float> ends;
  // When the field yields nothing, the range keeps the value it had.
  if (!in.Field(key, ends)) return;
  // Reading both ends below relies on Fail not returning, since the list may be shorter than two.
  if (ends.size() != 2) in.Fail(Concat("'", key, "' must be two numbers"));
  range = {ends[0], ends[1]};
}

}  // namespace

void DungeonInfo::Read(RecordReader& in) {
  dungeonID = in.Id();
  // The ID must be read first because the name passed here is built from it: "crypt" gives
  // "DungeonNameCrypt".
  in.Text("displayName", displayName, "DungeonName" + Capitalized(dungeonID));
  in.Field("dungeonIcon", dungeonIcon);
  in.Field("dungeonMenuBackground", dungeonMenuBackground);
  in.Field("dungeonMenuBackgroundColor", dungeonMenuBackgroundColor);
  in.Field("dungeonTier", dungeonTier);
  in.Field("floors", floors);
  in.Field("expeditionOnlyDungeon", expeditionOnlyDungeon);
  in.Field("bossDungeon", bossDungeon);
  in.Field("bossOnlyDungeon", bossOnlyDungeon);
  in.Field("endlessDungeon", endlessDungeon);
  in.Field("playFinalBossTheme", playFinalBossTheme);
  in.Field("requiredDungeon", requiredDungeon);
  in.Field("itemDropList", itemDropList);
  in.Field("events", events);
  in.Field("treasureFloorEvents", treasureFloorEvents);
  // List order carries meaning: it sets the floor from which a monster can appear and its level in
  // the suggested points.
  in.Field("monsters", monsters);
  in.Field("bossMonsters", bossMonsters);
  in.Field("overrideMonsterLevels", overrideMonsterLevels);
  ReadRange(in, "overrideMonsterLevelRange", overrideMonsterLevelRange);
  ReadRange(in, "currencyDropRange", currencyDropRange);
  in.Field("expBonus", expBonus);
  in.Field("dungeonStyle", dungeonStyle);
}

std::string DungeonInfo::GetName() const { return Localize(displayName); }

std::string DungeonInfo::GetNameInSentence() const { return LocalizeInSentence(displayName); }

}  // namespace qm
