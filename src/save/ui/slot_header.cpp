/*
 * Builds the summary of a save slot in steps that the header's state records. A slot without a
 * file comes back Empty. Otherwise Read marks the header Unreadable first and tries the slot's
 * file, then its backup, until one of them yields a complete header. Any exception on the way
 * counts as a file that cannot be described, so it is logged and not passed on.
 */
#include "save/ui/slot_header.h"

#include "characters/character.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "save/save_manager.h"
#include "save/xml_helper.h"

namespace qm {
namespace {

std::string DescribeGame(XmlElement root, const Character& hero) {
  // Flooring keeps a fraction from rounding up into the next unit: 59.7 seconds is shown as 59,
  // not as 60.
  const auto twoDigits = [root](const char* name) {
    return FormatNumber(std::floor(XmlHelper::LoadFloatAttribute(root, name)), "00");
  };
  return Concat(
      Localize("TitleMenuSaveInfoHero",
               {{"x1", EscapeRichText(hero.characterName)}, {"x2", FormatNumber(hero.GetOverallLevel(), "0")}}),
      "\n", EscapeRichText(XmlHelper::LoadStringAttribute(root, "guildname")), "\n", twoDigits("totalplaytimehours"),
      " : ", twoDigits("totalplaytimeminutes"), " : ", twoDigits("totalplaytimeseconds"));
}

void ReadHeaderOfFile(const std::string& file, SlotHeader& header) {
  using namespace XmlHelper;
  // The title shows the game that opening the slot opens, and only that.
  if (!SaveManager::Instance->HoldsGameThatLoads(file)) throw Error("It would not open.");
  const SaveManager::Document document = SaveManager::GetLoadDataDocNow(file);
  const XmlElement root = document->document_element();
  const std::unique_ptr<Character> hero = SlotHeader::GetMainCharacter(root);
  if (!hero) throw Error("Could not load character.");

  header.saveInfo = DescribeGame(root, *hero);
  header.sawEndCredits = LoadBoolAttribute(root, "sawendcredits");
  // The field's present value serves as the default, so a game without the attribute keeps what
  // the struct starts with: 1 for the four rates, 5 for guild points.
  header.worldExpRate = LoadFloatAttribute(root, "worldExperienceRate", header.worldExpRate);
  header.worldMonsterStrength = LoadFloatAttribute(root, "worldMonsterStrength", header.worldMonsterStrength);
  header.worldCurrencyRate = LoadFloatAttribute(root, "worldCurrencyRate", header.worldCurrencyRate);
  header.worldDropRate = LoadFloatAttribute(root, "worldDropRate", header.worldDropRate);
  header.worldGuildPoints = LoadFloatAttribute(root, "worldGuildPoints", header.worldGuildPoints);
  // Set last, since a throw on a line above must leave the state at Unreadable.
  header.state = SlotHeader::State::Readable;
}

}  // namespace

SlotHeader SlotHeader::Read(int saveFileNumber) {
  SlotHeader header;
  header.saveFileNumber = saveFileNumber;
  if (!SaveManager::Instance->HasSaveFile(saveFileNumber)) return header;

  header.state = State::Unreadable;
  header.saveInfo = Localize("TitleMenuUnreadableSave");
  const std::string slotFile = SaveManager::Instance->GetSpecificSaveFile(saveFileNumber);
  // The order matters: the backup is read only when the slot's own file threw. If both throw, the
  // Unreadable state set above stands.
  for (const std::string& file : {slotFile, SaveManager::GetBackupSaveFile(slotFile)}) {
    try {
      ReadHeaderOfFile(file, header);
      break;
    } catch (const std::exception& error) {
      Log::Info("No header in {}: {}", file, error.what());
    }
  }
  return header;
}

std::unique_ptr<Character> SlotHeader::GetMainCharacter(XmlElement root) {
  // The roster's reader takes a member's element in any letter case, and so does the title.
  for (const XmlElement element : XmlHelper::ChildElements(root.child("roster"))) {
    // Only the first match is loaded. If it is damaged, its exception leaves the function and no
    // later member is tried.
    if (!XmlHelper::NameEquals(element, "character")) continue;
    auto hero = std::make_unique<Character>();
    hero->LoadFromXml(element);
    return hero;
  }
  return nullptr;
}

}  // namespace qm
