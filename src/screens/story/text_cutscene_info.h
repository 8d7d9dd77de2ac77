#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace qm {

class RecordReader;
struct SkillInfo;

enum class AfterCutsceneAction { Close, BackToMainMenu, FinishQuestCutscene };
QM_ENUM_NAMES(AfterCutsceneAction, Close, BackToMainMenu, FinishQuestCutscene);

/// A piece of story, told in pages that type themselves out.
struct TextCutsceneInfo {
  static constexpr std::string_view kKind = "cutscene";

  std::string cutsceneID;
  std::vector<std::string> cutsceneText;  // one text key a page
  bool showBackground = false;
  const SkillInfo* usesBestCharacterInSkill = nullptr;  // whose master stands in for {CharacterName}
  AfterCutsceneAction afterCutsceneAction = AfterCutsceneAction::Close;

  void Read(RecordReader& in);

  /// The page as it is shown: the name filled in, curly quotes made straight.
  std::string GetCutsceneText(int textIndex) const;
};

}  // namespace qm
