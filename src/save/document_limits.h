#pragma once

#include <cstddef>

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
inline constexpr std::size_t kMostOfAnyOtherList = 4096;
/// Up to three parties set out together.
inline constexpr std::size_t kMostParties = 3;

std::size_t LongestCharacterName();
std::size_t LongestGuildName();

/// The most items that the storehouse can hold: its top capacity, and all that homecomings bring home past it.
std::size_t MostItems();

/// Throws, naming the text or the list, when the document holds more than the game can make.
void Check(XmlElement root);

}  // namespace qm::DocumentLimits
