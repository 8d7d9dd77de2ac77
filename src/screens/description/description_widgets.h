#pragma once

/// The smaller parts of the description panel.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
class UtilityLoadout;
struct AbilityInfo;

/// A button of the bottom row, blue (or the colour that the scene gives it) while its action can be taken and red
/// while it cannot.
class DescriptionButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void Offer(Sprite icon, std::string_view text, bool allowed = true);
  /// Keeps the icon and the label's text.
  void SetAllowed(bool allowed);

 private:
  Ref<Image> background_;
  Ref<Image> icon_;
  Ref<Label> label_;
  std::optional<Color> allowedColor_;
};

/// Picks how many of a stack. A held arrow steps faster and faster.
class QuantityRow : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Starts with all of them chosen.
  void Open(int stackSize);
  int Quantity() const { return quantityCurrent_; }

  Signal<> changed;

 private:
  static constexpr float kFirstInterval = 0.2f;
  static constexpr float kIntervalShrink = 0.005f;
  static constexpr float kShortestInterval = 0.01f;

  void OnFrame() override;
  void OnHidden() override { Stop(); }
  void Choose(int quantity);
  void Hold(int step);
  void Release();
  void Stop();

  Ref<Label> quantityText_;
  Ref<Image> quantityBar_;
  int quantityCurrent_ = 1;
  int quantityMax_ = 1;
  int heldStep_ = 0;
  bool hasStepped_ = false;
  int64_t heldSinceFrame_ = 0;
  float changeQuantityTimer_ = 0;
  float changeQuantityTimerAmount_ = kFirstInterval;
};

/// The slots of a utility pack, with a mark on the one being compared.
class UtilityPackStrip : public Component {
 public:
  void Bind(Binder& bind) override;
  void Display(const UtilityLoadout& pack, int selectedSlot);

 private:
  std::vector<Ref<Image>> icons_;
  std::vector<Ref<Object>> locks_;
  std::vector<Ref<Object>> marks_;
};

/// Leafs through the status effects that an ability inflicts, as strong as its user would make them.
class InflictedEffectsPage : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Stays hidden for an ability that inflicts none.
  void Open(const AbilityInfo& ability, CharacterPtr user);

 private:
  void ShowStatusEffectPanel(int index);

  Ref<Image> icon_;
  Ref<Label> titleText_;
  Ref<Label> descriptionText_;
  Ref<Label> pageText_;
  std::vector<Ref<Object>> arrows_;
  const AbilityInfo* currentAbility_ = nullptr;
  CharacterPtr user_;
  int currentDisplayingStatusEffect_ = 0;
};

}  // namespace qm
