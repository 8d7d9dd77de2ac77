#pragma once

#include <string_view>

namespace qm {

struct PlayerOptions;

/// The ids that option buttons carry. A plain id flips a switch; one that ends in a number picks a value.
namespace OptionChoices {

bool Exists(std::string_view optionID);
/// Whether the switch is on, or the value picked. False for an unknown id.
bool IsSelected(const PlayerOptions& options, std::string_view optionID);
/// Changes the field alone. An unknown id changes nothing.
void Choose(PlayerOptions& options, std::string_view optionID);

}  // namespace OptionChoices
}  // namespace qm
