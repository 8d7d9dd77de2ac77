/*
 * Plays the making of a hero and a guild, then the later edits of race, world settings and emblem,
 * through scripted presses, and checks the SaveFile and the text on screen. Tests of the creation
 * pages reach them with GoToHero, while tests of later edits load the mid-game fixture. Pictures
 * are put into the platform's files before a Restart, because they are read as the game starts,
 * and GoToHero has to come after that. The test of TypedText at the end needs no game at all.
 */
#include <gmock/gmock.h>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/skill_info.h"
#include "engine/platform/content_folders.h"
#include "engine/render/image_codec.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "frame/custom_images/modding_manager.h"
#include "frame/menu_manager.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "save/document_limits.h"
#include "save/save_file.h"
#include "screens/creation/character_creation_menu.h"
#include "screens/story/typed_text.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

using namespace std::string_view_literals;

// The sv suffix takes the length from the literal. Built from a plain char pointer, the view would
// end at the first zero byte, after eight bytes.
constexpr std::string_view kOnePixelPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06"
    "\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x00\x05\x00"
    "\x01\xff\x89\x99\x3d\x1d\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

class CreationTest : public GameTest {
 protected:
  // Looks the hero up anew on each call, so it follows the current SaveFile after a Restart. It
  // throws if the roster is empty.
  static Character& Hero() { return *SaveFile::Instance->characterRoster.at(0); }

  void GoToHero() {
    Play(R"(
      include steps/start.pilot
      press title/slot[0]/open
      press worldSettings/confirm
      press worldSettings/yes
      include steps/opening.pilot)");
  }
};

TEST_F(CreationTest, GoingBackFromTheGuildLeavesOnlyTheLastRacesKit) {
  GoToHero();
  // Counted before any race is confirmed: going back from the guild page must take the first
  // race's kit out again and return to this number.
  const size_t itemsWithoutKit = SaveFile::Instance->inventory.itemInventory.size();
  Play("press hero/raceChoices[2]\npress hero/confirm\npress hero/yes\npress guild/back\nexpect hidden cutscene");
  EXPECT_EQ(SaveFile::Instance->inventory.itemInventory.size(), itemsWithoutKit);

  Play("press hero/raceChoices[7]\npress hero/confirm\npress hero/yes");
  // Empty equipment slots hold null pointers, so the worn pieces are counted rather than the
  // slots. A kit left over from race 2 would make the number too high.
  const auto worn = std::ranges::count_if(Hero().equippedEquipment, [](const EquipPtr& piece) { return !!piece; });
  EXPECT_EQ(worn, std::ssize(Hero().Race().startingEquipment));
  // Ability slots stay in the list when empty and hold kEmptySlot, so the abilities are the size
  // less the empty ones.
  EXPECT_EQ(std::ssize(Hero().equippedAbilityIDs) - std::ranges::count(Hero().equippedAbilityIDs, kEmptySlot),
            std::ssize(Hero().Race().startingAbilities));
}

TEST_F(CreationTest, TheKeyboardEditsOnlyTheNameItWasOpenedFor) {
  GoToHero();
  const std::string heroName = Hero().characterName;
  const std::string guildName = SaveFile::Instance->guildName;
  Play("press hero/keyboard\npress nameKeyboard/done");
  EXPECT_EQ(Hero().characterName, heroName);

  // An empty name is refused and the keyboard stays open. "{raceName}é" has 11 characters, B makes
  // 12, and C no longer fits, so the counter reads 12/12. The two backspaces then remove B and é.
  // Since é takes two bytes, limit and backspace must both count characters. The braces show that
  // a name is not filled in as a placeholder when the confirmation quotes it.
  Play(R"(
    press hero/keyboard
    press nameKeyboard/clear
    press nameKeyboard/done
    expect text A name is needed
    press nameKeyboard/nameInputField
    type {raceName}é
    press nameKeyboard/keyB
    press nameKeyboard/keyC
    expect text 12/12
    press nameKeyboard/backspace
    press nameKeyboard/backspace
    press nameKeyboard/done
    press hero/confirm
    expect text {raceName} the
    press hero/yes)");
  EXPECT_EQ(Hero().characterName, "{raceName}");
  EXPECT_EQ(SaveFile::Instance->guildName, guildName);
}

