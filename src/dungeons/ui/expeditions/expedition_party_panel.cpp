/*
 * Fills one panel with one expedition and passes its button presses on. UpdatePanel stores the
 * expedition and draws the badge, the travellers and the time left; both button handlers later act
 * on that stored pointer. Parties larger than a single loadout are drawn in a second set of faces
 * and texts, with shorter descriptions.
 */
#include "dungeons/ui/expeditions/expedition_party_panel.h"

#include "characters/character.h"
#include "characters/ui/portraits/character_face_display.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/ui/dungeon_badge.h"
#include "dungeons/ui/expeditions/expedition_menu.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "save/save_file.h"

namespace qm {
namespace {

// A name of exactly six characters stays whole. "Marianne" has eight, so it is cut to "Marian" and
// shown as "Marian..".
constexpr size_t kLongestBriefName = 6;

// Returns rich text, so the player's chosen name is escaped while the tags added here stay live.
// The brief form leaves out the expedition points.
std::string DescribeTraveller(const Character& member, bool briefly) {
  const std::string level = Localize("DungeoningMenuMasteryLevel", {{"x1", std::to_string(member.GetOverallLevel())}});
  const std::string_view fullName = member.characterName;
  if (briefly) {
    const bool isLong = Utf8::Length(fullName) > kLongestBriefName;
    // Cut first, escape second: the limit then counts the name's own characters, and the cut
    // cannot fall inside an escape.
    return level + "\n" + EscapeRichText(isLong ? Concat(Utf8::Prefix(fullName, kLongestBriefName), "..") : fullName);
  }
  const std::string points =
      "<size=20>" + Tinted(TextColorId::kPoints, std::to_string(member.totalExpeditionPoints)) + "</size>";
  return fmt::format("{}\n{}\n<b>{}</b>", level, Localize("DungeonSelectMenuPoints", {{"x", points}}),
                     EscapeRichText(fullName));
}

}  // namespace

void ExpeditionPartyPanel::Bind(Binder& bind) {
  bind.Own(badge_);
  bind.Field("oneParty", oneParty_);
  bind.Field("threeParties", threeParties_);
  bind.Field("faceDisplays", faceDisplays_);
  bind.Field("faceDisplaysBoss", faceDisplaysBoss_);
  bind.Field("characterInfoTexts", characterInfoTexts_);
  bind.Field("characterInfoTextsBoss", characterInfoTextsBoss_);
  bind.Field("returnsInText", returnsInText_);
  // These two may be absent from a layout, hence the null checks before UpdatePanel uses them.
  bind.Optional("welcomeButton", welcomeButton_);
  bind.Optional("cancelButtonObject", cancelButtonObject_);
  bind.Handler("ButtonPress", &ExpeditionPartyPanel::ButtonPress);
  bind.Handler("ButtonCancel", &ExpeditionPartyPanel::ButtonCancel);
}

void ExpeditionPartyPanel::UpdatePanel(std::shared_ptr<Expedition> expedition) {
  // Stored before anything is drawn, because UpdateMembers reads the member IDs from here.
  expeditionOnButton = std::move(expedition);
  SetActive(expeditionOnButton != nullptr);
  if (!expeditionOnButton) return;
  badge_->ShowDungeon(*DungeonManager::Instance->GetDungeon(expeditionOnButton->dungeonID));
  UpdateMembers();

  // A finished expedition swaps the cancel button and the time left for the welcome button.
  const bool isHome = expeditionOnButton->finished;
  if (welcomeButton_) welcomeButton_->SetActive(isHome);
  if (cancelButtonObject_) cancelButtonObject_->SetActive(!isHome);
  returnsInText_->SetActive(!isHome);
  returnsInText_->SetText(
      Localize("ExpeditionsMenuPartyReturnsIn") + "\n" +
      ExpeditionManager::Instance->FullTimeLeftInExpedition(nullptr, expeditionOnButton->timeLeft()));
}

void ExpeditionPartyPanel::UpdateMembers() {
  const std::vector<int>& ids = expeditionOnButton->partyCharacterIDs;
  // A party that exactly fills one loadout still counts as small.
  const bool isBig = Count(ids) > PartyLoadout::kSize;
  oneParty_->SetActive(!isBig);
  threeParties_->SetActive(isBig);
  const auto& faces = isBig ? faceDisplaysBoss_ : faceDisplays_;
  const auto& texts = isBig ? characterInfoTextsBoss_ : characterInfoTexts_;
  // Runs over the faces rather than the IDs, so slots beyond the party's end are cleared of
  // whoever was drawn before. With four faces and three IDs, slot 3 gets no member: its face is
  // hidden and its text emptied. An ID that the roster no longer knows is treated likewise.
  for (int slot = 0; slot < Count(faces); ++slot) {
    const CharacterPtr member = HasIndex(ids, slot) ? SaveFile::Instance->GetCharacterInRoster(ids[slot]) : nullptr;
    faces[slot]->SetActive(member != nullptr);
    if (member) faces[slot]->GetCharactersFace(*member);
    texts.at(slot)->SetText(member ? DescribeTraveller(*member, isBig) : "");
  }
}

void ExpeditionPartyPanel::ButtonPress() {
  // Tested here as well as by hiding the welcome button, since a layout may lack that button.
  if (!expeditionOnButton || !expeditionOnButton->finished) return;
  ExpeditionManager::Instance->ConvertExpeditionToDungeonData(expeditionOnButton);
}

// Cancels nothing by itself; the menu takes the expedition and asks first.
void ExpeditionPartyPanel::ButtonCancel() {
  MenuManager::Instance->expeditionMenu->TurnOnCancelExpeditionPanel(expeditionOnButton);
}

}  // namespace qm
