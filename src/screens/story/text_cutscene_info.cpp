/*
 * Reads a cutscene's record and prepares its pages for display, translating each one when it is
 * asked for.
 */
#include "screens/story/text_cutscene_info.h"

#include "characters/character.h"
#include "characters/definitions/skill_info.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "guild/guild_manager.h"

namespace qm {

void TextCutsceneInfo::Read(RecordReader& in) {
  cutsceneID = in.Id();
  in.Texts("cutsceneText", cutsceneText);
  in.Field("showBackground", showBackground);
  in.Field("usesBestCharacterInSkill", usesBestCharacterInSkill);
  in.Field("afterCutsceneAction", afterCutsceneAction);
}

std::string TextCutsceneInfo::GetCutsceneText(int textIndex) const {
  // An index outside the pages throws, so callers check it against the page count first.
  std::string page = Localize(cutsceneText.at(textIndex));
  if (usesBestCharacterInSkill) {
    const CharacterPtr master = GuildManager::Instance->GetSkillMasterInRoster(usesBestCharacterInSkill->skillID);
    // Escaped, so that a character's name cannot be read as rich text tags.
    page = FillPlaceholders(page, {{"CharacterName", EscapeRichText(master->characterName)}});
  }
  // Runs last, so quotes in the inserted name are straightened too.
  return Replaced(Replaced(Replaced(page, "’", "'"), "“", "\""), "”", "\"");
}

}  // namespace qm