TEST_F(CreationTest, ThePlayersOwnFacesArePagedRoundAndTheirPageReadsAsPageSlashCount) {
  // Thirteen faces at twelve to a page make two pages, with the last face alone on the second.
  for (int face = 0; face < 13; ++face) {
    platform.files.files[ContentFolder() / fmt::format("faces/face{:02}.png", face)] = kOnePixelPng;
  }
  Restart();
  GoToHero();
  Press("hero/customFaceButton");
  Label& page = FindObject("hero/customFacePanel/pager/pageText").Require<Label>();
  // From 1/2 the turns cross the end in both directions: next on 2/2 gives 1/2, and previous on
  // 1/2 gives 2/2. They finish on the second page, which the count of one picture below relies on.
  const std::pair<const char*, const char*> turns[] = {
      {"next", "2/2"}, {"next", "1/2"}, {"previous", "2/2"}, {"previous", "1/2"}, {"previous", "2/2"}};
  EXPECT_EQ(page.Text(), "1/2");
  EXPECT_EQ(FindObjects("hero/customFacePanel/customImage").size(), 12u);
  for (const auto& [button, text] : turns) {
    Press(fmt::format("hero/customFacePanel/pager/{}", button));
    EXPECT_EQ(page.Text(), text) << button;
  }
  EXPECT_EQ(FindObjects("hero/customFacePanel/customImage").size(), 1u) << "the thirteenth face alone";
}

TEST_F(CreationTest, TheNameFieldsTakeNoLongerNameThanASaveMayHold) {
  GoToHero();
  const MenuManager& menus = *MenuManager::Instance;
  // The fields and the save share one limit each. If a field took more, a player could type a name
  // that goes beyond what a save may hold.
  EXPECT_EQ(menus.characterCreationMenu->inputNameInput->Limit(), DocumentLimits::kLongestCharacterName);
  EXPECT_EQ(menus.guildCreationMenu->nameInput->Limit(), DocumentLimits::kLongestGuildName);
}

TEST_F(CreationTest, TheNameFieldAnswersTheDesktopsEditingKeys) {
  GoToHero();
  // Bo replaces the selected name and is then cut. From Aldo, Home and two steps with Shift select
  // Al; cutting leaves do, and pasting at the end gives doAl.
  Play(R"(
    press hero/keyboard
    press nameKeyboard/nameInputField
    key LeftControl+A
    type Bo
    key LeftControl+A
    key LeftControl+X
    type Aldo
    key Home
    key LeftShift+Right
    key LeftShift+Right
    key LeftControl+X
    key End
    key LeftControl+V
    press nameKeyboard/done)");
  EXPECT_EQ(Hero().characterName, "doAl");
  EXPECT_EQ(platform.clipboard, "Al");

  // Copying must leave the text as it is. The cut that follows empties the field, and two pastes
  // give doAl twice.
  Play("press hero/keyboard\npress nameKeyboard/nameInputField\nkey LeftControl+A\nkey LeftControl+C");
  EXPECT_EQ(platform.clipboard, "doAl");
  Play("key LeftControl+X\nkey LeftControl+V\nkey LeftControl+V\npress nameKeyboard/done");
  EXPECT_EQ(Hero().characterName, "doAldoAl");
}

