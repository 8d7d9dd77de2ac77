/*
 * Draws an emblem by stacking three tinted images and supplies the symbol lists that the creation
 * menu pages through. The symbols come from the guild manager, so its instance must exist before a
 * lookup. UpdateGuildEmblemFromSaveFile feeds the saved values to UpdateGuildEmblem, which can
 * equally draw values that are not saved.
 */
#include "guild/ui/identity/guild_emblem_display.h"

#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/custom_images/modding_manager.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Layers 0 and 1 share one list, so the same number means the same symbol on both; layer 2 has its
// own.
const std::vector<Sprite>& SymbolsOfLayer(int layer) {
  return layer < 2 ? GuildManager::Instance->guildEmblemLayerA : GuildManager::Instance->guildEmblemLayerC;
}

}  // namespace

Sprite GuildEmblemDisplay::SymbolOf(int layer, int number) {
  // A number outside the list becomes 0 instead of throwing, but the list itself must not be
  // empty.
  return SymbolsOfLayer(layer).at(HasIndex(SymbolsOfLayer(layer), number) ? number : 0);
}

int GuildEmblemDisplay::SymbolCount(int layer) { return Count(SymbolsOfLayer(layer)); }

void GuildEmblemDisplay::Bind(Binder& bind) {
  bind.Field("faceLayerImageA", faceLayerImageA_);
  bind.Field("faceLayerImageB", faceLayerImageB_);
  bind.Field("faceLayerImageC", faceLayerImageC_);
}

void GuildEmblemDisplay::UpdateGuildEmblem(int layerIDA, int layerIDB, int layerIDC, bool flipped, const Color& colorA,
                                           const Color& colorB, const Color& colorC, std::string_view customFaceID) {
  const bool isCustom = !customFaceID.empty();
  faceLayerImageA_->SetSprite(isCustom ? ModdingManager::Instance->GetCustomEmblem(customFaceID)
                                       : SymbolOf(0, layerIDA));
  // An empty sprite takes the second symbol away, as the custom image stands for both lower
  // layers.
  faceLayerImageB_->SetSprite(isCustom ? Sprite() : SymbolOf(1, layerIDB));
  faceLayerImageC_->SetSprite(SymbolOf(2, layerIDC));
  faceLayerImageA_->SetFlipped(flipped);
  faceLayerImageA_->SetColor(colorA);
  faceLayerImageB_->SetColor(colorB);
  faceLayerImageC_->SetColor(colorC);
}

void GuildEmblemDisplay::UpdateGuildEmblemFromSaveFile() {
  const SaveFile& game = *SaveFile::Instance;
  UpdateGuildEmblem(game.guildEmblemSymbolA, game.guildEmblemSymbolB, game.guildEmblemSymbolC, game.guildEmblemFlip,
                    game.guildEmblemColorA, game.guildEmblemColorB, game.guildEmblemColorC, game.guildEmblemCustomID);
}

}  // namespace qm
