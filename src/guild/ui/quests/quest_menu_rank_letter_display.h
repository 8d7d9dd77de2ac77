/*
 * Declares a display that stores none of what it is told: the caller passes text, colour and both
 * flags on every update.
 */
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Label;

/// The letter that opens one rank's quests.
class QuestMenuRankLetterDisplay : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateDisplay(std::string_view rankString, const Color& rankColor, bool selected, bool hasAnUpdate);
  // No matching call turns it on; UpdateDisplay does that.
  void TurnOff() { Hide(); }

 private:
  Ref<Object> selectionBackground_;
  Ref<Label> rankText_;
  Ref<Animator> anim_;
};

}  // namespace qm
