/*
 * Round-trips numbers, enums, lists and tables between text and typed values through XmlHelper,
 * with the list and table cases reading a small document parsed by SaveManager.
 */
#include "save/xml_helper.h"

#include <gmock/gmock.h>

#include "items/item_types.h"
#include "save/save_manager.h"

namespace qm {
namespace {

using testing::ElementsAre;

TEST(XmlHelperTest, FloatsAreWrittenWithSevenDigits) {
  EXPECT_EQ(XmlHelper::ToText(0.1f), "0.1");
  EXPECT_EQ(XmlHelper::ToText(1.0f / 3), "0.3333333");
  // The eighth digit is rounded away, so 12345678 reads back as 12345680 on the next line: a float
  // does not survive the trip beyond seven digits.
  EXPECT_EQ(XmlHelper::ToText(12345678.0f), "1.234568E+07");
  EXPECT_EQ(XmlHelper::Parse<float>("1.234568E+07"), 12345680.0f);
}

TEST(XmlHelperTest, OnlyAWholeValueInRangeParses) {
  EXPECT_EQ(XmlHelper::Parse<int>(" +12\n"), 12);
  EXPECT_EQ(XmlHelper::Parse<int64_t>("-2147483649"), -2147483649);
  EXPECT_EQ(XmlHelper::Parse<bool>(" TRUE "), true);
  EXPECT_EQ(XmlHelper::Parse<bool>("1"), std::nullopt);
  // 2147483648 is one more than the largest 32-bit int, so it must fail rather than wrap.
  for (const char* text : {"", "12x", "1.5", "1,000", "+-1", "2147483648"})
    EXPECT_EQ(XmlHelper::Parse<int>(text), std::nullopt) << text;
  for (const char* text : {"1e39", "nan", "-inf", "Infinity", "0x10", "1,5"})
    EXPECT_EQ(XmlHelper::Parse<float>(text), std::nullopt) << text;
}

TEST(XmlHelperTest, ListsAndTablesSkipWhatDoesNotParse) {
  const auto document = SaveManager::ParseDocument(R"(<root>
    <numbers>stray<entry> 1 </entry><entry>2x</entry><other>3<b>4</b></other></numbers>
    <types><entry>Sword</entry><entry>sword</entry><entry>501</entry></types>
    <table><entry KEY="b" Value="1"/><entry key="c" value="x"/><entry key="a" value="2"/></table>
    <doubled><entry value="1"/><entry value="2"/></doubled></root>)");
  const XmlElement root = document->document_element();

  std::vector<int> numbers;
  XmlHelper::LoadIntList(root, numbers, "numbers");
  // The text outside an element and "2x" are dropped. The element's name does not matter, and
  // nested text is joined: "3" and "4" give 34.
  EXPECT_THAT(numbers, ElementsAre(1, 34));
  // A missing list empties the vector instead of leaving 1 and 34 in it.
  XmlHelper::LoadIntList(root, numbers, "missing");
  EXPECT_TRUE(numbers.empty());

  std::vector<SubItemType> types;
  XmlHelper::LoadEnumList(root, types, "types");
  EXPECT_THAT(types, ElementsAre(SubItemType::Sword, SubItemType::Shield));

  OrderedTable<int> table;
  XmlHelper::LoadStringIntDictionary(root, table, "table");
  // Attribute names match in either case, "c" is skipped for its value, and the table keeps the
  // document's order, b before a.
  EXPECT_EQ(table, (OrderedTable<int>{{"b", 1}, {"a", 2}}));
  // Two entries that both lack a key make the load throw instead of being skipped.
  EXPECT_THROW(XmlHelper::LoadStringIntDictionary(root, table, "doubled"), Error);
}

}  // namespace
}  // namespace qm
