/*
 * Fills a menu record field by field under the same names as its members; the id comes from the
 * record itself, and the back menu is a pointer to another record.
 */
#include "frame/menu_info.h"

#include "engine/data/record_reader.h"

namespace qm {

void MenuInfo::Read(RecordReader& in) {
  menuID = in.Id();
  in.Field("menuSettingID", menuSettingID);
  in.Song("menuSongID", menuSongID);
  in.Field("backMenu", backMenu);
  in.Field("viewCurrencyAmount", viewCurrencyAmount);
  in.Field("turnOffMenuBackground", turnOffMenuBackground);
  in.Field("playMenuTransition", playMenuTransition);
  in.Field("canSaveInMenu", canSaveInMenu);
  in.Field("indoorTownLocation", indoorTownLocation);
  in.Field("outdoorTownLocation", outdoorTownLocation);
}

}  // namespace qm
