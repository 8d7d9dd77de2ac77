/*
 * Builds the dungeon log's lines and keeps the latest of them in a ring of limited size. The
 * methods for single events put together a message and pass it to DrawToDungeonLog, which adds
 * time and colour before AddToDungeonLogString stores it; status effects take a short delay first.
 * GetDungeonLogString joins the stored entries from oldest to newest. Filters apply only at that
 * point, so hidden lines are still recorded and reappear when their type is shown again, unless
 * they have been overwritten meanwhile.
 */
#include <fmt/format.h>

#include <utility>

#include "characters/character.h"
#include "combat/abilities/ability_info.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "frame/tinted_text.h"

namespace qm {
namespace {

/// A status effect is logged a moment late, so that its line follows that of the ability that gave it.
constexpr float kStatusLineDelay = 0.1f;

std::string_view LogColorName(MessageColor color) {
  switch (color) {
    case MessageColor::Grey:
      return TextColorId::kLogGrey;
    case MessageColor::Yellow:
      return TextColorId::kLogYellow;
    case MessageColor::Red:
      return TextColorId::kLogRed;
    case MessageColor::Purple:
      return TextColorId::kLogPurple;
    // White has no case of its own and takes the plain colour here.
    default:
      return TextColorId::kPlain;
  }
}

// Names are escaped because the log is rich text; a name with markup characters would otherwise be
// read as tags and upset the line.
std::string LogName(const Character& character) { return EscapeRichText(character.GetNameAndPartyPosition()); }

// The figure gets its own plain tint so that it stands out inside a line drawn in another colour.
std::string LogFigure(int amount) { return Tinted(TextColorId::kPlain, std::to_string(amount)); }

std::string LogOutcome(int amount, DungeonLogAbilityHitEffect hitEffect) {
  switch (hitEffect) {
    case DungeonLogAbilityHitEffect::Hit:
      return LogFigure(amount);
    case DungeonLogAbilityHitEffect::Miss:
      return Tinted(TextColorId::kMuted, Localize("DungeonLogMissedMessage"));
    case DungeonLogAbilityHitEffect::Blocked:
      // A blocked hit still shows its amount, in brackets: 12 gives "(12)" followed by the
      // localized word.
      return Tinted(TextColorId::kBlocked, fmt::format("({}) {}", amount, Localize("DungeonLogBlockedMessage")));
    case DungeonLogAbilityHitEffect::Heal:
      return Tinted(TextColorId::kHeal, std::to_string(amount));
    // Thorns and Reflect end up here and give an empty text; DrawThornsReflectToDungeonLog writes
    // their figures instead.
    default:
      return {};
  }
}

MessageColor LogColorOf(const Character& user) {
  return user.characterType == CharacterType::Monster ? MessageColor::Red : MessageColor::White;
}

}  // namespace

void DungeonManager::DrawToDungeonLog(std::string_view newMessage, MessageColor messageColor,
                                      DungeonLogEntryType type) {
  // The message is inserted as markup, since callers put tinted figures into it, so any raw name
  // must be escaped beforehand, as LogName does. The closing line break belongs to the entry,
  // which lets GetDungeonLogString join entries without a separator.
  AddToDungeonLogString(Concat(Tinted(TextColorId::kMuted, Concat("[", WallClock::Now().ToLongTimeText(), "]")), " ",
                               Tinted(LogColorName(messageColor), newMessage), "\n"),
                        type);
}

void DungeonManager::AddToDungeonLogString(std::string_view text, DungeonLogEntryType type) {
  // Until the limit is reached entries are appended and oldestLogEntry_ stays put. With a limit of
  // 3 and A, B, C stored, D overwrites A in slot 0 and the oldest index moves to 1, so the log
  // reads B, C, D. A limit of zero on an empty log stores nothing, and the second check then also
  // prevents a remainder by zero.
  if (std::ssize(log_) < dungeonLogLineLimit) {
    log_.emplace_back().SetData(text, type);
  } else if (!log_.empty()) {
    log_[oldestLogEntry_].SetData(text, type);
    oldestLogEntry_ = (oldestLogEntry_ + 1) % log_.size();
  }
}

// The message is taken by value because the routine outlives the call that started it; a view of
// the caller's text could dangle by the time the wait ends. The time shown is that of the writing,
// after the delay.
Routine DungeonManager::DelayDrawToDungeonLog(std::string message, MessageColor messageColor,
                                              DungeonLogEntryType type) {
  co_await Seconds(kStatusLineDelay);
  DrawToDungeonLog(message, messageColor, type);
}

void DungeonManager::DrawUseAbilityToDungeonLog(const Character& user, const Character& target,
                                                const AbilityInfo& ability, int effectAmount,
                                                DungeonLogAbilityHitEffect hitEffect) {
  DrawToDungeonLog(fmt::format("* {} > {} @ {} = {}", LogName(user), ability.GetName(), LogName(target),
                               LogOutcome(effectAmount, hitEffect)),
                   LogColorOf(user), DungeonLogEntryType::Damage);
}

void DungeonManager::DrawThornsReflectToDungeonLog(const Character& user, const Character& target, int effectAmount,
                                                   DungeonLogAbilityHitEffect hitEffect) {
  // The name doubles as a flag: for any effect other than these two it stays empty, and the figure
  // is then left out of the line.
  std::string name;
  if (hitEffect == DungeonLogAbilityHitEffect::Thorns) name = Localize("StatThornsName");
  if (hitEffect == DungeonLogAbilityHitEffect::Reflect) name = Localize("StatReflectName");
  DrawToDungeonLog(fmt::format(">*> {} > {} @ {} = {}", LogName(user), name, LogName(target),
                               name.empty() ? "" : LogFigure(effectAmount)),
                   LogColorOf(user), DungeonLogEntryType::Damage);
}

void DungeonManager::DrawGainStatusEffectToDungeonLog(const Character& character, const StatusEffectInfo& statusEffect,
                                                      float effect, float duration) {
  // The effect is a fraction, so 0.25 is shown as 25 percent. A strength or duration of zero or
  // less yields an empty text, which JoinNonEmpty drops from the line.
  const std::string strength = effect > 0 ? fmt::format("(+{}%)", FormatNumber(effect * 100, "N1")) : "";
  const std::string length =
      duration > 0 ? fmt::format("({})", Localize("DungeonLogSeconds", {{"x", FormatNumber(duration, "N1")}})) : "";
  std::string line = JoinNonEmpty({"%", LogName(character), "+", statusEffect.GetName(), strength, length});
  StartRoutine(DelayDrawToDungeonLog(std::move(line), MessageColor::Purple, DungeonLogEntryType::StatusEffect));
}

void DungeonManager::DrawGainItemsToDungeonLog(int itemsGained, int currencyGained) {
  if (itemsGained <= 0 && currencyGained <= 0) return;
  // One item has a line of its own, for the languages that say "1 item" but "2 items".
  const bool oneItem = itemsGained == 1;
  // The key is chosen in steps, each later check overriding the earlier ones. One item and no
  // currency ends as the one-item line; no items and 30 currency passes the second check unchanged
  // and is replaced by the third. The early return has already ruled out both being missing, so
  // the last check cannot hide an empty gain.
  std::string_view key = oneItem ? "DungeonLogPartyGainedOneItemAndCurrency" : "DungeonLogPartyGainedItemsAndCurrency";
  if (currencyGained <= 0) key = oneItem ? "DungeonLogPartyGainedOneItem" : "DungeonLogPartyGainedItems";
  if (itemsGained <= 0) key = "DungeonLogPartyGainedCurrency";
  // Both figures are always supplied, whichever of them the chosen text is about.
  DrawToDungeonLog("$ " + Localize(key, {{"i", LogFigure(itemsGained)}, {"c", LogFigure(currencyGained)}}),
                   MessageColor::Yellow, DungeonLogEntryType::Items);
}

void DungeonManager::DrawEnteredTheDungeonToDungeonLog() {
  DrawToDungeonLog("> " + Localize("DungeonLogPartyEnteredTheDungeon"), MessageColor::Grey,
                   DungeonLogEntryType::System);
}

void DungeonManager::DrawNextFloorToDungeonLog() {
  DrawToDungeonLog("> " + Localize("DungeonLogPartyNextFloor"), MessageColor::Grey, DungeonLogEntryType::System);
}

void DungeonManager::DrawFoundInvisibleToDungeonLog() {
  DrawToDungeonLog("! " + Localize("DungeonLogPartyRevealedInvisible"), MessageColor::Yellow,
                   DungeonLogEntryType::System);
}

void DungeonManager::DrawSensedInvisibleToDungeonLog() {
  DrawToDungeonLog("? " + Localize("DungeonLogPartySensedInvisible"), MessageColor::White, DungeonLogEntryType::System);
}

std::string DungeonManager::GetDungeonLogString() const {
  std::string text;
  for (std::size_t i = 0; i < log_.size(); ++i) {
    // Counting starts at the oldest entry and wraps past the end of the list: with three entries
    // and the oldest at 1, the order is 1, 2, 0. An empty log never enters the loop, so the
    // remainder is not taken with zero.
    const DungeonLogEntry& entry = log_[(oldestLogEntry_ + i) % log_.size()];
    if (!GetDungeonLogFilter(entry.type)) text += entry.text;
  }
  return text;
}

// True means the type is hidden, not shown. The enum's value serves as the bit position, so a new
// entry type needs a bit of its own in hiddenLogTypes_.
bool DungeonManager::GetDungeonLogFilter(DungeonLogEntryType type) const {
  return hiddenLogTypes_.test(static_cast<std::size_t>(type));
}

void DungeonManager::SetDungeonLogFilter(DungeonLogEntryType type, bool value) {
  hiddenLogTypes_.set(static_cast<std::size_t>(type), value);
}

void DungeonManager::ToggleDungeonLogFilter(DungeonLogEntryType type) {
  SetDungeonLogFilter(type, !GetDungeonLogFilter(type));
}

void DungeonManager::ClearDungeonLog() {
  log_.clear();
  // The index must be reset together with the list. A refilled log is appended from slot 0, and a
  // leftover index would make it read from the middle.
  oldestLogEntry_ = 0;
}

}  // namespace qm
