/*
 * Holds the emblem half of the guild creation menu: random rolls, flipping, and the panels for
 * symbols, colours and custom images. Handlers write a choice straight into the save file and then
 * call UpdateGuildEmblems, which redraws from the save, so no separate draft exists that could be
 * cancelled. Opening the symbol or colour panel records which layer is being edited, and the later
 * choice is applied to that layer. A non-empty custom ID outranks the two lower symbols, which is
 * why several handlers clear it.
 */
#include <array>

#include "characters/character_maker.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/custom_images/modding_manager.h"
#include "frame/custom_images/modding_ui_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/ui/pager.h"
#include "frame/ui/text_color.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "guild/ui/identity/guild_emblem_display.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr int kEmblemLayers = 3;
constexpr int kTopEmblemLayer = 2;

// Returns a reference into the live save, so assigning to the result changes the game at once. The
// table holds member pointers indexed by layer, and at() throws for a layer outside 0 to 2.
int& EmblemSymbol(int layer) {
  constexpr std::array kSymbols = {&GameState::guildEmblemSymbolA, &GameState::guildEmblemSymbolB,
                                   &GameState::guildEmblemSymbolC};
  return (*SaveFile::Instance).*kSymbols.at(layer);
}

Color& EmblemColor(int layer) {
  constexpr std::array kColors = {&GameState::guildEmblemColorA, &GameState::guildEmblemColorB,
                                  &GameState::guildEmblemColorC};
  return (*SaveFile::Instance).*kColors.at(layer);
}

}  // namespace

void GuildCreationMenu::BindEmblem(Binder& bind) {
  bind.Field("guildEmblemDisplay", guildEmblemDisplays_);
  bind.Field("guildEmblemImages", guildEmblemImages_);
  bind.Field("colorButtonImages", colorButtonImages_);
  bind.Field("flipEmblemImage", flipEmblemImage_);
  bind.Handler("ButtonRandomEmblem", &GuildCreationMenu::ButtonRandomEmblem);
  bind.Handler("ButtonRandomColors", &GuildCreationMenu::ButtonRandomColors);
  bind.Handler("ButtonFlipEmblem", &GuildCreationMenu::ButtonFlipEmblem);

  bind.Field("iconPanel", iconPanel_);
  bind.Field("iconInstructionText", iconInstructionText_);
  bind.Field("symbolChoices", symbolChoices_);
  bind.Field("iconPager", iconPager_);
  bind.Handler("ButtonOpenIconPanel", &GuildCreationMenu::ButtonOpenIconPanel);
  bind.Handler("ButtonIconPanelPageUp", [this] { TurnIconPage(1); });
  bind.Handler("ButtonIconPanelPageDown", [this] { TurnIconPage(-1); });
  // Turns a button's place on the page into a symbol number. With 12 buttons on a page, button 5
  // on page 2 gives 2 * 12 + 5 = 29, the same sum by which TurnIconPage fills the buttons.
  bind.Handler<int>("ButtonChooseIcon",
                    [this](int button) { UpdateEmblemIcon(currentIconPage_ * Count(symbolChoices_) + button); });
  bind.Handler("ButtonCloseIconPanel", [this] { ButtonMappingManager::ClosePanel(*iconPanel_); });

  bind.Field("colorPanel", colorPanel_);
  bind.Field("colorInstructionText", colorInstructionText_);
  bind.Handler("ButtonOpenColorPanel", &GuildCreationMenu::ButtonOpenColorPanel);
  bind.Handler("ButtonCloseColorPanel", [this] { ButtonMappingManager::ClosePanel(*colorPanel_); });

  bind.Field("customGuildButton", customGuildButton_);
  bind.Field("customGuildPanel", customGuildPanel_);
  bind.Field("customImagePages", customEmblems_);
  bind.Field("howToCustomPanel", howToCustomPanel_);
  bind.Field("customFolderText", customFolderText_);
  bind.Handler("ButtonOpenCustomEmblemPanel", &GuildCreationMenu::ButtonOpenCustomEmblemPanel);
  bind.Handler("ButtonCloseCustomFacePanel", [this] { ButtonMappingManager::ClosePanel(*customGuildPanel_); });
  bind.Handler("ButtonOpenHowToCustomPanel", &GuildCreationMenu::ButtonOpenHowToCustomPanel);
  bind.Handler("ButtonCloseHowToCustomPanel", [this] { ButtonMappingManager::ClosePanel(*howToCustomPanel_); });
}

// Brings the symbol previews, colour buttons, flip button and emblem displays in line with the
// save. It has to run after a change to the emblem fields, because those widgets keep showing the
// old values until then. The image lists need an entry for each of the three layers, or at()
// throws.
void GuildCreationMenu::UpdateGuildEmblems() {
  for (int layer = 0; layer < kEmblemLayers; ++layer) {
    guildEmblemImages_.at(layer)->SetSprite(GuildEmblemDisplay::SymbolOf(layer, EmblemSymbol(layer)));
    colorButtonImages_.at(layer)->SetColor(EmblemColor(layer));
  }
  flipEmblemImage_->SetColor(SaveFile::Instance->guildEmblemFlip ? TextColor::Green() : Color::White());
  for (const Ref<GuildEmblemDisplay>& emblem : guildEmblemDisplays_) emblem->UpdateGuildEmblemFromSaveFile();
}

