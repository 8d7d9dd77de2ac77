#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Label;

/// Writes a number into the label on its object, late in the frame and only when the number or the language has
/// changed, so that its owner may set it every frame for nothing. It draws nothing until the first value is set.
class NumberLabel : public Component {
 public:
  bool UseFormatting = false;
  std::string Formatting;
  bool UseStringNumberReplacement = false;
  /// Its "{0}" receives the number.
  std::string ExtraString;
  /// Shows `OverrideText` in place of the number.
  bool UseOverride = false;
  std::string OverrideText;

  void Bind(Binder& bind) override;
  Label& Text() const { return *text_; }

 protected:
  void Redraw();

 private:
  virtual bool HasNewValue() const = 0;
  /// Takes the desired value as the one drawn. None while no value was ever set.
  virtual std::optional<std::string> TakeNumberText() = 0;

  Ref<Label> text_;
  bool isDirty_ = false;
  /// `Localization::Revision` when it was drawn: another language writes decimals and groups in its own way.
  int drawnRevision_ = 0;
};

class OptimizedIntLabel : public NumberLabel {
 public:
  /// Writes millions as "M" and billions as "B".
  bool ShortenValues = false;

  void Bind(Binder& bind) override;
  void SetValue(int value) { desiredValue_ = value; }
  void SetColor(const Color& color) { desiredColor_ = color; }

 private:
  void OnLateFrame() override;
  bool HasNewValue() const override { return currentValue_ != desiredValue_; }
  std::optional<std::string> TakeNumberText() override;

  std::optional<int> desiredValue_;
  std::optional<int> currentValue_;
  std::optional<Color> desiredColor_;
};

class OptimizedFloatLabel : public NumberLabel {
 public:
  void SetValue(float value) { desiredValue_ = value; }

 private:
  void OnLateFrame() override { Redraw(); }
  bool HasNewValue() const override;
  std::optional<std::string> TakeNumberText() override;

  std::optional<float> desiredValue_;
  std::optional<float> currentValue_;
};

}  // namespace qm
