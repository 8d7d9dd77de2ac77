#include "engine/render/draw_list.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

/// A square of `side` pixels whose colour names it, so that the order of the draws can be read back.
DrawList::Quad Square(Vec2 corner, float side, std::uint32_t name) {
  const auto at = [&](Vec2 offset) { return DrawList::Vertex{corner + offset * side, Vec2(0), name}; };
  return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

/// The names of each draw's quads, draw by draw.
std::vector<std::vector<std::uint32_t>> Draws(const DrawList& list) {
  std::vector<std::vector<std::uint32_t>> draws;
  for (const DrawList::Batch& batch : list.Batches()) {
    draws.emplace_back();
    for (const DrawList::Quad& quad : batch.quads) draws.back().push_back(quad[0].color);
  }
  return draws;
}

TEST(DrawList, AQuadJoinsAnEarlierDrawOfItsTextureOnlyWhenNothingSinceThenLiesOverIt) {
  const auto icons = std::make_shared<Texture>();
  const auto letters = std::make_shared<Texture>();
  DrawList list;
  list.SetClip({Vec2(0), Vec2(1000)});
  // Two cards side by side, each a plain panel, an icon on it and a word over the icon.
  for (const std::uint32_t card : {0u, 10u}) {
    const Vec2 corner(card * 40, 0);
    list.Add(nullptr, Square(corner, 100, card + 1));
    list.Add(icons, Square(corner + Vec2(10), 50, card + 2));
    list.Add(letters, Square(corner + Vec2(20), 10, card + 3));
  }
  EXPECT_THAT(Draws(list), testing::ElementsAre(testing::ElementsAre(1, 11), testing::ElementsAre(2, 12),
                                                testing::ElementsAre(3, 13)));
  EXPECT_EQ(list.QuadCount(), 6);

  // A panel over the first card must come after its word, and a word on that panel after the panel; another clip is
  // another draw.
  list.Add(nullptr, Square(Vec2(0), 30, 4));
  list.Add(letters, Square(Vec2(5), 10, 5));
  list.SetClip({Vec2(0), Vec2(500)});
  list.Add(letters, Square(Vec2(900), 10, 6));
  EXPECT_THAT(Draws(list), testing::ElementsAre(testing::ElementsAre(1, 11), testing::ElementsAre(2, 12),
                                                testing::ElementsAre(3, 13), testing::ElementsAre(4),
                                                testing::ElementsAre(5), testing::ElementsAre(6)));

  // The next picture starts afresh in the room of this one.
  list.Clear();
  list.Add(letters, Square(Vec2(5), 10, 7));
  list.Add(nullptr, Square(Vec2(900), 10, 8));
  list.Add(letters, Square(Vec2(100), 10, 9));
  EXPECT_THAT(Draws(list), testing::ElementsAre(testing::ElementsAre(7, 9), testing::ElementsAre(8)));
  EXPECT_EQ(list.QuadCount(), 3);
}

}  // namespace
}  // namespace qm