void GuildCreationMenu::RollSymbols() {
  for (int layer = 0; layer < kEmblemLayers; ++layer) {
    EmblemSymbol(layer) = Random::Range(0, GuildEmblemDisplay::SymbolCount(layer));
  }
}

void GuildCreationMenu::RollColors() {
  for (int layer = 0; layer < kEmblemLayers; ++layer) {
    EmblemColor(layer) = CharacterMaker::Instance->GetRandomColorFromDatabase();
  }
}

void GuildCreationMenu::ButtonRandomEmblem() {
  AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
  SaveFile& game = *SaveFile::Instance;
  // A custom image is drawn in place of the two lower symbols, so a leftover ID would hide most of
  // the roll.
  game.guildEmblemCustomID.clear();
  RollSymbols();
  // Toggling on an even chance makes both orientations equally likely, whichever one was set
  // before.
  if (Helper::RollChance(0.5f)) game.guildEmblemFlip = !game.guildEmblemFlip;
  UpdateGuildEmblems();
}

void GuildCreationMenu::ButtonRandomColors() {
  AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
  // Rolling colours gives up a custom image as well, whereas picking a single colour through
  // UpdateColor keeps it.
  SaveFile::Instance->guildEmblemCustomID.clear();
  RollColors();
  UpdateGuildEmblems();
}

void GuildCreationMenu::ButtonFlipEmblem() {
  AudioManager::Instance->PlaySound(SoundId::kAbilitySteal);
  SaveFile::Instance->guildEmblemFlip = !SaveFile::Instance->guildEmblemFlip;
  UpdateGuildEmblems();
}

// Layer numbers start at 0 but the title keys at 1, so layer 0 uses the key ending in 1. The layer
// and page are set before the page is drawn, since TurnIconPage reads both; its step of 0 draws
// the first page without moving.
void GuildCreationMenu::ButtonOpenIconPanel(int iconTypeID) {
  currentIconChoosing_ = iconTypeID;
  currentIconPage_ = 0;
  iconInstructionText_->SetKey("GuildCreationMenuChooseEmblemTitle" + std::to_string(iconTypeID + 1));
  TurnIconPage(0);
  iconPanel_->Show();
}

void GuildCreationMenu::TurnIconPage(int step) {
  const int symbolCount = GuildEmblemDisplay::SymbolCount(currentIconChoosing_);
  const int perPage = Count(symbolChoices_);
  const int totalIconPages = Pager::PageCount(symbolCount, perPage);
  currentIconPage_ = Pager::Wrap(currentIconPage_, step, totalIconPages);
  iconPager_->ShowPage(currentIconPage_, totalIconPages);
  for (int button = 0; button < perPage; ++button) {
    // On page 2 with 12 buttons the symbols start at 24. If the layer has 30, buttons 0 to 5 show
    // symbols 24 to 29 and the parents of buttons 6 to 11 are switched off. Those still get a
    // sprite, which is harmless because SymbolOf falls back to the first symbol.
    const int symbol = currentIconPage_ * perPage + button;
    symbolChoices_[button]->Owner().Parent()->SetActive(symbol < symbolCount);
    symbolChoices_[button]->SetSprite(GuildEmblemDisplay::SymbolOf(currentIconChoosing_, symbol));
  }
}

void GuildCreationMenu::UpdateEmblemIcon(int newIcon) {
  EmblemSymbol(currentIconChoosing_) = newIcon;
  // The top symbol is drawn over a custom image too, so changing it can leave the image in place.
  // A new lower symbol would not be seen until the custom ID is gone.
  if (currentIconChoosing_ != kTopEmblemLayer) SaveFile::Instance->guildEmblemCustomID.clear();
  UpdateGuildEmblems();
}

void GuildCreationMenu::ButtonOpenColorPanel(int colorTypeID) {
  currentColorChoosing_ = colorTypeID;
  colorInstructionText_->SetKey("GuildCreationMenuChooseColorTitle" + std::to_string(colorTypeID + 1));
  colorPanel_->Show();
}

// Applies to the layer last passed to ButtonOpenColorPanel, or layer 0 if that panel has not been
// opened yet.
void GuildCreationMenu::UpdateColor(const Color& newColor) {
  EmblemColor(currentColorChoosing_) = newColor;
  UpdateGuildEmblems();
}

void GuildCreationMenu::ButtonOpenCustomEmblemPanel() {
  customEmblems_->Browse(ModdingManager::Instance->customEmblemsDictionary);
  customGuildPanel_->Show();
}

// The saved symbols stay untouched beneath the custom image, so they reappear as soon as the ID is
// cleared.
void GuildCreationMenu::AddCustomGuildEmblem(std::string_view customID) {
  SaveFile::Instance->guildEmblemCustomID = customID;
  UpdateGuildEmblems();
}

void GuildCreationMenu::ButtonOpenHowToCustomPanel() {
  // A folder path may contain characters that the label would read as markup, so it is escaped
  // before being shown.
  customFolderText_->SetText(EscapeRichText(ModdingManager::EmblemFolder().string()));
  howToCustomPanel_->Show();
}

}  // namespace qm
