/*
 * Removes a member from everything in the save that refers to it, in an order that keeps the data
 * needed by later steps alive.
 */
#include "guild/dismissal.h"

#include "characters/character.h"
#include "dungeons/expeditions/expedition.h"
#include "frame/notifications/notification_manager.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"

namespace qm {

void DismissMember(const Character& member) {
  SaveFile& save = *SaveFile::Instance;
  // Copied because `member` may be destroyed by the last step.
  const int id = member.characterID;
  for (const EquipPtr& worn : member.equippedEquipment) {
    if (worn) save.inventory.AddItem(worn);
  }
  for (PartyLoadout& party : save.partyLoadouts) party.RemoveIDFromParty(id);
  for (const auto& expedition : save.expeditions) {
    expedition->RemoveCharacterFromExpedition(id);
    // Cancelled before the expedition is erased, while its notification id can still be read.
    if (expedition->IsExpeditionEmpty()) NotificationManager::CancelNotification(expedition->notificationID);
  }
  // Erased after the loop, since erasing inside it would invalidate its iterators.
  std::erase_if(save.expeditions, [](const auto& expedition) { return expedition->IsExpeditionEmpty(); });
  std::erase_if(save.characterRoster, [id](const CharacterPtr& other) { return other->characterID == id; });
}

}  // namespace qm
