/*
 * Gives item tests a freshly initialized save in a small world, with short ways to make items by
 * ID and to parse XML. The base class receives the world before the save is initialized, and the
 * helpers then work through the shared singletons.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "items/item_world.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "save/xml_helper.h"
#include "support/rules_test.h"

namespace qm {

/// A new game in the small world of `kItemWorld`.
class ItemFixture : public RulesTest {
 protected:
  ItemFixture() : RulesTest(kItemWorld) { Save().Initialize(); }

  static SaveFile& Save() { return *SaveFile::Instance; }
  static const EquipItemInfo& Kind(std::string_view id) { return *ItemDatabase::Instance->GetEquipItemInfo(id); }
  static ItemPtr Item(std::string_view id) { return ItemDatabase::Instance->CreateItem(id); }

  static EquipPtr Piece(std::string_view id, int tier = 1, std::string_view rarity = "common", int plus = 0,
                        std::vector<StatBonusOnItem> bonuses = {}) {
    // Filled in field by field rather than by `EquipMaker`, so a piece has exactly the values
    // asked for and no rolled stats.
    auto piece = std::make_shared<EquipItemObject>(id);
    piece->tier = tier;
    piece->rarityID = rarity;
    piece->plusModifier = plus;
    piece->bonusStatsOnEquip = std::move(bonuses);
    return piece;
  }

  /// The root of that text, valid until the next call.
  XmlElement Xml(std::string_view text) {
    document_ = SaveManager::ParseDocument(text);
    return document_->document_element();
  }

 private:
  // Owns the tree that elements from `Xml` point into; replacing it invalidates them.
  SaveManager::Document document_;
};

}  // namespace qm
