/*
 * Stores a party and a utility pack as XML and reads them back. Loading from a missing element
 * changes nothing, while an element of the wrong name throws before anything is read.
 */
#include "items/loadouts.h"

#include <algorithm>
#include <vector>

#include "engine/core/error.h"
#include "items/equip_maker.h"
#include "items/equip_slots_xml.h"
#include "save/xml_helper.h"

namespace qm {
namespace {

void RequireLoadoutName(XmlElement element, std::string_view name) {
  if (!XmlHelper::NameEquals(element, name)) throw Error("Node is not a correct node.");
}

}  // namespace

// Leaves a gap, so the others keep their positions: removing 5 from {1, 5, 8} gives {1, 0, 8}.
void PartyLoadout::RemoveIDFromParty(int idToRemove) { std::ranges::replace(characterIDs, idToRemove, 0); }

void PartyLoadout::LoadFromXml(XmlElement element) {
  if (!element) return;
  RequireLoadoutName(element, "partyloadout");
  std::vector<int> ids;
  XmlHelper::LoadIntList(element, ids, "characterids");
  // Pads a short list with empty places and cuts a long one, so the copy fits the array: {4, 7}
  // becomes {4, 7, 0}.
  ids.resize(kSize);
  std::ranges::copy(ids, characterIDs.begin());
}

XmlElement PartyLoadout::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("partyloadout");
  XmlHelper::AddBuiltInList(element, characterIDs, "characterids");
  return element;
}

void UtilityLoadout::Fill(std::span<const EquipItemInfo* const> definitions) {
  // Places past the last definition keep what they held.
  for (size_t place = 0; place < std::min(definitions.size(), utilityItems.size()); ++place) {
    utilityItems[place] = EquipMaker::Instance->GenerateGenericSpecificEquip(*definitions[place]);
  }
}

void UtilityLoadout::LoadFromXml(XmlElement element) {
  if (!element) return;
  RequireLoadoutName(element, "utilityloadouts");
  LoadEquipSlots(element, utilityItems, "utilityitems", "itemindex", BadSlotIndex::Skip);
}

XmlElement UtilityLoadout::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("utilityloadouts");
  SaveEquipSlots(element, utilityItems, "utilityitems", "itemindex");
  return element;
}

}  // namespace qm
