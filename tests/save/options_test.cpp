/*
 * Checks how player options and the language choice are written to their files, read back,
 * repaired and upgraded. A test changes the options inside the open save, stores them through the
 * save manager, then damages or replaces the bytes in the fake file system and loads again. The
 * order of saves matters: a second save leaves the first one as the backup, and the fallback tests
 * rely on that. Loads go through a reset first, so no value can linger in memory and pass for a
 * loaded one.
 */
#include <gmock/gmock.h>

#include "engine/locale/localization.h"
#include "save/options_file.h"
#include "save/save_fixture.h"
#include "support/captured_log.h"

namespace qm {
namespace {

struct OptionsTest : SaveFixture {
  static constexpr std::string_view kOptionsFile = "SaveOptionsv1.es3";

  static PlayerOptions& Options() { return Save(); }

  // Resets the options before the load, so that a value seen afterwards came from a file or from
  // the defaults and not from what the test set earlier.
  static void LoadAfresh() {
    Options() = PlayerOptions();
    Saves().LoadOptions();
  }

  static void Store(std::string_view file, std::initializer_list<StoreFile::Entry> entries) {
    for (const auto& [key, value] : entries) SaveStore::Current().Save(file, key, value);
    SaveStore::Current().StoreCachedFile(file);
  }
};

// Flips one switch at a time in the written file, reads it and writes it again. If two switches
// shared a key or a field, the second document would differ from the flipped one.
TEST_F(OptionsTest, EverySwitchHasAKeyOfItsOwn) {
  const StoreFile defaults = OptionsFile::Write(PlayerOptions(), 0);
  // Pins the number of entries, so whoever adds an option to the writer has to change this count
  // too.
  ASSERT_EQ(defaults.Entries().size(), 34u);
  for (const auto& [key, value] : defaults.Entries()) {
    if (!std::holds_alternative<bool>(value) || key == "DoesASaveExist") continue;
    StoreFile flipped = defaults;
    flipped.Set(key, !std::get<bool>(value));
    PlayerOptions options;
    OptionsFile::Read(flipped, options);
    EXPECT_EQ(OptionsFile::Write(options, 0).Entries(), flipped.Entries()) << key;
  }
}

TEST_F(OptionsTest, ComeFromTheFileElseItsBackupElseTheDefaults) {
  // Two saves in a row put 20 in the file and leave 10 in the backup.
  Options().musicVolumeOption = 10;
  Saves().SaveOptions();
  Options().musicVolumeOption = 20;
  Options().fpsLimitOption = 30;
  Saves().SaveOptions();
  LoadAfresh();
  EXPECT_EQ(Options().musicVolumeOption, 20);
  // Loading also applies the frame limit to the display, beyond filling the field.
  EXPECT_EQ(platform.display.targetFrameRate, 30);

  // One flipped bit makes the whole file unreadable, so the load takes 10 from the backup.
  BytesOf(kOptionsFile)[40] ^= 1;
  LoadAfresh();
  EXPECT_EQ(Options().musicVolumeOption, 10);

  // With both files unusable the defaults apply: volume 50, and a width taken from the screen.
  BytesOf("SaveOptionsv1_bak.es3").clear();
  LoadAfresh();
  EXPECT_EQ(Options().musicVolumeOption, 50);
  EXPECT_EQ(Options().resolutionWidthOption, platform.display.screenSize.width);
}

TEST_F(OptionsTest, TellTheWindowHowToOpenBeforeTheGameStarts) {
  const auto plan = [this] { return OptionsFile::ReadWindowPlan(platform.Files(), platform.DataFolder()); };
  // With no options file yet, the plan is full screen with no size of its own.
  EXPECT_TRUE(plan().fullScreen);
  EXPECT_EQ(plan().size, std::nullopt);

  Options().fullscreenModeOption = false;
  Options().resolutionWidthOption = 1024;
  Options().resolutionHeightOption = 768;
  Saves().SaveOptions();
  Options().resolutionWidthOption = 1600;
  Options().resolutionHeightOption = 900;
  Saves().SaveOptions();
  EXPECT_FALSE(plan().fullScreen);
  EXPECT_EQ(plan().size, (Resolution{1600, 900}));

  // The damaged file holds 1600 by 900, so the answer must be the older 1024 by 768 from the
  // backup.
  BytesOf(kOptionsFile)[40] ^= 1;
  EXPECT_EQ(plan().size, (Resolution{1024, 768}));
}

TEST_F(OptionsTest, AValueThatTheScreenCouldNotHaveChosenTakesTheDefault) {
  LoadAfresh();
  // Taken after a load without a file, so that it includes what loading takes from the device,
  // such as the resolution.
  const PlayerOptions defaults = Options();
  // Seven numbers that are out of range and one text where a switch belongs.
  Store(kOptionsFile, {{"OptionMusicVolume", 101},
                       {"OptionSoundEffectsVolume", -1},
                       {"OptionTextTypeSpeed", 0},
                       {"OptionFPSLimit", 1},
                       {"OptionPartyTargetAI", 4},
                       {"OptionCursorChoice", 999},
                       {"OptionResolutionWidth", 0},
                       {"OptionAutosave", std::string("no")}});
  LoadAfresh();
  EXPECT_EQ(Options(), defaults);

  // A scale beyond the ends is taken as the nearest end that the device offers.
  for (const auto& [mobile, stored, scale] : {std::tuple(false, 7, 6), {false, -9, -4}, {true, -3, 0}}) {
    // On desktop the scale runs from -4 to 6, so 7 becomes 6 and -9 becomes -4. On mobile the
    // lower end is 0, so -3 becomes 0.
    platform.mobile = mobile;
    Store(kOptionsFile, {{"OptionUIScale", stored}});
    LoadAfresh();
    EXPECT_EQ(Options().uiScaleOption, scale) << stored;
  }
}

TEST_F(OptionsTest, OldFilesGetTheEffectOptionsBack) {
  // Both versions are logged as old, but only 101 has its effect options put back: hidden damage
  // numbers are shown again and effects go from 1 to 3. At 102 the stored values stand.
  for (const int version : {101, 102}) {
    Store(kOptionsFile,
          {{"internalversionnumber", version}, {"OptionSeeDamageNumbers", false}, {"OptionTotalEffects", 1}});
    const CapturedLog log;
    LoadAfresh();
    EXPECT_EQ(Options().seeDamageNumbersOption, version == 101);
    EXPECT_EQ(Options().totalEffectsOption, version == 101 ? 3 : 1);
    EXPECT_EQ(log.Count(fmt::format("OLD OPTION SAVE DETECTED! v{}", version)), 1);
  }
}

TEST_F(OptionsTest, AFirstLaunchOrACurrentFileIsNotOld) {
  const CapturedLog firstLaunch;
  LoadAfresh();
  EXPECT_EQ(firstLaunch.Count("OLD OPTION"), 0);

  // A save stamps the current version, so the load after it finds nothing to upgrade.
  Saves().SaveOptions();
  const CapturedLog relaunch;
  LoadAfresh();
  EXPECT_EQ(relaunch.Count("OLD OPTION"), 0);
}

TEST_F(OptionsTest, ALanguageFileCountsOnlyWhenItNamesALanguage) {
  const std::string file = Saves().GetLanguageSaveFile();
  Localization::Current().SetLanguage(Language::kJapanese);
  Saves().SaveLanguage();
  // Switched away from Japanese, so that only the load can bring it back.
  Localization::Current().SetLanguage(Language::kEnglish);
  EXPECT_TRUE(Saves().LoadLanguage());
  EXPECT_EQ(Localization::Current().CurrentLanguage(), Language::kJapanese);

  // A readable file with an unknown name is refused just like unreadable bytes.
  Store(file, {{"CurrentLanguage", std::string("Elvish")}});
  EXPECT_FALSE(Saves().LoadLanguage());
  BytesOf(file) = "rubbish";
  EXPECT_FALSE(Saves().LoadLanguage());
}

}  // namespace
}  // namespace qm
