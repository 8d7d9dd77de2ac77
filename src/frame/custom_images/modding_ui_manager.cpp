/*
 * Maps a row of buttons onto one page of a borrowed image table; showing and choosing compute the
 * same place from page and button, so both must change together. Browse has to come before any
 * page turn or choice, since the table pointer starts out null.
 */
#include "frame/custom_images/modding_ui_manager.h"

#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/ui/pager.h"

namespace qm {

void ModdingUIManager::Bind(Binder& bind) {
  bind.Field("customImages", customImages_);
  bind.Field("pager", pager_);
  bind.Handler("TurnPage", &ModdingUIManager::TurnPage);
  bind.Handler("Choose", &ModdingUIManager::Choose);
}

void ModdingUIManager::Browse(const OrderedTable<Sprite>& images) {
  images_ = &images;
  TurnPage(0);
}

void ModdingUIManager::TurnPage(int step) {
  const int perPage = Count(customImages_);
  const int pageCount = Pager::PageCount(Count(*images_), perPage);
  page_ = Pager::Wrap(page_, step, pageCount);
  pager_->ShowPage(page_, pageCount);
  for (int button = 0; button < perPage; ++button) {
    // With 12 buttons, button 3 on page 2 shows place 27. On the last page, places past the end
    // hide their button's parent object.
    const int place = page_ * perPage + button;
    customImages_[button]->Owner().Parent()->SetActive(HasIndex(*images_, place));
    if (HasIndex(*images_, place)) customImages_[button]->SetSprite(images_->begin()[place].second);
  }
}

void ModdingUIManager::Choose(int button) {
  const int place = page_ * Count(customImages_) + button;
  if (HasIndex(*images_, place)) chosen.Raise(images_->begin()[place].first);
}

}  // namespace qm