// On a slow frame a key of a chord can go down and up in the same frame as the Control or Shift key is let go; it is
// still a chord. And a key let go before Shift went down is still a plain key.
TEST_F(CreationTest, AChordIsReadFromTheKeysOwnEventsOnSlowFrames) {
  GoToHero();
  Play("press hero/confirm\npress hero/yes\npress guild/nameInput");
  // Queues the events in the order given and then takes one step, so the game gets them all within
  // a single frame.
  const auto inOneFrame = [this](std::initializer_list<std::pair<Key, bool>> keys) {
    for (const auto& [key, down] : keys) platform.Send(KeyEvent{key, down});
    Step();
  };
  // The modifier goes down in a frame of its own; the key's press and release and the modifier's
  // release then share the next. By the end of that frame nothing is held, so reading the keys'
  // state at that point would miss the chord.
  const auto chord = [&](Key modifier, Key key) {
    inOneFrame({{modifier, true}});
    inOneFrame({{key, true}, {key, false}, {modifier, false}});
  };
  // A reference, not a copy: the field writes into the save as it is edited, and each expectation
  // below sees the current name.
  const std::string& guildName = SaveFile::Instance->guildName;
  ASSERT_FALSE(guildName.empty());

  chord(Key::LeftControl, Key::A);
  Play("type Ravens");
  EXPECT_EQ(guildName, "Ravens");
  // Two steps to the left with Shift select "ns" at the end of Ravens. The cut leaves Rave, and
  // the two pastes further down give Ravensns.
  chord(Key::LeftShift, Key::Left);
  chord(Key::LeftShift, Key::Left);
  chord(Key::LeftControl, Key::X);
  EXPECT_EQ(guildName, "Rave");
  EXPECT_EQ(platform.clipboard, "ns");
  chord(Key::LeftControl, Key::V);
  chord(Key::LeftControl, Key::V);
  chord(Key::LeftControl, Key::A);
  chord(Key::LeftControl, Key::C);
  EXPECT_EQ(platform.clipboard, "Ravensns");

  inOneFrame({{Key::End, true}, {Key::End, false}});
  // Home is released before Shift goes down, so it merely moves the caret to the start. Right
  // comes after Shift is released and moves it past the R. Had either key selected text, the typed
  // dash would have replaced it.
  inOneFrame({{Key::Home, true}, {Key::Home, false}, {Key::LeftShift, true}});
  inOneFrame({{Key::LeftShift, false}, {Key::Right, true}, {Key::Right, false}});
  Play("type -");
  EXPECT_EQ(guildName, "R-avensns") << "neither arrow selected anything";
}

// Where there is a pointer, pointing at a race shows it on the hero until the pointer leaves, and pointing at a race
// or a skill describes it in a tooltip; only a press keeps a race, and only a press opens the description panel.
TEST_F(CreationTest, PointingAtARaceShowsAndDescribesItAndPointingAtASkillDescribesIt) {
  GoToHero();
  const auto& races = CharacterMaker::Instance->characterRaceDatabase;
  // Race 2 is pressed and so kept, while race 4 is merely under the pointer; the hero wears race 4
  // for as long as that lasts.
  Play("press hero/raceChoices[2]\nhover hero/raceChoices[4]");
  EXPECT_EQ(Hero().characterRaceID, races.at(4)->GetID());
  const std::string race = FindObject("tooltips/descriptionText").Require<Label>().VisibleText();
  EXPECT_NE(race.find(races.at(4)->GetName()), std::string::npos) << race;
  // Race 5 is passed over on the way to the tab. Once the pointer has left the races, the pressed
  // race 2 must be back and the tooltip gone.
  Play("hover hero/raceChoices[5]\nhover hero/categoryButtons/tab[1]\nexpect hidden tooltips/general");
  EXPECT_EQ(Hero().characterRaceID, races.at(2)->GetID()) << "passing over races keeps the one pressed";
  // This time race 4 is pressed as well, so it must outlast the pointer's leaving.
  Play("hover hero/raceChoices[4]\npress hero/raceChoices[4]\nhover hero/categoryButtons/tab[1]");
  EXPECT_EQ(Hero().characterRaceID, races.at(4)->GetID());
  Play("press hero/categoryButtons/tab[1]");

  // The first skill cell on the page belongs to entry 1 of the database list, not to entry 0.
  const SkillInfo& skill = *SkillDatabase::Instance->skillDatabaseList.at(1);
  Play("hover hero/skills[0]");
  const std::string described = FindObject("tooltips/descriptionText").Require<Label>().VisibleText();
  EXPECT_NE(described.find(skill.GetDescription()), std::string::npos) << described;
  EXPECT_THAT(FindObjects("description/sheet"), testing::IsEmpty()) << "a hover opens no panel";
  Play("press hero/skills[0]\nexpect visible description/sheet\npress description/outside");

  // From here on the same hover must do nothing, so the hero keeps race 4 from the last press.
  platform.mobile = true;
  Play("press hero/categoryButtons/tab[0]\nhover hero/raceChoices[5]");
  EXPECT_EQ(Hero().characterRaceID, races.at(4)->GetID()) << "on a phone only a press chooses";
}

