#pragma once

#include <string>
#include <vector>

#include "characters/character_types.h"
#include "engine/audio/audio_source.h"
#include "frame/main_menu.h"

namespace qm {

class TavernMenuButton;

/// Where new members are hired. Every open table seats one candidate, until the town restocks or the player calls for
/// a fresh crowd. Candidates are not saved.
class TavernMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();
  void GenerateCharacters();
  void HireCharacter(const CharacterPtr& characterToHire);
  void ShuffleCharacters();

 private:
  void OnWake() override;
  void OnHidden() override { tavernBackgroundLoop_.Stop(); }

  std::vector<Ref<TavernMenuButton>> tavernMenuButtons_;
  std::string roomSound_;
  AudioSource tavernBackgroundLoop_{ClipKind::Ambience};
};

}  // namespace qm
