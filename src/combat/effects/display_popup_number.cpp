/*
 * Turns an amount and its type into a floating label. Bind reads the looks from the template;
 * InitializeDisplayNumber then picks one by type, sets text and colour and starts its animation.
 * Bind has to run first, since it makes the fallback look.
 */
#include "combat/effects/display_popup_number.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

// For these types the amount is ignored and the look's word is shown in its place.
bool DisplayPopupNumber::IsAWord(DisplayNumberType displayType) {
  using enum DisplayNumberType;
  return displayType == Miss || displayType == Kill || displayType == Fail;
}

std::string DisplayPopupNumber::ShortenAmount(int amount, std::string_view millionSymbol) {
  constexpr int kMillion = 1'000'000;
  // Negative amounts show as 0. At the other end 999 999 999 makes 9999 tenths, shown as 999.9 and
  // the symbol.
  amount = std::clamp(amount, 0, 999'999'999);
  if (amount < kMillion) return std::to_string(amount);
  // Whole tenths, cut rather than rounded, so that 1 999 999 is never shown as 2.0M.
  const int tenths = amount / (kMillion / 10);
  return Concat(FormatNumber(tenths / 10.0, "0.0"), millionSymbol);
}

void DisplayPopupNumber::Bind(Binder& bind) {
  bind.Field("numberText", numberText_);
  bind.Own(animator_);
  Look plain;
  bind.Field("millionSymbol", plain.millionSymbol);
  // Keeps the list from being empty, so that front() is there to fall back on. Each entry below
  // starts as a copy of it and so inherits the million symbol.
  looks_ = {plain};
  bind.Each("look", [&](Binder& entry) {
    Look& look = looks_.emplace_back(plain);
    entry.Field("type", look.type);
    entry.Field("color", look.color);
    entry.Field("front", look.front);
    entry.TextKey("wordKey", look.wordKey);
    entry.Field("millionSymbol", look.millionSymbol);
    entry.Field("state", look.state);
  });
}

void DisplayPopupNumber::InitializeDisplayNumber(int amount, DisplayNumberType displayType) {
  const auto own = std::ranges::find(looks_, displayType, &Look::type);
  const Look& look = own == looks_.end() ? looks_.front() : *own;
  numberText_->SetText(IsAWord(displayType) ? Localize(look.wordKey)
                                            : look.front + ShortenAmount(amount, look.millionSymbol));
  numberText_->SetColor(look.color);
  animator_->Play(look.state);
}

}  // namespace qm
