// The save document: one XML text that holds a whole game.

#include <algorithm>
#include <utility>

#include "characters/character.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/mastery/dungeon_save_data.h"
#include "engine/core/log.h"
#include "frame/menu_manager.h"
#include "guild/gods/god_save_data.h"
#include "guild/gods/gods_manager.h"
#include "save/document_encoding.h"
#include "save/document_limits.h"
#include "save/refused_game.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "save/save_repairs.h"
#include "save/xml_helper.h"

namespace qm {
namespace {

// Lets one loop handle the filters, which share a type and differ only in element name and field.
struct FilterField {
  const char* name;
  LootFilterOptions GameState::*member;
};

// `ReadGame` also asks for "lootfilteroptions" by name, ahead of the rest, so that string has to
// be the same in both places.
constexpr FilterField kFilterFields[] = {
    {"lootfilteroptions", &GameState::lootFilterOptions},
    {"barteringfilteroptions", &GameState::barteringFilterOptions},
    {"dismantlingfilteroptions", &GameState::dismantlingFilterOptions},
    {"equipmentfilteroptions", &GameState::equipmentFilterOptions},
    {"inventoryfilteroptions", &GameState::inventoryFilterOptions},
    {"sellitemsfilteroptions", &GameState::sellItemsFilterOptions},
    {"bulkdismantlefilteroptions", &GameState::bulkDismantleFilterOptions},
    {"upgradingfilteroptions", &GameState::upgradingFilterOptions},
};

// The two lists below are the document's layout, in the order written. Writing and reading both walk them, so a field
// cannot be saved and then not loaded.

template <typename Visit>
void VisitChildren(GameState& game, Visit child) {
  // The visitor picks its handling from the field's type by overload, so a new line here both
  // saves and loads the field, provided that `ChildWriter` and `ChildReader` each have an overload
  // for that type. Changing a name cuts the field off from saves already written.
  child("roster", game.characterRoster);
  child("partyloadouts", game.partyLoadouts);
  child("utilityloadouts", game.utilityLoadouts);
  child("dungeondata", game.dungeonSaveDatas);
  child("expeditions", game.expeditions);
  child("currentpartyindices", game.currentPartyIndices);
  child("inventory", game.inventory);
  child("questprogress", game.questProgress);
  child("questsaccepted", game.questsAccepted);
  child("questscompleted", game.questsCompleted);
  child("uniquelegendarycollection", game.uniqueLegendaryCollection);
  child("tutorialsseen", game.tutorialsSeen);
  child("achievementscompleted", game.achievementsCompleted);
  child("achievementsrewardsclaimed", game.achievementsRewardsClaimed);
  for (const FilterField& filter : kFilterFields) child(filter.name, game.*filter.member);
  child("townlocationlevels", game.townLocationLevels);
  child("guildupgradepoints", game.guildUpgradePoints);
  child("totalmonsterkills", game.totalMonsterKills);
  child("gods", game.godSaveDatas);
}

template <typename Visit>
void VisitAttributes(GameState& game, Visit attribute) {
  // The game is passed as non-const because the reader assigns through the same references that
  // the writer only reads.
  attribute("timesaved", game.timeSaved);
  attribute("skiptutorials", game.skipTutorials);
  attribute("sawendcredits", game.sawEndCredits);
  attribute("clearedthemists", game.clearedTheMists);
  attribute("highestendlessdungeonfloor", game.highestEndlessDungeonFloor);
  attribute("highestabyssfloor", game.highestAbyssFloor);
  attribute("guildname", game.guildName);
  attribute("guildquestlevel", game.guildQuestLevel);
  attribute("guildquestexp", game.guildQuestExp);
  attribute("guildemblemsymbola", game.guildEmblemSymbolA);
  attribute("guildemblemsymbolb", game.guildEmblemSymbolB);
  attribute("guildemblemsymbolc", game.guildEmblemSymbolC);
  attribute("guildemblemflip", game.guildEmblemFlip);
  // Each colour is split into channels with an attribute apiece, so the visitors need no overload
  // for a colour.
  attribute("guildemblemcolorar", game.guildEmblemColorA.r);
  attribute("guildemblemcolorag", game.guildEmblemColorA.g);
  attribute("guildemblemcolorab", game.guildEmblemColorA.b);
  attribute("guildemblemcolorbr", game.guildEmblemColorB.r);
  attribute("guildemblemcolorbg", game.guildEmblemColorB.g);
  attribute("guildemblemcolorbb", game.guildEmblemColorB.b);
  attribute("guildemblemcolorcr", game.guildEmblemColorC.r);
  attribute("guildemblemcolorcg", game.guildEmblemColorC.g);
  attribute("guildemblemcolorcb", game.guildEmblemColorC.b);
  attribute("guildemblemcustomid", game.guildEmblemCustomID);
  for (const LifetimeCounterField& counter : kLifetimeCounters) attribute(counter.name, game.*counter.member);
  attribute("totalplaytimeseconds", game.totalPlayTimeSeconds);
  attribute("totalplaytimeminutes", game.totalPlayTimeMinutes);
  attribute("totalplaytimehours", game.totalPlayTimeHours);
  attribute("godabilityequipped", game.godAbilityEquipped);
  attribute("godabilitypower", game.godAbilityPower);
  // XML names are case-sensitive, so the mixed case of these five has to be kept for existing
  // saves to load.
  attribute("worldCurrencyRate", game.worldCurrencyRate);
  attribute("worldExperienceRate", game.worldExperienceRate);
  attribute("worldDropRate", game.worldDropRate);
  attribute("worldMonsterStrength", game.worldMonsterStrength);
  attribute("worldGuildPoints", game.worldGuildPoints);
}

// Writes each child under `root`. Where a plain overload and a template fit equally well, C++
// prefers the plain one, so a `std::vector<int>` goes to the built-in list helper and the `Record`
// templates receive only the remaining lists and tables.
struct ChildWriter {
  // The name is not passed on, so `Inventory::SaveToXml` has to create the element under the very
  // name by which `ChildReader` looks it up.
  void operator()(const char*, const Inventory& inventory) const { inventory.SaveToXml(root); }
  void operator()(const char* name, const LootFilterOptions& filter) const { filter.SaveToXml(root, name); }
  void operator()(const char* name, const std::vector<int>& list) const { XmlHelper::AddBuiltInList(root, list, name); }
  void operator()(const char* name, const std::vector<std::string>& list) const {
    XmlHelper::AddBuiltInList(root, list, name);
  }
  void operator()(const char* name, const OrderedTable<int>& table) const {
    XmlHelper::SaveDictionaryToXml(root, table, name);
  }
  template <typename Record>
  void operator()(const char* name, const std::vector<Record>& list) const {
    XmlHelper::AddIXmlList(root, list, name);
  }
  template <typename Record>
  void operator()(const char* name, const OrderedTable<Record>& table) const {
    XmlHelper::SaveIXmlDictionary(root, table, name);
  }

