/*
 * Works out page numbers and writes them for the player, counting from 1.
 */
#include "frame/ui/pager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/label.h"

namespace qm {

// Rounds up: 11 entries at 5 a page give 15 / 5 = 3. `perPage` must not be 0.
int Pager::PageCount(int entries, int perPage) { return std::max(1, (entries + perPage - 1) / perPage); }

int Pager::Wrap(int page, int step, int pageCount) {
  // `%` keeps the sign in C++: from page 0 of 5, a step of -1 gives -1, then 4, then 4.
  return pageCount > 0 ? ((page + step) % pageCount + pageCount) % pageCount : 0;
}

void Pager::Bind(Binder& bind) {
  bind.Field("pageText", pageText_);
  bind.Field("separator", separator);
}

void Pager::ShowPage(int page, int pageCount) {
  pageText_->SetText(fmt::format("{}{}{}", page + 1, separator, pageCount));
}

}  // namespace qm
