/*
 * Drives dungeon visits through the live game and checks what they leave behind: loot, belt uses,
 * banners, floors, speed and clock. A test sets up the party, belt or event, triggers something
 * directly or by scripted input, lets game time pass with Wait or Await, then reads the run
 * report, the save or the screen. Much of this state sits in shared managers, so loops over cases
 * that play out a visit start a new run or place a new event in each round.
 */
#include "live_run_test.h"

#include "characters/definitions/skill_database.h"
#include "characters/definitions/skill_info.h"
#include "characters/ids/perk_ids.h"
#include "combat/cards/ui/skill_increase_panel.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/floor/dungeon_map.h"
#include "dungeons/floor/props/sound_maker.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/mastery/dungeon_save_data.h"
#include "engine/core/time.h"
#include "engine/render/world/camera.h"
#include "engine/ui/label.h"
#include "frame/gameplay_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "items/item_prices.h"
#include "save/document_limits.h"
#include "save/save_manager.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

EquipPtr PlainPiece(std::string_view itemID) {
  return EquipMaker::Instance->GenerateGenericSpecificEquip(*ItemDatabase::Instance->GetEquipItemInfo(itemID));
}

void WearBelt(std::initializer_list<std::string_view> itemIDs) {
  // The belt is emptied first, so an empty list leaves the party without tools. Each piece goes in
  // as an array of one, in the order given.
  DungeonUtilityLoadout& belt = DungeonManager::Instance->dungeonUtilityLoadout;
  belt.slots.clear();
  for (const std::string_view id : itemIDs) belt.AddItems(std::array{PlainPiece(id)});
}

TEST(AbyssCheckpoints, GrowRarerEveryFiftyFloors) {
  // The floors fit a gap of 1 + (floor - 1) / 50 in whole numbers: 52 and 100 are multiples of 2,
  // 150 of 3 and 152 of 4, while 51, 53, 101 and 151 miss the gap of their own band.
  for (const int floor : {1, 49, 50, 52, 100, 150, 152})
    EXPECT_TRUE(DungeonManager::ShouldSpawnGodVein(floor)) << floor;
  for (const int floor : {51, 53, 101, 151}) EXPECT_FALSE(DungeonManager::ShouldSpawnGodVein(floor)) << floor;
}

TEST_F(LiveRunTest, ASkillGainReplacesOnlyThatSkillsReportWhichGoesFourSecondsLater) {
  Object& holder = Screen().partyCards.at(0)->skillIncreaseParentTransform->AddChild("reports");
  const std::vector<const SkillInfo*>& skills = SkillDatabase::Instance->trainableSkills;
  const auto report = [&](int skill, int gained) {
    GameplayManager::AddSkillIncreasePanel(*skills.at(skill), 3, gained, 5, 10, &holder);
  };
  const auto reports = [&] {
    std::vector<std::string> shown;
    for (Object* child : holder.LiveChildren()) {
      shown.push_back(child->Require<SkillIncreasePanel>().skillIdOnPanel + " " +
                      child->Find("expLeftText")->Require<Label>().Text());
    }
    return shown;
  };
  const std::vector<std::string> expected = {skills[1]->skillID + " +2", skills[0]->skillID + " +3"};

  // Skill 0 reports at 0 s, then skill 1 and skill 0 again at 2 s. The later gain replaces the
  // earlier one, giving +3 and not +4, and starts its own four seconds: at 4.5 s both reports
  // still show, at 6.5 s neither does.
  report(0, 1);
  Wait(2);
  report(1, 2);
  report(0, 3);
  EXPECT_EQ(reports(), expected) << "the newest report comes last";
  Wait(2.5);
  EXPECT_EQ(reports(), expected);
  Wait(2);
  EXPECT_TRUE(holder.Children().empty()) << "a report that is over is gone, not hidden";
  // With no parent to hang the panel on, the call only has to return; nothing is left to compare.
  GameplayManager::AddSkillIncreasePanel(*skills[0], 3, 1, 5, 10, nullptr);
}

