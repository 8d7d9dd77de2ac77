#pragma once

#include <vector>

#include "engine/data/data_value.h"

namespace qm {

/// Writes out the shorthand of content files for all records of one kind: `like` inherits another record's fields,
/// `template = true` marks a record that exists only to be inherited, and `family = N` stands for N records.
std::vector<DataValue> ExpandRecords(const std::vector<DataValue>& written);

}  // namespace qm
