#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "items/item_types.h"

namespace qm {

class Character;
class Image;
class Label;
class Pager;
struct StatInfo;

/// Switches whether "equip best" may choose a group of equipment types for the current member.
class EquipBestEquipTypeSetting : public Component {
 public:
  std::vector<int> subItemTypes;
  bool isButtonActive = false;

  void Bind(Binder& bind) override;
  void InitializeButton(const Character& member);

 private:
  Ref<Image> iconImage_;
  Ref<Image> buttonBackground_;
  Ref<Label> typeName_;
  /// Names a piece of armour by its slot too, where the type's own name is shared by four.
  std::string typeKey_;
  Color activeColor_;
  Color inactiveColor_;
};

/// The current member's rules for "equip best": the types it may choose, and the stat it seeks in each slot.
class EquipBestPanel : public Component {
 public:
  static std::vector<const StatInfo*> GetEquipBestSettingStats();

  void Bind(Binder& bind) override;
  void Open();
  /// Closes the stat chooser if that is open, else the panel.
  void CloseOneLayer();
  bool IsChoosingStat() const;
  void ResetPage() { currentEquipBestSettingsPage_ = 0; }

 private:
  void UpdateEquipBestPanel();
  void UpdateStatChooser();
  void ButtonEquipBestSettingForSlot(int slot);
  void ButtonSetEquipBestStat(int button);
  void ButtonEquipBestChangeEquipType(const EquipBestEquipTypeSetting& toggle);
  void TurnPage(int step);
  /// Offers a handler that edits the member's rules and redraws.
  void BindEdit(Binder& bind, std::string_view name, void (*edit)(Character&));

  std::vector<Ref<EquipBestEquipTypeSetting>> equipBestEquipTypeSettingButtons_;
  /// In the order of the member's slots.
  std::vector<Ref<Label>> equipBestStatButtonTexts_;
  Ref<Object> equipBestSettingStatPanel_;
  std::vector<Ref<Image>> equipBestSettingButtons_;
  std::vector<Ref<Label>> statNames_;
  Ref<Label> currentEquipBestSettingText_;
  Ref<Pager> pager_;
  /// Past the last slot means all of them.
  int currentEquipBestSlot_ = 0;
  int currentEquipBestSettingsPage_ = 0;
};

}  // namespace qm