  // A handle to the root and not a copy of the tree, which is why const operators can add elements
  // through it.
  XmlElement root;
};

// The counterpart of `ChildWriter`: each type written there needs an overload here that reads the
// same form back.
struct ChildReader {
  // pugixml answers a missing child with an empty node, so the inventory and the filters are asked
  // to load even when their element is absent.
  void operator()(const char* name, Inventory& inventory) const { inventory.LoadFromXml(root.child(name)); }
  void operator()(const char* name, LootFilterOptions& filter) const { filter.LoadFromXml(root.child(name)); }
  void operator()(const char* name, std::vector<int>& list) const { XmlHelper::LoadIntList(root, list, name); }
  void operator()(const char* name, std::vector<std::string>& list) const {
    XmlHelper::LoadStringList(root, list, name);
  }
  void operator()(const char* name, OrderedTable<int>& table) const {
    XmlHelper::LoadStringIntDictionary(root, table, name);
  }
  template <typename Record>
  void operator()(const char* name, std::vector<Record>& list) const {
    XmlHelper::LoadIXmlList(root, list, name);
  }
  template <typename Record>
  void operator()(const char* name, OrderedTable<Record>& table) const {
    XmlHelper::LoadIXmlDictionary(root, table, name);
  }

  XmlElement root;
};

/// An attribute that is missing or does not parse leaves its field as it is.
struct AttributeReader {
  void operator()(const char* name, std::string& text) const {
    text = XmlHelper::LoadStringAttribute(root, name, text);
  }
  template <typename T>
  void operator()(const char* name, T& value) const {
    value = XmlHelper::LoadAttribute(root, name, value);
  }