TEST_F(LiveRunTest, ASoundOfTheFloorIsHeardWithinItsOwnRangeOrItsSourcesReach) {
  struct Case {
    bool useRangeCheck;
    bool useSourceReach;
    float maxDistance;
    std::optional<float> sourceReach;
    bool heard;
  };
  // The spring stands 5 away. Without the range check it is always heard. With it, MaxDistance
  // decides (1 is too short, 10 is enough) unless the source's reach is asked for: then 20 is
  // heard despite a MaxDistance of 1, and 2 is not despite 10. The last row leaves the source at
  // its default reach, which must cover 5.
  const Case cases[] = {
      {false, false, 1, {}, true}, {true, false, 1, 20, false}, {true, false, 10, {}, true},
      {true, true, 1, 20, true},   {true, true, 10, 2, false},  {true, true, 1, {}, true},
  };
  Save().soundEffectAudioOption = true;
  const Object& eye = Camera::Active()->Owner();
  for (const Case& one : cases) {
    Object& spring = eye.GetScene().Root().AddChild("spring");
    spring.SetWorldPosition(eye.WorldPosition() + Vec3(5, 0, 0));
    SoundMaker& sound = spring.Add<SoundMaker>();
    sound.audioSource.SetClip("fountain");
    sound.UseRangeCheck = one.useRangeCheck;
    sound.UseAudioSourceMaxDistance = one.useSourceReach;
    sound.MaxDistance = one.maxDistance;
    if (one.sourceReach) sound.audioSource.SetMaxDistance(*one.sourceReach);
    // The count runs on through the loop, so only the difference made by this one call tells
    // whether the sound was heard.
    const int before = platform.speakers.TimesPlayed("fountain");
    sound.PlaySound();
    EXPECT_EQ(platform.speakers.TimesPlayed("fountain") - before, one.heard ? 1 : 0)
        << one.useRangeCheck << one.useSourceReach << " " << one.maxDistance;
    spring.Destroy();
  }
}

TEST_F(LiveRunTest, TheLootBagIsSettledByHowTheVisitEnds) {
  struct Case {
    const char* name;
    std::function<void()> end;
    int items, currency, successes, fails;
  };
  const auto quit = [] { Screen().ButtonEndDungeon(); };
  // Each bag holds 7 items and 101 coins. A loss keeps half, with items rounded up to 4 and coins
  // rounded down to 50. Walking out keeps everything but counts as neither success nor fail, while
  // quitting during a battle or after a wipe counts as a loss.
  const Case cases[] = {
      {"won", [] { Dungeons().EndDungeon(false, false); }, 7, 101, 1, 0},
      {"lost", [] { Dungeons().EndDungeon(true, false); }, 4, 50, 0, 1},
      {"left while walking", quit, 7, 101, 0, 0},
      {"fled a battle", [&] { Play("fixture encounter"), quit(); }, 4, 50, 0, 1},
      {"left under the wipe banner", [&] { KillParty(), quit(); }, 4, 50, 0, 1},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    StartLiveRun("dungeon1");
    // Emptied after the run has started, so the total at the end is exactly what came out of the
    // bag.
    Save().inventory.ResetInventory();
    for (int count = 0; count < 7; ++count) Save().dungeonInventory.AddItem(PlainPiece("sword1"));
    Save().dungeonInventory.ChangeCurrencyAmount(101);
    one.end();
    EXPECT_EQ(Save().inventory.GetTotalAmountOfItems(), one.items);
    EXPECT_EQ(RunReport().currencyGained, one.currency);
    EXPECT_EQ(RunReport().successes, one.successes);
    EXPECT_EQ(RunReport().fails, one.fails);
    EXPECT_EQ(Save().dungeonInventory.GetTotalAmountOfItems(), 0);
    EXPECT_FALSE(Member(0).isDead);
    EXPECT_EQ(CurrentMenu(), "DungeonResultsMenu");
  }
}

