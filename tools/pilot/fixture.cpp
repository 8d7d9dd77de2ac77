/*
 * Keeps the named set-ups in one table, which the constructor fills and Apply searches for a
 * script.
 */
#include "pilot/fixture.h"

#include <fmt/ranges.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/error.h"

namespace qm {
namespace {

// Built at its first use, so that fixtures defined as globals in other files can register before
// main. A multimap keeps a name given twice, which Apply then refuses.
std::multimap<std::string, Fixture::SetUp, std::less<>>& KnownFixtures() {
  static std::multimap<std::string, Fixture::SetUp, std::less<>> fixtures;
  return fixtures;
}

}  // namespace

Fixture::Fixture(std::string_view name, SetUp setUp) { KnownFixtures().emplace(name, setUp); }

void Fixture::Apply(std::string_view name, Pilot& pilot) {
  const size_t count = KnownFixtures().count(name);
  if (count == 1) return KnownFixtures().find(name)->second(pilot);
  std::vector<std::string_view> names;
  for (const auto& [known, setUp] : KnownFixtures()) names.push_back(known);
  throw Error("{} fixture is called '{}'; there are: {}", count == 0 ? "no" : "more than one", name,
              fmt::join(names, ", "));
}

}  // namespace qm
