#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class Label;

/// The "2 / 5" between the two buttons that turn a screen's pages. Pages count from 0.
class Pager : public Component {
 public:
  /// At least one, even for no entries.
  static int PageCount(int entries, int perPage);
  /// The page, tab or choice `step` further on, going round at both ends.
  static int Wrap(int page, int step, int pageCount);

  void Bind(Binder& bind) override;
  void ShowPage(int page, int pageCount);

  /// Between the page and the count.
  std::string separator = " / ";

 private:
  Ref<Label> pageText_;
};

}  // namespace qm