TEST_F(LiveRunTest, ABeltUsedInAnEncounterTeachesItemLoreToNoExpeditionThatComesHomeAfterIt) {
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  const auto quit = [] { Screen().ButtonEndDungeon(); };
  const auto battle = [this] { Play("fixture encounter"); };
  const auto defeat = [this] { Play("until menu DungeonResultsMenu"); };
  const Case cases[] = {
      {"lost a battle", [&] { battle(), KillParty(), defeat(); }},
      {"fled a battle", [&] { battle(), quit(); }},
      {"a stalemate",
       [&] {
         Save().autoLoseStalematesOption = true;
         BattleManager::Instance->stalemateTime = 1;
         battle(), defeat();
       }},
      {"the visit ended while walking", [] { Dungeons().EndDungeon(false, false); }},
      {"left while walking", quit},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // The stalemate case changes both settings, so they are put back before each round; otherwise
    // a later battle could end after one second.
    Save().autoLoseStalematesOption = false;
    BattleManager::Instance->stalemateTime = 300;
    Save().expeditions.clear();
    StartLiveRun("dungeon1");
    Save().StartExpedition(2, "dungeon1", 3600);
    const std::shared_ptr<Expedition> away = Save().expeditions.back();
    const EquipPtr potion = PlainPiece("rejuvenation1");
    Dungeons().UseUtilityItem(potion.get(), *Screen().partyCards.at(0), false);
    // If the potion did not raise the flag, finding it lowered after the end would prove nothing.
    ASSERT_TRUE(Dungeons().usedUtilityItemThisEncounter);

    one.end();
    EXPECT_FALSE(Dungeons().usedUtilityItemThisEncounter);
    ASSERT_FALSE(Dungeons().IsInADungeon());
    // Called home at once, the party fought no battle: every skill it practised gains the least there is.
    ExpeditionManager::Instance->ConvertExpeditionToDungeonData(away);
    ASSERT_TRUE(Await([] { return !ExpeditionManager::Instance->IsResolvingExpedition(); }, 10));
    ASSERT_EQ(RunReport().successes + RunReport().fails, 0);
    for (const ExpeditionPartyCharacterData& member : RunReport().partyData) {
      if (member.skillExpTotals.empty()) continue;
      // Security serves as the yardstick for the least gain. A belt flag left over from the live
      // run would lift item lore above it.
      EXPECT_EQ(member.skillExpTotals.GetOr("itemlore"), member.skillExpTotals.GetOr("security"))
          << "only exploring teaches item lore on an expedition";
    }
  }
}

TEST_F(LiveRunTest, MembersComeHomeWithTheirOwnStatsOnceTheLastBattlesEffectsAreGone) {
  Character& hexed = Member(0);
  hexed.UpdateStats();
  const int unhurt = hexed.totalExpeditionPoints;
  hexed.AddStatusEffect(*StatusEffectDatabase::Instance->GetStatusEffectInfo("meleeattack_down"), 0);
  hexed.RefreshStatsIfDirty();
  ASSERT_LT(hexed.totalExpeditionPoints, unhurt) << "the effect must lower the points";
  Dungeons().EndDungeon(false, true);
  // Read before UpdateStats runs again. If the effect were removed without working the stats out
  // anew, this would still be the lowered number and differ from the fresh one.
  const int shown = hexed.totalExpeditionPoints;
  hexed.UpdateStats();
  EXPECT_EQ(shown, hexed.totalExpeditionPoints) << "every screen shows the points of the member as it is";
}

TEST_F(LiveRunTest, ALegendaryLockedInTheBagArrivesLocked) {
  const EquipPtr piece = PlainPiece("sword1");
  piece->rarityID = "legendary";
  piece->LockItem();
  Save().dungeonInventory.AddItem(piece);
  Dungeons().EndDungeon(false, false);
  EXPECT_TRUE(piece->isLocked);
}

TEST_F(LiveRunTest, PastWhatASaveHoldsTheBagIsSoldAtHomeAndTheGameStillSaves) {
  constexpr int kRoom = 3;
  StartLiveRun("dungeon1");
  const EquipPtr piece = PlainPiece("sword1");
  Save().inventory.ResetInventory();
  // Leaves room for three more. Of the seven swords in the bag three are stored and four are sold,
  // so the pay is 101 plus four times the price of one.
  Save().inventory.AddItem(piece, DocumentLimits::kMostStoredItems - kRoom);
  for (int count = 0; count < 7; ++count) Save().dungeonInventory.AddItem(PlainPiece("sword1"));
  Save().dungeonInventory.AddItem(ItemDatabase::Instance->CreateItem("leaf1"), 2);
  Save().dungeonInventory.ChangeCurrencyAmount(101);
  Dungeons().EndDungeon(false, false);

  EXPECT_EQ(Save().inventory.GetTotalAmountOfItems(), DocumentLimits::kMostStoredItems);
  EXPECT_EQ(Save().inventory.GetTotalAmountOfMaterial("leaf1"), 2) << "materials take no room";
  // Three swords and two leaves make five; what was sold is not listed as gained.
  EXPECT_EQ(RunReport().itemsGained.size(), kRoom + 2u);
  const int price = GetValueOfItem(*piece, InventoryMode::Sell);
  ASSERT_GT(price, 0);
  EXPECT_EQ(RunReport().currencyGained, 101 + 4 * price);
  EXPECT_EQ(Save().inventory.currencyAmount, 101 + 4 * price);
  SaveManager::Instance->SetSaveFileNumber(1);
  EXPECT_TRUE(SaveManager::Instance->SaveGame());
}

