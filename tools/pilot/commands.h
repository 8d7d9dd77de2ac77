#pragma once

#include <string>

#include "pilot/script.h"

namespace qm {

class Pilot;

/// Carries out a script. Throws at the first line that fails, with its file, its number and the reason.
void RunScript(Pilot& pilot, const Script& script);

/// One line for each command, with what it takes and does.
std::string DescribeCommands();

}  // namespace qm
