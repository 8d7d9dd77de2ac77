#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Label;
struct StatInfo;

/// One stat of a character and its total, marked when that stands at its cap. The scene template is `<statRow>`.
class CharacterMenuStat : public Component {
 public:
  void Bind(Binder& bind) override;

  void UpdateStat(const StatInfo& statInfo, float amount, std::string_view text);
  void SetAsEmpty() { Hide(); }

 private:
  void ShowDescription();

  Ref<Label> statNameText_;
  Ref<Label> statAmountText_;
  Color normalColor_ = Color::White();
  Color cappedColor_ = Color::White();
  const StatInfo* statInfo_ = nullptr;
};

}  // namespace qm