TEST_F(CreationTest, APictureInTheFacesFolderCanBeChosenAndABrokenOneIsSkipped) {
  const std::filesystem::path folder = ContentFolder() / "faces";
  platform.files.files[folder / "a/deeper.png"] = kOnePixelPng;
  // The first 20 bytes alone start like a picture but break off, so decoding fails and the file
  // must be left out of the keys below.
  platform.files.files[folder / "broken.png"] = kOnePixelPng.substr(0, 20);
  platform.files.files[folder / "knight.png"] = kOnePixelPng;
  Allow("broken.png");
  Restart();
  GoToHero();

  Play("press hero/customFaceButton\npress hero/customImage[0]\npress hero/customFacePanel/close");
  // The key starts at the content folder and has no extension, so a save moved to another device
  // still finds its face.
  const std::string key = "content/faces/knight";
  EXPECT_EQ(Hero().customFaceID, key) << "a key holds nothing of this machine's folders";
  const ModdingManager& images = *ModdingManager::Instance;
  std::vector<std::string> keys;
  for (const auto& [loaded, sprite] : images.customSpritesDictionary) keys.push_back(loaded);
  // A picture lying directly in the folder comes before those in subfolders, although "a/deeper"
  // sorts before "knight" by name.
  EXPECT_EQ(keys, (std::vector<std::string>{"content/faces/knight", "content/faces/a/deeper"}));
  // The extension, the full path and even another device's folders in front must lead to the same
  // picture as the plain key.
  for (const std::string& alias : {key + ".png", (folder / "knight").string(), (folder / "knight.png").string(),
                                   std::string("/another/device/content/faces/knight")}) {
    EXPECT_EQ(images.GetCustomFace(alias), images.GetCustomFace(key)) << alias;
  }
  // An unknown name and the name of a folder must not end up at the knight by a loose match.
  EXPECT_NE(images.GetCustomFace("gone"), images.GetCustomFace(key));
  EXPECT_NE(images.GetCustomFace((folder / "a").string()), images.GetCustomFace(key));

  // Random colours belong to the drawn face, so choosing them gives up the picture.
  Press("hero/randomColors");
  EXPECT_EQ(Hero().customFaceID, "");
}

TEST_F(CreationTest, ThePlayersPicturesAreReadOnlyUpToTheirShareOfMemory) {
  // All clear, at the largest size a picture may have: a small file that takes 64 MB once decoded.
  const TemporaryFolder disk;
  WritePng(Bitmap(4096, 4096), disk.path / "large.png");
  const std::string large = DiskFileSystem().Read(disk.path / "large.png");
  const std::filesystem::path folder = ContentFolder() / "faces";
  // The files are read by name. Three large pictures take 3 × 64 MB = 192 MB, the tiny d.png still
  // fits after them, and the fourth large one is refused. The encoded bytes are made once and
  // shared by all four names.
  for (const char* name : {"a.png", "b.png", "c.png", "e.png"}) platform.files.files[folder / name] = large;
  platform.files.files[folder / "d.png"] = kOnePixelPng;
  // Whatever trails its picture, a file this large is no face.
  platform.files.files[folder / "f.png"] = std::string(kOnePixelPng) + std::string(std::size_t{16} << 20, '\0');
  Allow("e.png: the faces and emblems read before it take all the memory kept for them");
  Allow("f.png: cannot read");
  Restart();
  Play("until menu TitleMenu");

  std::vector<std::string> keys;
  for (const auto& [loaded, sprite] : ModdingManager::Instance->customSpritesDictionary) keys.push_back(loaded);
  EXPECT_THAT(keys, testing::ElementsAre("content/faces/a", "content/faces/b", "content/faces/c", "content/faces/d"));
}

