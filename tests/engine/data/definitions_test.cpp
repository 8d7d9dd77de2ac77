/*
 * Loads small TOML texts into Definitions and checks the records that come out, or the message of
 * the error. Blade is a kind made up for these tests; its Read asks for the fields one by one,
 * which covers a string, a number, an enum and a link to another record.
 */
#include "engine/data/definitions.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Edge { Blunt, Keen };
QM_ENUM_NAMES(Edge, Blunt, Keen);

// The initial values stand for what a record leaves out: the zweihander gives neither power nor
// edge, and so has 1 and Blunt.
struct Blade {
  static constexpr std::string_view kKind = "blade";

  void Read(RecordReader& in) {
    id = in.Id();
    in.Field("power", power);
    in.Field("edge", edge);
    in.Field("name", name);
    in.Field("becomes", becomes);
  }

  std::string id;
  std::string name;
  int power = 1;
  Edge edge = Edge::Blunt;
  const Blade* becomes = nullptr;
};

std::shared_ptr<const Definitions> LoadBlades(std::string_view toml) {
  DefinitionKinds kinds;
  kinds.Add<Blade>();
  return Definitions::FromText(kinds, toml);
}

// The family of three starts at 10 and multiplies by 1.25: 10, then 12.5 rounded to 13, then 16.
// Its own power replaces the 99 of the template, and the template itself is not listed.
TEST(DefinitionsTest, FamiliesInheritAndKeepTheOrderOfTheFile) {
  const auto definitions = LoadBlades(R"(
    [blade.zweihander]
    becomes = "sword3"
    [blade.sharp]
    template = true
    edge = "Keen"
    power = 99
    [blade."sword{n}"]
    like = "sharp"
    family = 3
    power = { from = 10, times = 1.25 }
    name = { each = ["Tin {n}", "Iron", "Steel"] }
  )");
  std::vector<std::string> blades;
  for (const Blade* blade : definitions->All<Blade>()) {
    blades.push_back(fmt::format("{} {} {} {}", blade->id, blade->power, EnumName(blade->edge), blade->name));
  }
  EXPECT_THAT(blades, ElementsAre("zweihander 1 Blunt ", "sword1 10 Keen Tin 1", "sword2 13 Keen Iron",
                                  "sword3 16 Keen Steel"));
  // The link names a record that stands later in the text, and must lead to the very object that
  // Find returns.
  EXPECT_EQ(definitions->Find<Blade>("zweihander")->becomes, definitions->Find<Blade>("sword3"));
}

TEST(DefinitionsTest, AMistakeNamesItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[blade.a]\npowr = 2", ":2: powr: 'a' has no such field"},
      {"[blade.a]\npower = 2.5", ":2: power: expected a whole number"},
      {"[blade.a]\npower = 3000000000", ":2: power: the number is too large"},
      {"[blade.a]\nedge = 'keen'", ":2: edge: 'keen' is no"},
      {"[blade.a]\nbecomes = 'b'", ":2: becomes: there is no blade 'b'"},
      {"[blade.a]\nlike = 'a'", ":2: like: the record inherits from itself"},
      {"[blade.'a{n}']\nfamily = 2\npower = { each = [1] }", ":3: each: expected 2 values"},
      {"[blade.a1]\n[blade.'a{n}']\nfamily = 2", ":2: a1: the id is already used at definitions:1"},
      {"\n[blades.a]", ":2: blades: there is no such kind of record"},
      {"[blade.a]\npower = ", "definitions:2: "},
  };
  for (const auto& row : cases)
    EXPECT_THAT([&] { LoadBlades(row.first); }, ThrowsMessage<Error>(HasSubstr(row.second)));
}

}  // namespace
}  // namespace qm