TEST_F(LiveRunTest, VisitsGoOnAfterALossAndStopAtAFullStorehouseOnlyWhenAskedTo) {
  Save().inventory.inventoryMax = 1;
  StartLiveRun("dungeon1", 2);
  Dungeons().EndDungeon(true, false);
  // The first 19 characters are the visit and floor lines; whatever text follows them is left out
  // of the comparison. With a fixed number of visits, neither the loss nor the tiny storehouse
  // stops the second one.
  EXPECT_EQ(Dungeons().GetCurrentDungeonDiveText().substr(0, 19), "Visit 2 / 2\nFloor 1");

  // Here the storehouse limit of 1 does count: the run is over after one won visit.
  StartLiveRun("dungeon1", DungeonManager::kVisitsUntilFull);
  Dungeons().EndDungeon(false, false);
  EXPECT_FALSE(Dungeons().IsInADungeon());
}

TEST_F(LiveRunTest, ABannerStillCountingWhenAVisitEndsDoesNotActInTheNext) {
  StartLiveRun("dungeon1", 2);
  // The party stands still while the banner is put up by hand. Had its countdown outlived the
  // visit, it would try a lock in the next one and interrupt the walk, which the four seconds of
  // waiting would bring to light.
  Dungeons().dungeonRoamer->StopRoamer();
  Screen().importantMessagePanel->DisplayImportantMessage(Message::LockedEventHasTools, 0);
  Dungeons().EndDungeon(false, false);
  ASSERT_EQ(Dungeons().currentDungeonVisitNumber, 2);
  EXPECT_FALSE(Screen().importantMessagePanel->IsActive());
  Wait(4);
  EXPECT_TRUE(IsWalking()) << "no lock of the visit before was tried";
}

TEST_F(LiveRunTest, APartyHeldUpOnTheLastWaypointStaysOnItsFloor) {
  DungeonRoamer& mover = *Dungeons().dungeonRoamer;
  mover.currentWaypoint = Count(Dungeons().currentDungeonMap->dungeonPieceLocations) - 1;
  mover.GetNextWaypoint();
  // Standing exactly on its target, the party has already arrived, so only the stopped roamer
  // holds the floor change back. That is why a tenth of a second is enough after ResumeRoamer.
  mover.Owner().SetWorldPosition(mover.currentWaypointTarget->WorldPosition());
  mover.StopRoamer();
  const int floor = Dungeons().currentDungeonFloor;
  Wait(2);
  EXPECT_EQ(Dungeons().currentDungeonFloor, floor) << "a battle there would lose its floor";
  mover.ResumeRoamer();
  Wait(0.1);
  EXPECT_EQ(Dungeons().currentDungeonFloor, floor + 1);
}

TEST_F(LiveRunTest, APanelClosedTwiceGivesThePadBackToTheRunOnce) {
  Screen().ButtonOpenQuestLog();
  Wait(0.1);
  Screen().ButtonCloseQuestLog();
  // The log is already shut here. The East button must still reach the run and open its quit
  // panel, so the second close may not upset who owns the pad.
  Screen().ButtonCloseQuestLog();
  Play("pad East\nexpect visible quitPanel");
}

