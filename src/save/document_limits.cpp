#include "save/document_limits.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/race_info.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "guild/guild_manager.h"
#include "guild/town/town_manager.h"
#include "items/loadouts.h"
#include "save/game_state.h"
#include "save/refused_game.h"
#include "save/xml_helper.h"

namespace qm::DocumentLimits {
namespace {

std::size_t LargestRoster() { return static_cast<std::size_t>(TownManager::Instance->GetLargestRosterSize()); }

/// The limits that hang on the content, worked out once for a document.
class Limits {
 public:
  Limits(XmlElement root, Source source)
      : root_(root), mostOfAnyOtherList_(kMostOfAnyOtherList + (source == Source::Slot ? kMostThatPlayAdds : 0)) {}

  void CheckElement(XmlElement element) const {
    for (const pugi::xml_attribute attribute : element.attributes()) CheckText(attribute.name(), attribute.value());
  }

  std::size_t MostChildren(XmlElement list) const {
    const XmlElement owner = list.parent();
    const std::string_view name = list.name();
    if (owner == root_) {
      // Every expedition takes a member along, and no member goes on two.
      if (name == "roster" || name == "expeditions") return largestRoster_;
      if (name == "partyloadouts") return GameState::kPartyLoadoutCount;
      if (name == "utilityloadouts") return GameState::kUtilityLoadoutCount;
      if (name == "currentpartyindices") return kMostParties;
      // The materials' counts are one more child.
      if (name == "inventory") return kMostLoadedItems + 1;
    }
    if (XmlHelper::NameEquals(owner, "partyloadout") && name == "characterids") return PartyLoadout::kSize;
    if (XmlHelper::NameEquals(owner, "utilityloadouts") && name == "utilityitems") return UtilityLoadout::kSize;
    if (XmlHelper::NameEquals(owner, "expedition") && name == "partyCharacterIDs") {
      return kMostParties * PartyLoadout::kSize;
    }
    if (XmlHelper::NameEquals(owner, "character") && name == "equipment") return Character::kEquipSlotCount;
    return mostOfAnyOtherList_;
  }

  void CheckText(std::string_view name, std::string_view text) const {
    const auto [longest, inCharacters] = LongestText(name);
    constexpr std::size_t kLongestCharacter = 4;
    if (text.size() <= longest) return;
    if (inCharacters && text.size() <= longest * kLongestCharacter && Utf8::Length(text) <= longest) return;
    throw RefusedGame(Refusal::BeyondTheGame, "its {} is longer than {} {}", name, longest,
                      inCharacters ? "characters" : "bytes");
  }

 private:
  /// The longest that a text of this name may be, and whether that is counted in characters rather than bytes.
  std::pair<std::size_t, bool> LongestText(std::string_view name) const {
    if (name == "charactername") return {longestCharacterName_, true};
    if (name == "guildname") return {longestGuildName_, true};
    if (name == "notes") return {kLongestNotes, true};
    return {kLongestOtherText, false};
  }

  XmlElement root_;
  std::size_t mostOfAnyOtherList_;
  std::size_t largestRoster_ = LargestRoster();
  std::size_t longestCharacterName_ = LongestCharacterName();
  std::size_t longestGuildName_ = LongestGuildName();
};

/// The game names every member and the guild before it saves them. A name left empty on a screen for a moment may
/// reach the slot's own file, but an import is a finished game.
void CheckNames(XmlElement root) {
  if (std::string_view(root.attribute("guildname").value()).empty()) {
    throw RefusedGame(Refusal::BeyondTheGame, "its guild has no name");
  }
  for (const XmlElement member : XmlHelper::ChildElements(root.child("roster"))) {
    if (std::string_view(member.attribute("charactername").value()).empty()) {
      throw RefusedGame(Refusal::BeyondTheGame, "a member has no name");
    }
  }
}

}  // namespace

std::size_t LongestCharacterName() {
  std::size_t longest = kLongestCharacterName;
  for (const RaceInfo* race : CharacterMaker::Instance->characterRaceDatabase) {
    longest = std::max(longest, race->GetLongestRandomName());
  }
  return longest;
}

std::size_t LongestGuildName() {
  std::size_t longest = kLongestGuildName;
  for (int number = 1; number <= GuildManager::kRandomGuildNameCount; ++number) {
    longest =
        std::max(longest, Utf8::Length(Localize(Concat(GuildManager::kRandomGuildNameKey, std::to_string(number)))));
  }
  return longest;
}

void Check(XmlElement root, Source source) {
  if (source == Source::Import) CheckNames(root);
  const Limits limits(root, source);
  std::vector<XmlElement> pending{root};
  while (!pending.empty()) {
    const XmlElement element = pending.back();
    pending.pop_back();
    limits.CheckElement(element);
    const std::size_t most = limits.MostChildren(element);
    std::size_t children = 0;
    // A text may come in pieces, as text and then a section of raw text, and is read as one.
    std::string text;
    for (const XmlElement child : element.children()) {
      if (child.type() != pugi::node_element) {
        text += child.value();
      } else if (++children > most) {
        throw RefusedGame(Refusal::BeyondTheGame, "its {} holds more than the {} that the game can make",
                          element.name(), most);
      } else {
        pending.push_back(child);
      }
    }
    limits.CheckText(element.name(), text);
  }
}

}  // namespace qm::DocumentLimits
