#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_table.h"
#include "engine/core/signal.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Pager;

/// Pages through the player's own faces, or emblems, on a panel of buttons, and says which was pressed.
class ModdingUIManager : public Component {
 public:
  /// With the image's key.
  Signal<std::string> chosen;

  void Bind(Binder& bind) override;
  /// `images` must outlive the panel.
  void Browse(const OrderedTable<Sprite>& images);

 private:
  void TurnPage(int step);
  void Choose(int button);

  std::vector<Ref<Image>> customImages_;
  Ref<Pager> pager_;
  const OrderedTable<Sprite>* images_ = nullptr;
  int page_ = 0;
};

}  // namespace qm
