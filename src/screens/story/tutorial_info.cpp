/*
 * Reads a tutorial's record and answers with its translated texts and its picture.
 */
#include "screens/story/tutorial_info.h"

#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"

namespace qm {

void TutorialInfo::Read(RecordReader& in) {
  tutorialID = in.Id();
  // The id has to be read first, as the default keys are built from it: "shop" gives
  // "TutorialTitleShop".
  in.Text("tutorialTitle", tutorialTitle, "TutorialTitle" + Capitalized(tutorialID));
  in.Field("tutorialScreens", tutorialScreens);
  in.Text("tutorialDescription", tutorialDescription, "TutorialDesc" + Capitalized(tutorialID));
  in.Field("tutorialIcon", tutorialIcon);
}

std::string TutorialInfo::GetTitle() const { return Localize(tutorialTitle); }

std::string TutorialInfo::GetDescription() const { return Localize(tutorialDescription); }

Sprite TutorialInfo::GetIcon() const {
  // With neither icon nor screens the empty icon is returned, so back() is not called on an empty
  // list.
  if (tutorialIcon || tutorialScreens.empty()) return tutorialIcon;
  return tutorialScreens.back();
}

}  // namespace qm