TEST_F(LiveRunTest, TreasureFloorsLieBetweenTheFirstAndTheLastFloorOfAVisit) {
  // Enough points to make the chance certain, so only the rule about first and last floors can
  // keep treasure away.
  Dungeons().GetDungeonSaveData("dungeon1").SpendUpgradePoint(DungeonUpgradeId::kTreasureFloorChance, 1000);
  StartLiveRun("dungeon1", 2);
  std::vector<bool> treasureFloors{Dungeons().IsATreasureFloor()};
  while (!Dungeons().IsFinalDungeonFloor()) {
    Dungeons().NextFloor();
    treasureFloors.push_back(Dungeons().IsATreasureFloor());
  }
  // A visit of five floors would read false, true, true, true, false and report three treasure
  // floors. The report is checked before NextFloor leaves the last floor, because that begins the
  // second visit.
  std::vector<bool> expected(Dungeons().currentDungeonFloorsMax, true);
  expected.front() = expected.back() = false;
  EXPECT_EQ(treasureFloors, expected);
  EXPECT_EQ(RunReport().treasurefloors, Dungeons().currentDungeonFloorsMax - 2);

  Dungeons().NextFloor();
  EXPECT_EQ(Dungeons().currentDungeonVisitNumber, 2);
  EXPECT_FALSE(Dungeons().IsATreasureFloor()) << "the first floor of the next visit";
}

TEST_F(LiveRunTest, EveryEventIsMetEvenInTheLongestStepsAndTheWalkResumes) {
  // One-second frames at a raised speed carry the party far in a single step, so an event could be
  // stepped over if only the end position were looked at. The levels come before the speed because
  // mastery gates it.
  platform.frameSeconds = 1;
  Dungeons().AddDungeonLevel("dungeon3", 40);
  Screen().ChangeSpeed(5, false);
  for (const char* eventID :
       {"bosschest", "vein3", "fountain", "supplies", "hasteshrine", "lifeshrine", "spikes3", "checkpoint", "mimic"}) {
    SCOPED_TRACE(eventID);
    PlaceEventAhead(eventID);
    EXPECT_TRUE(Await([] { return RunReport().events == 1; }, 3));
    EXPECT_TRUE(Await(IsWalking, 200));
  }
}

TEST_F(LiveRunTest, SuppliesRefillTheBelt) {
  PlaceEventAhead("supplies");
  // A reference into the belt's list, so the belt must not be rebuilt before the last line reads
  // it.
  DungeonUtilityLoadout::Slot& slot = Dungeons().dungeonUtilityLoadout.slots.front();
  slot.quantity = 0;
  Await([] { return !IsWalking(); }, 5);
  EXPECT_EQ(slot.quantity, slot.item->GetUtilityItemUses());
}

TEST_F(LiveRunTest, AHiddenLockedChestAppearsBeforeItsLockIsTried) {
  DungeonEventObject& chest = PlaceEventAhead("lockedchest");
  // The bare belt decides the second banner. The order matters: the chest is revealed first, the
  // lock is looked at only when that banner ends, and the walk resumes after both.
  WearBelt({});
  chest.invisibleEvent = true;
  chest.TriggerEvent();
  EXPECT_TRUE(Shows(Message::InvisibleEvent));
  EXPECT_TRUE(Await([] { return Shows(Message::LockedEventNoTools); }, 2.2));
  EXPECT_TRUE(Await(IsWalking, 2.2));
  EXPECT_EQ(RunReport().chestsOpened, 0);
}

TEST_F(LiveRunTest, PerksGiveALockMoreTries) {
  // Each holder adds one try to the first. With no holder the single failure costs a use of the
  // tools; with two holders three failures cost none.
  for (const auto& [holders, tries, usesSpent] : {std::tuple{0, 1, 1}, {2, 3, 0}}) {
    GivePerk(PerkId::kSecurity5, holders);
    DungeonEventObject& chest = PlaceEventAhead("lockedchest");
    WearBelt({"thievestools1"});
    // Taken after WearBelt, which clears the slots and would leave an earlier reference dangling.
    const int& uses = Dungeons().dungeonUtilityLoadout.slots[0].quantity;
    const int usesBefore = uses;
    chest.TriggerEvent();
    // Every roll draws 0.95 and fails, so the loop ends only when the tries run out and the banner
    // changes.
    const ScriptedRandom badLuck(std::vector(100, 0.95f));
    int attempts = 0;
    for (; Shows(Message::LockedEventHasTools); ++attempts) Dungeons().AttemptLockpickChance();
    EXPECT_EQ(attempts, tries);
    EXPECT_EQ(usesBefore - uses, usesSpent);
    EXPECT_TRUE(chest.eventTriggered);
  }
}

