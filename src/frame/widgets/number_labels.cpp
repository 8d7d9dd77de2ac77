/*
 * Draws numbers into labels by comparing a desired value with the one last drawn. Setters only
 * store the desired value; the late frame calls `Redraw`, which asks the subclass whether it
 * changed and for its text. The base class adds the override, the surrounding string and the
 * redraw after a language change.
 */
#include "frame/widgets/number_labels.h"

#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

void NumberLabel::Bind(Binder& bind) {
  bind.Own(text_);
  // The result of `Field` decides the flag, so a value set before binding is overwritten.
  UseFormatting = bind.Field("Formatting", Formatting);
  UseStringNumberReplacement = bind.Field("ExtraString", ExtraString);
  bind.Field("UseOverride", UseOverride);
  bind.Field("OverrideText", OverrideText);
}

void NumberLabel::Redraw() {
  if (UseOverride) {
    // Staying dirty makes the number return once the override is switched off, even if it has not
    // changed.
    isDirty_ = true;
    return text_->SetText(OverrideText);
  }
  const int revision = Localization::Exists() ? Localization::Current().Revision() : 0;
  if (!std::exchange(isDirty_, false) && !HasNewValue() && revision == drawnRevision_) return;
  drawnRevision_ = revision;
  // Without a value the label keeps the text it already has.
  if (const std::optional<std::string> number = TakeNumberText()) {
    text_->SetText(UseStringNumberReplacement ? Replaced(ExtraString, "{0}", *number) : *number);
  }
}

void OptimizedIntLabel::Bind(Binder& bind) {
  NumberLabel::Bind(bind);
  bind.Field("ShortenValues", ShortenValues);
}

void OptimizedIntLabel::OnLateFrame() {
  Redraw();
  // With no colour set, the label's own is taken once and then rewritten every frame, so later
  // changes must go through `SetColor`.
  if (!desiredColor_) desiredColor_ = Text().GetColor();
  Text().SetColor(*desiredColor_);
}

std::optional<std::string> OptimizedIntLabel::TakeNumberText() {
  currentValue_ = desiredValue_;
  if (!currentValue_) return std::nullopt;
  const int value = *currentValue_;
  // Both limits are exclusive: 2,000,000 becomes "2M", but exactly 1,000,000 is written in full
  // and exactly 1,000,000,000 becomes "1000M".
  if (ShortenValues && value > 1'000'000'000) return FormatNumber(static_cast<float>(value) / 1e9f, "0.###") + "B";
  if (ShortenValues && value > 1'000'000) return FormatNumber(static_cast<float>(value) / 1e6f, "0.###") + "M";
  return UseFormatting ? FormatNumber(value, Formatting) : std::to_string(value);
}

bool OptimizedFloatLabel::HasNewValue() const {
  return desiredValue_ && (!currentValue_ || !Approximately(*currentValue_, *desiredValue_));
}

std::optional<std::string> OptimizedFloatLabel::TakeNumberText() {
  currentValue_ = desiredValue_;
  if (!currentValue_) return std::nullopt;
  return UseFormatting ? FormatNumber(*currentValue_, Formatting) : FormatNumber(*currentValue_);
}

}  // namespace qm