  XmlElement root;
};

struct DocumentText : pugi::xml_writer {
  // pugixml may deliver the output in several pieces, so each is appended. The pieces are not
  // null-terminated; `size` alone marks their end.
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  std::string text;
};

// Expects `save` to have been reset, since fields without data in the document keep their value
// and would otherwise carry over from the previous game. It can throw with the game half filled,
// and `LoadData` then clears it.
void ReadGame(XmlElement root, SaveFile& save) {
  // Expeditions of older saves need the time away and the loot filter, which the document holds after them.
  AttributeReader{root}("timesaved", save.timeSaved);
  // Has to follow the read of "timesaved", which it parses. It throws when that text is no date,
  // so such a document fails before any of its children are read.
  save.CalculateTimeSinceLastSave();
  // The walk below comes to this element again in its usual place.
  ChildReader{root}("lootfilteroptions", save.lootFilterOptions);

  VisitChildren(save, ChildReader{root});
  VisitAttributes(save, AttributeReader{root});
  if (save.characterRoster.empty()) throw Error("the guild has no members");
}

}  // namespace

// Builds the whole tree in memory and then turns it into text. The const covers the manager only:
// the open game's `timeSaved` changes with each call.
std::string SaveManager::GetSaveData() const {
  SaveFile& save = *SaveFile::Instance;
  // Has to come before the attributes are visited, or the document would carry the time of an
  // earlier stamp.
  save.StampTimeSaved();

  pugi::xml_document document;
  const XmlElement root = document.append_child("root");
  // These two describe the build and not the game, so they stand outside the shared walk. The
  // first decides whether a document opens at all, the second whether its game is upgraded after
  // loading.
  XmlHelper::AddNewAttribute(root, versionNumber, "versionnumber");
  XmlHelper::AddNewAttribute(root, internalVersionNumber, "internalversionnumber");
  VisitAttributes(save, [root](const char* name, const auto& value) { XmlHelper::AddNewAttribute(root, value, name); });
  VisitChildren(save, ChildWriter{root});

  DocumentText written;
  document.save(written, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  // `text` is a member of a local and would be copied by a plain return; the move spares a second
  // copy of the whole document.
  return std::move(written.text);
}

// Turns text into a tree without judging its size or version, which `OpenDocument` adds. Damage
// throws a plain `Error`, which `RefusalOf` reports as `NotAGame`; an unreadable encoding has a
// refusal of its own.
SaveManager::Document SaveManager::ParseDocument(std::string_view text) {
  if (text.empty()) throw Error("Data is empty.");
  pugi::xml_encoding encoding = pugi::encoding_utf8;
  switch (DocumentEncoding::Of(text)) {
    case DocumentEncoding::Utf8:
      break;
    case DocumentEncoding::Latin1:
      encoding = pugi::encoding_latin1;
      break;
    case DocumentEncoding::Other:
      throw RefusedGame(Refusal::UnknownEncoding, "it is declared in {}, which the game does not read",
                        DocumentEncoding::DeclaredName(text));
  }
  auto document = std::make_unique<pugi::xml_document>();
  // `load_buffer` works on its own copy, so the document does not depend on `text` afterwards.
  // `parse_ws_pcdata_single` keeps white space that is an element's sole content, so a value made
  // only of spaces survives, while the indentation between elements is dropped.
  const pugi::xml_parse_result result =
      document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, encoding);
  // Tested first because this status also makes `result` false and would otherwise be reported as
  // damage.
  if (result.status == pugi::status_no_document_element) throw Error("Doc is empty");
  if (!result) throw Error("the document is damaged at byte {}: {}", result.offset, result.description());
  return document;
}

SaveManager::Document SaveManager::OpenDocument(std::string_view text) const {
  // Comes before parsing, so that an oversized text costs no tree. A text of exactly
  // `largestDocument` bytes passes.
  if (text.size() > largestDocument) {
    throw RefusedGame(Refusal::TooLarge, "it is {} bytes, more than the {} that a save holds", text.size(),
                      largestDocument);
  }
  Document document = ParseDocument(text);
  // The title would not show it, nor does a slot open it.
  if (IsOfAnOlderVersion(document->document_element())) {
    throw RefusedGame(Refusal::OlderVersion, "the game is of an older version");
  }
  return document;
}

// Replaces the open game with the document's. A failure up to and including the limit check leaves
// the open game untouched; a later one leaves no game open. `TryGame` sets the open game aside
// first for that reason.
void SaveManager::LoadData(const pugi::xml_document* doc, DocumentLimits::Source source) const {
  if (!doc) throw Error("Could not load because the doc was null.");
  const XmlElement root = doc->document_element();
  if (!root) throw Error("Could not load because the doc had no root.");

  DocumentLimits::Check(root, source);

  SaveFile& save = *SaveFile::Instance;
  // Gives `ReadGame` the clean state it needs, and comes after the checks so that a refused
  // document does not cost the player the open game.
  save.CloseGame();
  try {
    ReadGame(root, save);
    RepairLoadedGame(save);
    const int savedVersion = XmlHelper::LoadIntAttribute(root, "internalversionnumber");
    // Runs on a game already read and repaired, and before the final check. A document with this
    // build's own number, or a higher one, skips it.
    if (savedVersion < internalVersionNumber) UpgradeLoadedGame(save, savedVersion);
    OnPostLoad();
  } catch (...) {
    // Clears the partly loaded game, so that callers meet either a complete game or none.
    save.CloseGame();
    throw;
  }
}

// Only a lower number counts as older; an equal or higher one passes.
bool SaveManager::IsOfAnOlderVersion(XmlElement root) const {
  return XmlHelper::LoadIntAttribute(root, "versionnumber") < versionNumber;
}

void SaveManager::OnPostLoad() const { GodsManager::Instance->RunSanityCheck(); }

// Loading writes into the one `SaveFile`, so a trial has to borrow it: the open game is set aside,
// the text is loaded in its place, `withGame` sees the result, and the open game returns whether
// or not something threw. Changes that `withGame` makes to the game are lost.
void SaveManager::TryGame(std::string_view text, DocumentLimits::Source source,
                          const std::function<void()>& withGame) const {
  // Refers to the `GameState` part alone, so the player's options stay out of the exchange.
  GameState& game = *SaveFile::Instance;
  GameState openGame = std::exchange(game, GameState());
  // The game on trial is not the one being played: what its members have done earns the open game nothing.
  MenuManager* menus = MenuManager::Instance.Get();
  const bool inASaveFile = menus && std::exchange(menus->inASaveFile, false);
  // Moves `openGame` away and so may run only once; the catch block rethrows and does not reach
  // the second call.
  const auto restore = [&] {
    if (menus) menus->inASaveFile = inASaveFile;
    game = std::move(openGame);
  };
  try {
    // The document goes before `withGame` runs, so that the two are never in memory together.
    LoadData(OpenDocument(text).get(), source);
    if (withGame) withGame();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// Answers by a full load that is then undone, so a true covers limits, repairs and upgrades as
// well as parsing, at the cost of a real load.
bool SaveManager::WouldLoad(std::string_view text) const {
  try {
    TryGame(text);
    return true;
  } catch (const std::exception& error) {
    Log::Info("The game would not load: {}", error.what());
    return false;
  }
}

}  // namespace qm
