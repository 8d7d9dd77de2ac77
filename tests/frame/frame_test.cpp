/*
 * Exercises the managers around the game itself: time scale, window focus, menus, controls and
 * language. Each test changes the simulated platform or a shared instance, advances or restarts
 * where the change needs it, and then reads the state that results. Stored files are written
 * through the save store, so that the loading code meets them as it would meet a player's.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/storage/save_store.h"
#include "frame/gameplay_manager.h"
#include "frame/input/input_settings.h"
#include "frame/locale/locale_manager.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"
#include "save/save_manager.h"
#include "support/rules_test.h"

namespace qm {
namespace {

class FrameTest : public RulesTest {
 protected:
  // Only TAVERN names a back menu, so going back from HomeMenu leads nowhere.
  FrameTest() : RulesTest("[menu.TitleMenu]\n[menu.HomeMenu]\n[menu.TAVERN]\nbackMenu = 'HomeMenu'") {}

  template <typename T>
  T& Add() {
    return engine->CurrentScene().Root().AddChild("added").Add<T>();
  }
  // Setting the key changes the cached file; storing that file afterwards is what writes it out.
  static void Store(std::string_view file, std::string_view key, StoreValue value) {
    SaveStore::Current().Save(file, key, std::move(value));
    SaveStore::Current().StoreCachedFile(file);
  }
};

TEST_F(FrameTest, ASecondManagerRemovesItself) {
  const Ref<GameplayManager> first = GameplayManager::Instance;
  const Ref<GameplayManager> second = &Add<GameplayManager>();
  Advance();
  // The reference turns false once its object is destroyed, while the instance must still be the
  // first manager.
  EXPECT_FALSE(second);
  EXPECT_EQ(GameplayManager::Instance, first);
}

TEST_F(FrameTest, APauseReturnsToTheSpeedBeforeIt) {
  // Speeds 1 to 5 stand for the scales 1, 2, 4, 6 and 8. A speed outside them, such as 7, falls
  // back to 1.
  for (const auto& [speed, scale] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 8}, {7, 1}}) {
    GameplayManager::Instance->SetGameplaySpeed(speed);
    GameplayManager::PauseTimeScale();
    EXPECT_TRUE(GameplayManager::IsGamePaused());
    GameplayManager::Instance->ResumeTimeScale();
    EXPECT_EQ(Time::Scale(), scale);
  }
}

TEST_F(FrameTest, AWindowInTheBackgroundSlowsAndFallsSilentOnlyWhenAsked) {
  const auto with = [this](bool focused) {
    platform.display.focused = focused;
    Advance();
    return std::pair(platform.display.targetFrameRate, platform.speakers.ListenerVolume());
  };
  // With both options off, losing the focus changes neither the frame rate nor the volume.
  EXPECT_EQ(with(false), std::pair(120, 1.0f));
  SaveFile::Instance->reduceFPSUnfocusedOption = SaveFile::Instance->muteWhileUnfocusedOption = true;
  EXPECT_EQ(with(true), std::pair(120, 1.0f));
  EXPECT_EQ(with(false), std::pair(5, 0.0f));
  EXPECT_EQ(with(true), std::pair(120, 1.0f));
}

TEST_F(FrameTest, SwitchingKeepsOneLastMenuAndRefusesWithoutATrace) {
  MenuManager& menus = *MenuManager::Instance;
  menus.GoToMenu("TAVERN");
  menus.GoToBackMenu();
  EXPECT_TRUE(menus.inASaveFile);

  EXPECT_THROW(menus.GoToMenu("CELLAR"), Error);
  menus.GoToBackMenu();
  menus.canEnterANewMenu = false;
  menus.GoToMenu("TitleMenu");
  // The unknown menu, the way back that HomeMenu lacks and the blocked switch must each leave both
  // IDs alone. The pair therefore still dates from the move out of TAVERN.
  EXPECT_EQ(menus.lastMenuID + " " + menus.currentMenuID, "TAVERN HomeMenu");

  menus.canEnterANewMenu = true;
  menus.GoToMenu("TitleMenu");
  EXPECT_FALSE(menus.inASaveFile);
}

TEST_F(FrameTest, ControlsOfAnotherVersionOrWithoutDataAreDropped) {
  InputBindings& bindings = Input::Current().bindings;
  bindings.Rebind("MenuBack", Key::B);
  const StringTable remapped = bindings.ToTable();
  InputSettings::SaveInput();
  bindings.ResetToDefaults();
  InputSettings::LoadInput();
  EXPECT_EQ(bindings.ToTable(), remapped);

  // The second file holds its version and nothing else.
  for (const int version : {1, 0}) {
    // The first pass changes only the version in the file saved above, whose bindings are still
    // there. Loading deletes that file, so the second pass starts a new one.
    Store(InputSettings::SaveName, "Version", version);
    InputSettings::LoadInput();
    EXPECT_TRUE(bindings.ToTable().empty());
    EXPECT_FALSE(SaveStore::Current().FileExists(InputSettings::SaveName));
  }
}

TEST_F(FrameTest, TheDevicesLanguageIsTakenOnlyWhenNoneIsSaved) {
  const auto languageOn = [this](SystemLanguage device) {
    platform.language = device;
    // The restart lets a new manager choose the language afresh from what is stored and what the
    // device reports.
    Restart();
    return Add<LocaleManager>().GetLocalization();
  };
  EXPECT_EQ(languageOn(SystemLanguage::Portuguese), Language::kPortuguese);
  // The Portuguese chosen by the first start was saved, so it wins over the device's Japanese.
  EXPECT_EQ(languageOn(SystemLanguage::Japanese), Language::kPortuguese);
  // A saved name that matches no language counts as none, and the device decides again.
  Store(SaveManager::Instance->GetLanguageSaveFile(), "CurrentLanguage", std::string("Elvish"));
  EXPECT_EQ(languageOn(SystemLanguage::Chinese), Language::kChineseSimplified);
}

}  // namespace
}  // namespace qm
