#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct MonsterInfo;

/// A kind of monster, with its name where the scene gives it room, and how many were defeated; a silhouette before the
/// first. Pressing it opens the monster's page.
class MonsterViewButton : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Null hides the button.
  void UpdateButton(const MonsterInfo* monster, int number);
  void ButtonPress();

 private:
  Ref<Image> iconImage_, knowledgeBar_;
  Ref<Label> numberText_, nameText_;
  Color unknownColor_;
  const MonsterInfo* monster_ = nullptr;
};

}  // namespace qm
