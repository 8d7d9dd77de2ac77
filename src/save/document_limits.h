#pragma once

#include <cstddef>
#include <string_view>

#include "engine/storage/save_store.h"
#include "save/xml_record.h"

/// What a save document may hold: no text longer and no list larger than the game itself can make. A document beyond
/// them was made to exhaust the game, and is refused whole, before it can freeze a screen.
namespace qm::DocumentLimits {

/// The name fields' own limits, in characters. A name that the game draws at random is never longer in the game's own
/// texts, but may be in others, and is held to its own length there.
inline constexpr std::size_t kLongestCharacterName = 12;
inline constexpr std::size_t kLongestGuildName = 16;
inline constexpr std::size_t kLongestNotes = 1000;
/// Every other text, in bytes: ids, numbers, dates, and the keys of the player's own pictures, which are paths.
inline constexpr std::size_t kLongestOtherText = 4096;
/// Lists that are not bounded more closely hold ids of one kind, each once, and the content has far fewer of any kind.
/// This is what a game from outside, an import, may bring.
inline constexpr std::size_t kMostOfAnyOtherList = 4096;
/// What the game itself adds to such a list in play: ids of its content, each once, and no kind of record in the
/// content is as many (a test holds the content to that). A slot's file may hold both, so that a game that the import
/// took, however full its lists, never grows in play past what loads.
inline constexpr std::size_t kMostThatPlayAdds = 4096;
/// Up to three parties set out together.
inline constexpr std::size_t kMostParties = 3;

/// The longest document that a slot's file holds and the store still reads back: the file's heading, key and
/// checksum take far less than the rest.
inline constexpr std::size_t kLargestDocument = SaveStore::kLargestFile - 4096;
/// The largest that an imported game may be as the game saves it, with its indentation and every attribute written:
/// the rest, a fifth, is room to grow in play: for a storehouse as full as parties fill it, and many times the rest of
/// the largest game that the game makes on its own.
inline constexpr std::size_t kLargestImportedGame = std::size_t{64} << 20;

/// The most items that the storehouse keeps of what parties bring home, from homecomings and a run's bag alike: past
/// it, what they bring is sold as the loot filter sells what it catches, so that no time away grows a game past what a
/// save holds. A piece found in play takes about 300 bytes of a save; the largest that the content can make, with every
/// bonus that its kind can carry, about 1,960. So many of the largest take 11.8 MB of the 16 MB that an imported game
/// at its largest leaves to grow in play, and what is left holds the rest of the largest game, its members, records and
/// lists, about half a megabyte, eight times over; a test holds the content to that.
inline constexpr int kMostStoredItems = 6000;

/// The smallest record of the item list that the game writes: a plain item without even a name.
inline constexpr std::string_view kSmallestItemRecord =
    R"(<item itemname="" islocked="False" itemtype="itemobject" />)";
/// A load takes as many items as a save holds of even the smallest records, not just what the storehouse keeps: a game
/// that homecomings filled past that before they kept to it still opens, and gains no more from them.
inline constexpr std::size_t kMostLoadedItems = kLargestDocument / kSmallestItemRecord.size();
static_assert(kMostLoadedItems > kMostStoredItems);

/// Where a document comes from: an import is held to less than a slot's own file, which may also hold what the game
/// has since added.
enum class Source { Import, Slot };

std::size_t LongestCharacterName();
std::size_t LongestGuildName();

/// Throws `RefusedGame`, naming the text or the list, when the document holds more than the game can make.
void Check(XmlElement root, Source source = Source::Slot);

}  // namespace qm::DocumentLimits
