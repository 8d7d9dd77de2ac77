#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "frame/singleton.h"
#include "save/save_file_names.h"

namespace qm {

/// Reads the few options, and the language, that the scenes before the main scene need.
class SaveManagerMini : public Singleton<SaveManagerMini> {
 public:
  int versionNumber = SaveFileNames::kVersionNumber;
  bool loadOptions = true;
  bool OnlyLoadSkipLogos = true;
  bool checkFlipScreenOption = false;
  bool showStartupLogosOption = true;
  bool flipScreenOption = false;
  /// The scene's sound, whose volume follows the options.
  AudioSource audioSource;

  void Bind(Binder& bind) override;

  std::string GetOptionsSaveFile() const { return SaveFileNames::Options(versionNumber); }
  std::string GetLanguageSaveFile() const { return SaveFileNames::Language(versionNumber); }

  /// From the options file, else its backup, else the defaults.
  void LoadOptions();
  bool LoadLanguage() const;
  void SaveLanguage() const;

 private:
  void OnWake() override;
  bool TryLoadOptions(std::string_view file);
  void ReadOptions(std::string_view file);
};

}  // namespace qm
