/// Whatever a record or the code names must exist: ids, texts, pictures, sounds and songs.

#include <set>
#include <span>

#include "app/game_content.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/monster_ids.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/race_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/status/status_effect_info.h"
#include "content/content_test.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_upgrade_info.h"
#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "engine/audio/clip_files.h"
#include "engine/render/art.h"
#include "engine/scene/scene_library.h"
#include "frame/audio/sound.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/song_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/ids/text_color_ids.h"
#include "frame/menu_info.h"
#include "guild/achievements/achievement_info.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/guild_upgrade_info.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/god_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/ids/location_ids.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/town/location_info.h"
#include "guild/world_settings.h"
#include "items/equip_item_info.h"
#include "items/equip_rarity.h"
#include "items/ids/item_ids.h"
#include "items/ids/rarity_ids.h"
#include "items/ids/unique_effect_ids.h"
#include "screens/story/tutorial_info.h"

namespace qm {
namespace {

// Checks names in two directions: ExpectDefined starts from the ids listed in the code and looks
// for their records, while ExpectMentionsExist starts from the names that records mention and asks
// a given test whether the thing exists. Both report every miss without stopping, so one run shows
// them all.
class ContentReferences : public ContentTest {
 protected:
  /// Each id must name a record of one of these kinds.
  template <typename Record, typename... OtherRecords>
  static void ExpectDefined(std::span<const std::string_view> ids) {
    for (const std::string_view id : ids) {
      // With a single kind the pack is empty, and an empty fold over || is false, so the first
      // Find decides alone. With several, a record of any one of them will do, though the message
      // names only the first.
      EXPECT_TRUE(Find<Record>(id) || (Find<OtherRecords>(id) || ...))
          << "the code needs [" << Record::kKind << "." << id << "]";
    }
  }

  /// Reports each missing name once, where it is first used.
  template <typename Exists>
  static void ExpectMentionsExist(AssetKind kind, Exists exists) {
    std::set<std::string_view> seen;
    for (const Mention& mention : Definitions::Current().Mentions()) {
      // The order of the two conditions matters. The kind is tested first, so a name of another
      // kind never enters the set; otherwise a sound could hide a sprite of the same name, and the
      // check for an empty set below would prove nothing.
      if (mention.kind != kind || !seen.insert(mention.name).second) continue;
      EXPECT_TRUE(exists(mention.name)) << mention.where << ": there is no '" << mention.name << "'";
    }
    EXPECT_FALSE(seen.empty()) << "no record names anything of this kind, so nothing was checked";
  }
};

TEST_F(ContentReferences, EveryIdThatTheRulesTestIsDefined) {
  ExpectDefined<StatInfo>(StatId::kAll);
  ExpectDefined<SkillInfo>(SkillId::kAll);
  ExpectDefined<PerkInfo>(PerkId::kAll);
  ExpectDefined<RaceInfo>(RaceId::kAll);
  ExpectDefined<MonsterInfo>(MonsterId::kAll);
  // Ability ids may belong to either of two kinds of record, so an id found only among the gods'
  // abilities passes as well.
  ExpectDefined<AbilityInfo, GodAbilityInfo>(AbilityId::kAll);
  ExpectDefined<StatusEffectInfo>(StatusId::kAll);
  ExpectDefined<ItemInfo>(ItemId::kAll);
  ExpectDefined<EquipRarity>(RarityId::kAll);
  ExpectDefined<UniqueLegendaryEffect>(UniqueEffectId::kAll);
  ExpectDefined<DungeonInfo>(DungeonId::kAll);
  ExpectDefined<DungeonUpgradeInfo>(DungeonUpgradeId::kAll);
  ExpectDefined<GuildUpgradeInfo>(GuildUpgradeId::kAll);
  ExpectDefined<LocationInfo>(LocationId::kAll);
  ExpectDefined<GodInfo>(GodId::kAll);
  ExpectDefined<AchievementInfo>(AchievementId::kAll);
  ExpectDefined<TutorialInfo>(TutorialId::kAll);
  ExpectDefined<MenuInfo>(MenuId::kAll);
}

TEST_F(ContentReferences, EveryTextKeyHasAnEnglishText) {
  ExpectMentionsExist(AssetKind::Text, [&](std::string_view key) { return texts.HasKey(key); });
}

TEST_F(ContentReferences, EverySpriteHasAPicture) {
  ExpectMentionsExist(AssetKind::Sprite, [](std::string_view name) { return Art::Get().sprites.Exists(Sprite(name)); });
}

// Follows a sound from name to file: the ids in the code and the names in the records must each
// lead to a Sound record, and each Sound record must have an effect clip under its own id. A clip
// that no record claims is not reported.
TEST_F(ContentReferences, EverySoundIsDefinedAndRecorded) {
  ExpectDefined<Sound>(SoundId::kAll);
  ExpectMentionsExist(AssetKind::Sound, [](std::string_view id) { return Find<Sound>(id) != nullptr; });
  for (const Sound* sound : All<Sound>()) EXPECT_TRUE(HasClip(ClipKind::Effect, sound->soundID)) << Where(sound);
}

// Unlike sounds, songs are not looked up as records here: an id from the code or from a record
// must be the name of a clip directly.
TEST_F(ContentReferences, EverySongIsRecorded) {
  const auto isRecorded = [](std::string_view id) { return HasClip(ClipKind::Song, id); };
  for (const std::string_view id : SongId::kAll) EXPECT_TRUE(isRecorded(id)) << "the code needs the song " << id;
  ExpectMentionsExist(AssetKind::Song, isRecorded);
}

// Only names mentioned by records are checked, as no list of ids from the code is consulted here.
// The same holds for the templates below.
TEST_F(ContentReferences, EveryAmbienceIsRecorded) {
  ExpectMentionsExist(AssetKind::Ambience, [](std::string_view id) { return HasClip(ClipKind::Ambience, id); });
}

TEST_F(ContentReferences, EveryEffectHasATemplate) {
  ExpectMentionsExist(AssetKind::Template, [](std::string_view id) { return GameContent().scenes->HasTemplate(id); });
}

// A tint that the theme lacks would show its tag as text.
TEST_F(ContentReferences, EveryTintThatTheCodeWritesIsAThemeColour) {
  // The theme keeps these colours under a prefix, so an id "gold" would be looked up as
  // "text-gold". The id alone would not be found under that name.
  for (const std::string_view id : TextColorId::kAll) {
    EXPECT_TRUE(GameContent().scenes->FindColor(Concat("text-", id))) << "the theme needs the colour text-" << id;
  }
}

TEST_F(ContentReferences, EveryTableOfSettingsIsReadBySomething) {
  // The managers have read theirs. These two are read by the game's start and by a screen.
  WorldSettingChoices choices;
  // The values read into choices are thrown away; the call matters only because it counts as a
  // reading of that table. It must come before UnreadSettings is asked, or the table would be
  // listed as unread.
  GameContent().definitions->ReadSettings(WorldSettingChoices::kSettings, choices);
  // Each table left over adds a failure of its own without ending the test, so all of them are
  // named in one run. A new table of settings needs a reader that has run by this point.
  for (const std::string& place : Definitions::Current().UnreadSettings()) ADD_FAILURE() << "nothing reads " << place;
}

}  // namespace
}  // namespace qm