TEST_F(LiveRunTest, EverySprungTrapIsCounted) {
  for (const bool hasTools : {false, true}) {
    SCOPED_TRACE(hasTools ? "tools that fail" : "no tools");
    DungeonEventObject& trap = PlaceEventAhead("spikes3");
    if (hasTools) {
      WearBelt({"thievestools1"});
    } else {
      WearBelt({});
    }
    const ScriptedRandom badLuck(std::vector(100, 0.95f));
    trap.TriggerEvent();
    // Without tools TriggerEvent springs the trap by itself. With tools it waits for the
    // disarming, which fails on the scripted rolls; both ways must count exactly one trap.
    if (hasTools) Dungeons().AttemptTrapDisarming();
    EXPECT_TRUE(Shows(Message::TrapSprung));
    EXPECT_EQ(RunReport().trapsSprung, 1);
  }
}

TEST_F(LiveRunTest, APartyThatDiesOverItsLootDoesNotWalkOn) {
  Dungeons().dungeonRoamer->StopRoamer();
  // The loot is still on show when the party dies. Its end would normally send the party on, so
  // the wait must see no walking and the defeat must be counted once.
  Screen().GainLoot({}, 0, 10);
  KillParty();
  EXPECT_FALSE(Await(IsWalking, 2.5));
  Wait(1);
  EXPECT_EQ(RunReport().fails, 1);
}

TEST_F(LiveRunTest, NoBannerThatWasStillToComeTakesThePlaceOfADefeat) {
  Dungeons().dungeonRoamer->StopRoamer();
  KillParty();
  ASSERT_TRUE(Shows(Message::PartyWipedOut));
  // A fountain found on the same step would otherwise end the defeat, and the fallen would walk on.
  Screen().importantMessagePanel->DisplayImportantMessage(Message::FountainHeal, 0);
  EXPECT_TRUE(Shows(Message::PartyWipedOut));
  EXPECT_FALSE(Await(IsWalking, 3.5));
  EXPECT_EQ(RunReport().fails, 1);
}

TEST_F(LiveRunTest, TwoKeenSensesSearchTheWholeFloor) {
  // One holder is not enough. The run is started again after the second perk because the search
  // belongs to the start of a floor.
  GivePerk(PerkId::kSense5, 1);
  StartLiveRun("dungeon1");
  EXPECT_FALSE(Shows(Message::RevealAllHiddenEventsOnFloor));
  Member(1).AddPerk(PerkId::kSense5);
  StartLiveRun("dungeon1");
  EXPECT_TRUE(Shows(Message::RevealAllHiddenEventsOnFloor));
  EXPECT_FALSE(IsWalking());
}

TEST_F(LiveRunTest, PotionsGoToThoseWhoNeedThem) {
  WearBelt({"rejuvenation1", "resurrection1"});
  const auto& slots = Dungeons().dungeonUtilityLoadout.slots;
  // At 0.42 of life with the barrier untouched no potion is spent, yet at 0.5 with the barrier
  // gone one is: the barrier weighs in the choice, not life alone.
  Member(1).SetLifeToRatio(0.42f);
  Dungeons().CheckIfCanUseUtilityItem();
  EXPECT_EQ(RunReport().utilityUses, 0);

  Member(1).SetLifeToRatio(0.5f);
  Member(1).SetBarrierToZero();
  Member(2).KillCharacter();
  const int lifeBefore = Member(1).lifeCurrent;
  Dungeons().CheckIfCanUseUtilityItem();
  EXPECT_GT(Member(1).lifeCurrent, lifeBefore);
  EXPECT_FALSE(Member(2).isDead);
  EXPECT_EQ(RunReport().utilityUses, 2) << "the one potion is cooling down when the barrier's turn comes";
  EXPECT_EQ(slots[0].quantity, slots[0].item->GetUtilityItemUses() - 1);

  // With nobody left standing no item is used, so the count stays at the one revival from before.
  KillParty();
  Dungeons().CheckIfCanUseUtilityItem();
  EXPECT_EQ(RunReport().revives, 1);
}

