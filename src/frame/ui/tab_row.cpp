/*
 * Colours the live children of its object by their position, so each of them needs an `Image`.
 */
#include "frame/ui/tab_row.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "frame/ui/button_color.h"

namespace qm {

void TabRow::Select(int index) { Select(index, ButtonColor::Green()); }

void TabRow::Select(int index, const Color& selectedColor) {
  for (Object* tab : Owner().LiveChildren()) {
    // `index` counts down to 0 at the chosen child: 2 marks the third.
    tab->Require<Image>().SetColor(index-- == 0 ? selectedColor : ButtonColor::Blue());
  }
}

int TabRow::Count() const { return static_cast<int>(Owner().LiveChildren().size()); }

}  // namespace qm
