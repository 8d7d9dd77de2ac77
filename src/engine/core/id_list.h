#pragma once

#include <string_view>

/// Turns a list of `ID(kName, "id")` rows into one constant each and the array `kAll`, which the content check walks
/// to prove that every id the code tests exists.
#define QM_ID_LIST(rows) rows(QM_ID_CONSTANT) inline constexpr std::string_view kAll[] = {rows(QM_ID_ENTRY)}
#define QM_ID_CONSTANT(name, id) inline constexpr std::string_view name = id;
#define QM_ID_ENTRY(name, id) name,
