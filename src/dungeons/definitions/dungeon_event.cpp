/*
 * Fills a dungeon event from a data record, keyed by the record's ID. The values are only stored
 * here; the event pool and the item roll use them later.
 */
#include "dungeons/definitions/dungeon_event.h"

#include "combat/status/status_effect_info.h"
#include "engine/data/record_reader.h"
#include "items/item_info.h"

namespace qm {

void DungeonEvent::Read(RecordReader& in) {
  eventID = in.Id();
  in.Field("eventType", eventType);
  in.Field("eventSprite", eventSprite);
  in.Field("eventSpriteTriggered", eventSpriteTriggered);
  in.Sound("soundID", soundID);
  // This is a number of pool entries, not a probability: 3 enters the event three times before
  // guild upgrades are applied.
  in.Field("appearChance", appearChance);
  in.Field("invisibleChance", invisibleChance);
  in.Field("invisibleRevealChance", invisibleRevealChance);
  in.Field("dropChanceBonus", dropChanceBonus);
  in.Field("magicFindBonus", magicFindBonus);
  in.Field("currencyBonus", currencyBonus);
  in.Field("lockChance", lockChance);
  in.Field("baseSecurityChance", baseSecurityChance);
  in.Field("statusEffectGiven", statusEffectGiven);
  in.Field("canHaveMimic", canHaveMimic);
  in.Field("specificType", specificType);
  in.Field("noVanishingAfterFinishing", noVanishingAfterFinishing);
  in.Field("trapAgilityDifficulty", trapAgilityDifficulty);
  in.Field("trapDamage", trapDamage);
  in.Field("trapDamageType", trapDamageType);
  // Order matters a little: the item roll walks this list from the front and stops once it has
  // eleven items.
  in.Field("specificItemDropsList", specificItemDropsList);
}

}  // namespace qm