TEST_F(CreationTest, AChangeOfRaceKeepsTheMembersSkills) {
  Play("fixture mid-game");
  // The race menu works on the MenuManager's current character, so it is set before the menu
  // opens. The pointer kept here lets the same member be checked afterwards.
  const CharacterPtr member = MenuManager::Instance->currentCharacter = SaveFile::Instance->characterRoster[1];
  const int level = member->GetOverallLevel();
  // nextRace steps on from the pressed choice, so the race that is confirmed is the one reached by
  // the step. There is no back button when an existing member changes race.
  Play(R"(
    menu CharacterChangeRaceMenu
    expect hidden hero/backButton
    press hero/raceChoices[8]
    press hero/nextRace
    press hero/confirm
    press hero/yes
    expect menu GodsShrineMenu)");
  EXPECT_EQ(member->characterRaceID, "waykin");
  EXPECT_EQ(member->GetOverallLevel(), level);
}

TEST_F(CreationTest, EditingTheWorldChangesOnlyTheRowThatIsPressed) {
  Play("fixture mid-game");
  SaveFile& game = *SaveFile::Instance;
  // Set directly, as a value the menu has to carry through unchanged. The exact comparison below
  // works because the number must be left alone, not rounded to a button's value or computed
  // again.
  game.worldDropRate = 1.1f;
  Play(R"(
    menu WorldSettingsMenuEdit
    press worldSettings/experienceRateButtons[9]
    press worldSettings/back
    expect menu HomeMenu)");
  EXPECT_EQ(game.worldDropRate, 1.1f);
  EXPECT_GT(game.worldExperienceRate, 1);

  // The preset does change several rows at once: drops fall below the normal rate of 1 and
  // monsters rise above it.
  Play("menu WorldSettingsMenuEdit\npress worldSettings/hardest");
  EXPECT_LT(game.worldDropRate, 1);
  EXPECT_GT(game.worldMonsterStrength, 1);
}

TEST_F(CreationTest, OnlyTheTopSymbolCanBeChosenWithoutLosingAnEmblemOfOnesOwn) {
  Play("fixture mid-game");
  SaveFile& game = *SaveFile::Instance;
  game.guildEmblemCustomID = "banner";
  // choice[1] on the second page stands for symbol 13, so the index on a page is counted on from
  // the pages before it. The custom emblem must survive this choice, as it concerns the top
  // symbol.
  Play(R"(
    menu GuildEditMenu
    press guild/symbol[2]
    press guild/iconPager/next
    press guild/choice[1]
    press guild/iconPanel/close)");
  EXPECT_EQ(game.guildEmblemSymbolC, 13);
  EXPECT_EQ(game.guildEmblemCustomID, "banner");
  // Any choice for a lower symbol replaces the custom emblem, so its ID is cleared.
  Play("press guild/symbol[1]\npress guild/choice[0]");
  EXPECT_EQ(game.guildEmblemCustomID, "");
}

TEST(TypedTextTest, FadesWholeLettersAndNeverCutsATag) {
  // One letter is fully shown, the next gets opacity 50, the one after it 7, and the rest 0. The
  // tag's two digits are decimal.
  EXPECT_EQ(TypedText("abcde", 1, 50, 7), "a<alpha=#50>b<alpha=#07>c<alpha=#00>de");
  // Opacities above 99 are held at 99, as with 250 and 120. The colour tag passes through whole
  // without counting as a letter, and a letter of several bytes is not split.
  EXPECT_EQ(TypedText("é<color=red>墨<lt>b", 0, 250, 120), "<alpha=#99>é<color=red><alpha=#99>墨<alpha=#00><lt>b");
  // A "<" that opens no tag is an ordinary letter and fades like one, and so does a space.
  EXPECT_EQ(TypedText("a < b > c", 2, 10, 1), "a <alpha=#10><<alpha=#01> <alpha=#00>b > c");
  // The last letters still close with the invisible tag.
  EXPECT_EQ(TypedText("ab", 1, 10, 1), "a<alpha=#10>b<alpha=#00>");
  // The closing tag keeps its place right after the last letter, with the invisible tag behind it.
  EXPECT_EQ(TypedText("a<i>bc</i>", 1, 10, 1), "a<i><alpha=#10>b<alpha=#01>c</i><alpha=#00>");
}

}  // namespace
}  // namespace qm
