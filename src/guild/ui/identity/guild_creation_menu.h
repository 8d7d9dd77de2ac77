#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "frame/main_menu.h"

namespace qm {

class GuildEmblemDisplay;
class Image;
class Label;
class ModdingUIManager;
class Pager;
class TextField;

/// Where the guild gets its name and emblem: the last step of a new game, and open to change later. Every choice is
/// written straight into the game.
class GuildCreationMenu : public MainMenu {
 public:
  Ref<TextField> nameInput;

  void Bind(Binder& bind) override;

  /// Gives a new game's guild a random name and emblem.
  void Initialize();
  /// False edits the guild of a game under way.
  void StartMenu(bool guildCreationMode);
  void UpdateMenu();
  /// Gives the guild the name in the field.
  void UpdateGuildName();
  void UpdateLayers() override;
  void GoBackOneStep() override;
  static std::string GetRandomGuildName();

  // The emblem (guild_creation_emblem.cpp).
  void UpdateColor(const Color& newColor);
  void AddCustomGuildEmblem(std::string_view customID);

 private:
  void OnWake() override;

  void ButtonRandomName();
  void ButtonConfirmCharacter();
  void ButtonConfirmYes();
  void ButtonHandleBack();

  void BindEmblem(Binder& bind);
  void UpdateGuildEmblems();
  static void RollSymbols();
  static void RollColors();
  void ButtonRandomEmblem();
  void ButtonRandomColors();
  void ButtonFlipEmblem();
  void ButtonOpenIconPanel(int iconTypeID);
  void TurnIconPage(int step);
  void UpdateEmblemIcon(int newIcon);
  void ButtonOpenColorPanel(int colorTypeID);
  void ButtonOpenCustomEmblemPanel();
  void ButtonOpenHowToCustomPanel();

  Ref<Label> titleText_;
  Ref<Label> nameInputMessageText_;
  Ref<Label> guildNameText_;
  Ref<Image> finishButtonImage_;
  Ref<Label> confirmationInfoText_;
  Ref<Object> confirmationPanel_, iconPanel_, colorPanel_, customGuildPanel_, howToCustomPanel_;
  Ref<Object> customGuildButton_;
  bool guildCreationMode_ = true;

  std::vector<Ref<GuildEmblemDisplay>> guildEmblemDisplays_;
  std::vector<Ref<Image>> guildEmblemImages_;
  std::vector<Ref<Image>> colorButtonImages_;
  Ref<Image> flipEmblemImage_;
  Ref<Label> iconInstructionText_, colorInstructionText_;
  /// Each stands on a button of the symbol panel.
  std::vector<Ref<Image>> symbolChoices_;
  Ref<Pager> iconPager_;
  Ref<ModdingUIManager> customEmblems_;
  Ref<Label> customFolderText_;
  int currentIconChoosing_ = 0;
  int currentIconPage_ = 0;
  int currentColorChoosing_ = 0;
};

}  // namespace qm
