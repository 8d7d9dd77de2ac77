#pragma once

#include <string>
#include <string_view>

#include "pilot/script.h"

namespace qm {

class Pilot;

/// From the title screen into the game in the first slot.
inline constexpr std::string_view kOpenFirstSlot =
    "until menu TitleMenu\npress title/titlePanel\npress title/slot[0]/open";

/// Carries out a script. Throws at the first line that fails, with its file, its number and the reason.
void RunScript(Pilot& pilot, const Script& script);

/// One line for each command, with what it takes and does.
std::string DescribeCommands();

}  // namespace qm