TEST_F(LiveRunTest, AnItemsBonusIsSkippedWhenNobodyIsLeftToHaveIt) {
  const EquipPtr bomb = PlainPiece("firebombs1");
  // This bonus needs a living member to restore. After KillParty there is none to pick, so the use
  // must get by without a target and revive nobody.
  StatBonusOnItem& bonus = bomb->bonusStatsOnEquip.emplace_back();
  bonus.statID = "liferestoredonpartymemberonuse";
  bonus.statRoll = 1;
  Play("fixture encounter");
  KillParty();
  Dungeons().UseUtilityItem(bomb.get(), *Screen().partyCards[0], false);
  EXPECT_TRUE(DungeonManager::LivingPartyCards().empty());
}

TEST_F(LiveRunTest, MasteryGatesTheSpeedsAndANewOneIsTakenAtOnce) {
  Dungeons().GetDungeonSaveData("dungeon9").dungeonSpeed = 0;
  Dungeons().EndDungeon(false, true);
  Play("dungeon dungeon9\nfixture quiet-floor\nkey 2");
  // The choice made with the key is kept although mastery does not allow it yet, so time still
  // runs at 1. Once the levels are added, UpdateMenu applies it without another key press.
  EXPECT_EQ(Dungeons().GetDungeonSpeed(), 1);
  EXPECT_EQ(Time::Scale(), 1);

  Dungeons().AddDungeonLevel("dungeon9", 5);
  Screen().UpdateMenu();
  EXPECT_EQ(Time::Scale(), 2);
  Press("speedButtonImages[1]");
  EXPECT_EQ(Time::Scale(), 0);
  Play("key Escape\npress stay");
  EXPECT_EQ(Time::Scale(), 0) << "it was paused before the question";
  // Space ends the player's own pause, and opening the bag then pauses the run again. Escape must
  // close only the bag, not ask about quitting, and bring back the chosen speed of 2.
  Play("key Space\npress bag");
  EXPECT_EQ(Time::Scale(), 0);
  Play("key Escape\nexpect hidden quitPanel");
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(LiveRunTest, WhatIsSoldFromTheLootBagIsPaidIntoIt) {
  const int64_t purse = Save().inventory.currencyAmount;
  Save().dungeonInventory.AddItem(PlainPiece("sword9"));
  // Holding shift turns the press on an item into a sale. The money belongs to the bag and is
  // still at stake in the run, so the purse at home must not move.
  Play(
      "press bag\nkey down LeftShift\npress dungeonInventory/inventoryButtons[0]\nexpect visible "
      "currency/dungeonPanel");
  EXPECT_TRUE(ShowsText(std::to_string(Save().dungeonInventory.currencyAmount)));
  EXPECT_GT(Save().dungeonInventory.currencyAmount, 0);
  EXPECT_EQ(Save().inventory.currencyAmount, purse);
}

TEST_F(LiveRunTest, ASaleInTheLootBagDoesNotKeepTheRunPausedAfterwards) {
  // Two swords, so that one remains after the sale and the bag is not empty. Both the bag and the
  // sale may pause the run, but a single Escape has to set time going again.
  Save().dungeonInventory.AddItem(PlainPiece("sword9"));
  Save().dungeonInventory.AddItem(PlainPiece("sword9"));
  Play("press bag\nkey down LeftShift\npress dungeonInventory/inventoryButtons[0]");
  EXPECT_EQ(Save().dungeonInventory.GetTotalAmountOfItems(), 1);
  EXPECT_EQ(Time::Scale(), 0);
  Play("key Escape\nexpect hidden dungeonInventory");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LiveRunTest, TheClockOfALongRunLosesNoTime) {
  // At 172800 seconds a 32-bit float moves in steps of 1/64 s. Frames of 1/60 s, for instance,
  // would each be added as 0.0156, and four seconds would come to only 3.75.
  Dungeons().dungeonElapsedTime = 48 * 3600;
  Wait(4);
  Screen().ButtonEndDungeon();
  EXPECT_EQ(RunReport().totalSeconds, 48 * 3600 + 4);
}

}  // namespace
}  // namespace qm
