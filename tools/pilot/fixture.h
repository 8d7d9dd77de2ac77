#pragma once

#include <string_view>

namespace qm {

class Pilot;

/// A set-up in C++ that a script asks for with `fixture NAME`, for a state that would take too long to reach by
/// pressing. Define one in any file of fixtures/:
///
///     const Fixture kRichGuild("rich-guild", [](Pilot& pilot) { ... });
class Fixture {
 public:
  using SetUp = void (*)(Pilot&);

  Fixture(std::string_view name, SetUp setUp);

  /// Throws, listing the known names, when there is no such fixture.
  static void Apply(std::string_view name, Pilot& pilot);
};

}  // namespace qm
