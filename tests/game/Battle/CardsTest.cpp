// The card offer and the card choice screen on the shipped screen template and card assets, with
// small test pools made from text: eligibility within a stage, the draw, the fixed first offer and
// the new-turret slot, the time scale of an offer, the strip rebuilt from the picks, the card
// badges and frames, and the pick reported in real time while the battle stands still.
#include "game/UI/GameUiFixture.h"

#include "Battle/BattleTypes.h"
#include "Battle/Cards/CardsManager.h"
#include "Battle/Cards/CardsParameters.h"
#include "Battle/Heroes/HeroController.h"
#include "Battle/Levels/LevelController.h"
#include "Battle/Turrets/TurretsController.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
#include "Foundation/RoutinesHolder.h"
#include "Progression/ProgressionTypes.h"
#include "UI/CardContentUI.h"
#include "UI/CollectedCardContentUI.h"
#include "UI/Screens/ChooseCardScreenUI.h"
#include "UI/SpeedButton.h"

#include "engine/graphics/GraphicsModule.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "support/BattleSeams.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Corvane::Cards {

// Reaches the manager's private steps: the eligibility test, the draw and the pick.
struct CardsManagerProbe {
    // The card is dereferenced here, so it must have loaded; a null pointer is not handled.
    static bool Eligible(const CardConfigPtr& card) { return CardsManager::CheckCardConditions(*card); }
    static std::vector<CardConfigPtr> Draw() { return CardsManager::GenerateCards(); }
    // Records a pick as the choice screen would report it, without showing an offer. Tests use it
    // to build up the history of a stage.
    static void Pick(const CardConfigPtr& card) { CardsManager::OnCardSelected(card); }
};

namespace {

using engine::testing::UiDriver;
using Probe = CardsManagerProbe;
using Screen = UI::Screens::ChooseCardScreenUI;

constexpr int kShowFrames = 14;  // the shipped 0.2 s clips, with a frame to spare

// The shipped turret bank unlocks the shooting turret (id 1) at stage 1, the rocket launcher (2)
// at 3 and the laser (3) at 5.
class CardsTest : public UI::testing::GameUiTest {
protected:
    // The types are registered and the content root is set before anything is loaded, since the
    // shipped assets name those types. Preferences go to a memory store first, so the campaign
    // progress a test sets never reaches the real one.
    void SetUp() override {
        GameUiTest::SetUp();
        engine::RegisterGraphicsTypes();
        engine::RegisterNavTypes();
        engine::RegisterPhysicsTypes();
        RegisterProgressionTypes();
        RegisterBattleTypes();
        ResetBattleState();
        engine::Preferences::UseMemoryStore();
        engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
        Global::TurretsManager()->Initialize();
        engine::GameObject::Create("Routines")->AddComponent<RoutinesHolder>();
        hero = engine::GameObject::Create("Hero")->AddComponent<Heroes::HeroController>();
        // Connects the manager to this hero's LevelIncreased event, which the tests raise by hand
        // to ask for an offer.
        CardsManager::AssignHero(hero);
        level = engine::GameObject::Create("Stage")->AddComponent<Levels::LevelController>();
        // Build cards need a free place, so a stage starts with three.
        Places(3);
    }
    void TearDown() override {
        ResetBattleState();
        // An offer leaves the time scale at 0, and the scale is global: without this the next test
        // would start with its battle frozen.
        engine::Time::SetTimeScale(1.f);
        GameUiTest::TearDown();
        ResetFoundationState();
        engine::Preferences::Reset();
    }

    // A turrets controller with n places (0: the stage is full from the start).
    static void Places(int n) {
        // The old controller is destroyed and a frame passes before the new one is made, so the
        // two never stand side by side.
        if (Turrets::TurretsController* old = Turrets::TurretsController::Current()) {
            engine::Destroy(old->GetGameObject());
            UiDriver::Frames(1);
        }
        // For n = 2 this gives the references "@P0:Transform","@P1:Transform" and the child
        // objects P0 and P1 they point to. The names in both lists must match. With n = 0 both
        // lists stay empty.
        std::string places, children;
        for (int i = 0; i < n; ++i) {
            places += std::string(i ? "," : "") + "\"@P" + std::to_string(i) + ":Transform\"";
            children += std::string(i ? "," : "") + "{\"name\":\"P" + std::to_string(i) + "\"}";
        }
        // The count is part of the asset path, so templates with different numbers of places do
        // not overwrite each other.
        engine::Resources::LoadFromText("Test/Turrets" + std::to_string(n),
                                        R"({"type":"Template","name":"Turrets","components":[{"type":"TurretsController","places":[)" +
                                            places + R"(]}],"children":[)" + children + "]}");
        engine::Instantiate(engine::Resources::Load<engine::Template>("Test/Turrets" + std::to_string(n)));
    }
    // Puts the test's own lists at the path of the card parameters. The names still point to
    // shipped card assets: HeroDamage becomes "Cards/HeroDamage". The order of the cards matters,
    // since the draw hands out its keys in pool order.
    static void Pool(const std::vector<std::string>& cards, const std::vector<std::string>& initial) {
        auto list = [](const std::vector<std::string>& names) {
            std::string s;
            for (const auto& n : names) s += std::string(s.empty() ? "" : ",") + "\"Cards/" + n + "\"";
            return s;
        };
        engine::Resources::LoadFromText("Parameters/CardsParameters", R"({"type":"CardsParameters","cards":[)" +
                                                                            list(cards) + R"(],"initialCards":[)" +
                                                                            list(initial) + "]}");
    }
    // The tests compare cards by pointer, so they rely on repeated loads of a path giving the same
    // object.
    static CardConfigPtr Card(const std::string& name) { return engine::Resources::Load<CardConfig>("Cards/" + name); }
    // The frontier is the stage after the last completed one: Campaign(2, ...) plays stage 3.
    // Passing true for newTurretUsed marks the new-turret slot as already spent, so the offer is
    // not altered by it.
    static void Campaign(int completed, bool newTurretUsed) {
        Global::SavesManager().SetCompletedLevels(completed);
        Global::SavesManager().SetLastNewTurretUsed(newTurretUsed);
    }

    static Screen* ShownScreen() { return UI::UIController::Instance()->GetScreen<Screen>(); }
    // Gives null when the card object or its component is not there, so callers can test for it.
    static CardContentUI* Widget(int i) {
        engine::RectTransform* rt = UiDriver::Find("Cards/Card" + std::to_string(i));
        return rt ? rt->GetGameObject()->GetComponent<CardContentUI>() : nullptr;
    }
    static UI::CollectedCardContentUI* Cell(int i) {
        engine::RectTransform* rt = UiDriver::Find("Strip/Cell" + std::to_string(i));
        return rt ? rt->GetGameObject()->GetComponent<UI::CollectedCardContentUI>() : nullptr;
    }
    // The result has three entries in slot order, with null for a missing widget, so an absent or
    // short offer fails the comparison instead of crashing.
    static std::vector<CardConfigPtr> Offered() {
        std::vector<CardConfigPtr> cards;
        for (int i = 0; i < 3; ++i) cards.push_back(Widget(i) ? Widget(i)->Card() : nullptr);
        return cards;
    }
    // An object counts as active only if its parents are too. A path that is not found also gives
    // false.
    static bool Active(const std::string& path) {
        engine::RectTransform* rt = UiDriver::Find(path);
        return rt && rt->GetGameObject()->ActiveInHierarchy();
    }
    static std::string TextOf(const std::string& path) {
        engine::RectTransform* rt = UiDriver::Find(path);
        auto* t = rt ? rt->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }

    // A test that begins a second stage makes new objects and points these at them.
    Heroes::HeroController* hero = nullptr;
    Levels::LevelController* level = nullptr;
};

TEST_F(CardsTest, EligibilityFollowsThePicksOfTheStageAndTheFreePlaces) {
    Campaign(2, true);  // the frontier is stage 3
    const CardConfigPtr sub = Card("HeroSubBullets");            // at most once a stage
    const CardConfigPtr build = Card("BuildShootingTurret");     // unlocked at stage 1
    const CardConfigPtr upgrade = Card("ShootingTurretDamage");  // needs the build card
    const CardConfigPtr rocket = Card("BuildRocketLauncher");    // unlocked at stage 3
    const CardConfigPtr laser = Card("BuildLaser");              // unlocked at stage 5
    ASSERT_EQ(upgrade->Type(), ECardType::ShootingTurretDamage) << "the kind is read from cardType";
    EXPECT_TRUE(Probe::Eligible(sub));
    EXPECT_TRUE(Probe::Eligible(build));
    EXPECT_TRUE(Probe::Eligible(rocket));
    EXPECT_FALSE(Probe::Eligible(upgrade)) << "its unlocker has not been picked";
    EXPECT_FALSE(Probe::Eligible(laser)) << "locked turret kind";

    // The first pick uses up the single copy allowed for that card; the second is the unlocker the
    // damage upgrade waits for.
    Probe::Pick(sub);
    Probe::Pick(build);
    EXPECT_FALSE(Probe::Eligible(sub)) << "MaxCards 1 reached";
    EXPECT_TRUE(Probe::Eligible(upgrade));

    // With no places left only build cards drop out. The upgrade depends on the pick of its build
    // card, not on a free place.
    Places(0);
    EXPECT_FALSE(Probe::Eligible(rocket)) << "no free place";
    EXPECT_TRUE(Probe::Eligible(upgrade)) << "upgrades of built kinds stay drawable on a full stage";

    // The next stage's hero starts the picks afresh.
    Places(3);
    // Assigning a hero clears the used cards, so both rules start over: the single-copy card is
    // back and the upgrade is locked again.
    CardsManager::AssignHero(engine::GameObject::Create("Hero2")->AddComponent<Heroes::HeroController>());
    EXPECT_TRUE(CardsManager::UsedCards().empty());
    EXPECT_TRUE(Probe::Eligible(sub));
    EXPECT_FALSE(Probe::Eligible(upgrade));
}

TEST_F(CardsTest, DrawHoldsThreeDistinctEligibleCardsOrNoOfferAtAll) {
    Campaign(1, true);
    // Two of the five cannot be drawn at stage 2: ShootingTurretDamage lacks its unlocker and
    // BuildLaser waits for stage 5. Exactly three remain, so each draw must hold those three.
    Pool({"HeroDamage", "ShootingTurretDamage", "HeroSubBullets", "BuildLaser", "HeroAddBullet"}, {});
    for (int i = 0; i < 20; ++i) {
        std::vector<CardConfigPtr> drawn = Probe::Draw();
        ASSERT_EQ(drawn.size(), 3u);
        for (const auto& c : drawn) EXPECT_TRUE(c == Card("HeroDamage") || c == Card("HeroSubBullets") || c == Card("HeroAddBullet"));
        // Sorting by pointer puts equal cards side by side; unique then returns the end only if
        // there was no duplicate.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
    }
    // Two eligible cards left: the level-up passes without an offer and the battle keeps running.
    Probe::Pick(Card("HeroSubBullets"));
    // HeroSubBullets has reached its limit, which leaves HeroDamage and HeroAddBullet. Fewer than
    // three cards means no screen and no change of the time scale.
    hero->LevelIncreased.Raise();
    UiDriver::Frames(1);
    EXPECT_EQ(ShownScreen(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
}

// The draw gives each eligible card, in pool order, one key and offers the three smallest; equal
// keys keep pool order, and an ineligible card takes no key.
TEST_F(CardsTest, TheDrawOffersTheEligibleCardsOfTheSmallestKeys) {
    Campaign(1, true);
    Pool({"HeroDamage", "ShootingTurretDamage", "HeroSubBullets", "HeroAddBullet", "HeroBulletsPenetration"}, {});
    // ShootingTurretDamage is skipped, so the keys go to HeroDamage 0.9, HeroSubBullets 0.2,
    // HeroAddBullet 0.5 and HeroBulletsPenetration 0.2. The tie at 0.2 keeps pool order,
    // HeroAddBullet comes third and HeroDamage is left out.
    Corvane::testing::ScriptedBattleRandom keys({0.9f, 0.2f, 0.5f, 0.2f});
    EXPECT_EQ(Probe::Draw(), (std::vector<CardConfigPtr>{Card("HeroSubBullets"), Card("HeroBulletsPenetration"),
                                                         Card("HeroAddBullet")}));
    // One key for each of the four eligible cards; a fifth would mean the locked card had taken
    // one.
    EXPECT_EQ(keys.Made(), 4u);
}

TEST_F(CardsTest, FreshCampaignFirstOfferIsTheInitialCardsWithTheNewTurretInSlotOne) {
    // Nothing completed and the slot unspent: the only setting in which both the fixed first offer
    // and the new-turret replacement apply.
    Campaign(0, false);
    Pool({"HeroDamage", "HeroAddBullet", "HeroSubBullets", "HeroBulletsPenetration", "BuildShootingTurret"},
         {"HeroDamage", "HeroAddBullet", "HeroSubBullets"});
    hero->LevelIncreased.Raise();
    UiDriver::Frames(1);
    ASSERT_NE(ShownScreen(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    // The turret unlocked at stage 1 takes the middle slot, index 1, in place of HeroAddBullet;
    // the outer two stay. Showing it marks the slot as used in the saves, before any card is
    // picked.
    EXPECT_EQ(Offered(), (std::vector<CardConfigPtr>{Card("HeroDamage"), Card("BuildShootingTurret"), Card("HeroSubBullets")}));
    EXPECT_TRUE(Global::SavesManager().LastNewTurretUsed());

    // A further level-up while the screen is up brings no second screen.
    hero->LevelIncreased.Raise();
    UiDriver::Frames(1);
    EXPECT_EQ(ScreenCount(), 1);

    // After a loss the next stage-1 run shows the designer's list as it stands.
    ResetBattleState();
    // No card was picked, so the first screen is still up and has to be removed by hand before the
    // next offer can be told apart from it.
    engine::Destroy(ShownScreen()->GetGameObject());
    UiDriver::Frames(1);
    Places(3);
    level = engine::GameObject::Create("Stage2")->AddComponent<Levels::LevelController>();
    hero = engine::GameObject::Create("Hero2")->AddComponent<Heroes::HeroController>();
    CardsManager::AssignHero(hero);
    hero->LevelIncreased.Raise();
    UiDriver::Frames(1);
    // The saves were not reset: no stage is completed, so the initial list is used again, but the
    // slot is spent, so HeroAddBullet keeps the middle.
    EXPECT_EQ(Offered(), (std::vector<CardConfigPtr>{Card("HeroDamage"), Card("HeroAddBullet"), Card("HeroSubBullets")}));
}

TEST_F(CardsTest, NewTurretAlreadyOfferedIsNotReplacedButStillCounts) {
    Campaign(0, false);
    Pool({"HeroDamage", "HeroAddBullet", "HeroSubBullets", "BuildShootingTurret"},
         {"HeroDamage", "HeroAddBullet", "BuildShootingTurret"});
    // BuildShootingTurret already stands at index 2. Putting it at index 1 as well would show it
    // twice, so the list stays as it is and the slot is still spent.
    hero->LevelIncreased.Raise();
    UiDriver::Frames(1);
    EXPECT_EQ(Offered(), (std::vector<CardConfigPtr>{Card("HeroDamage"), Card("HeroAddBullet"), Card("BuildShootingTurret")}));
    EXPECT_TRUE(Global::SavesManager().LastNewTurretUsed());
}

TEST_F(CardsTest, StripAndBadgesAreRebuiltFromThePicks) {
    Campaign(4, true);
    // Stage 5 is the frontier, so the laser can be built. Two hero picks give the first cell 2
    // points; BuildLaser opens the second cell without a point, and LaserDamage gives it 1.
    for (const char* name : {"HeroDamage", "HeroAddBullet", "BuildLaser", "LaserDamage"}) Probe::Pick(Card(name));
    auto record = std::make_shared<Screen::Parameters>();
    record->Cards = {Card("HeroSubBullets"), Card("LaserDuration"), Card("BuildRocketLauncher"), Card("TeslaDamage")};
    UI::UIController::Instance()->ShowScreen<Screen>(record);
    UiDriver::Frames(kShowFrames);

    ASSERT_NE(Cell(0), nullptr);
    EXPECT_TRUE(Cell(0)->IsActive());
    // A null turret marks the hero's own cell.
    EXPECT_EQ(Cell(0)->AssignedTurret(), nullptr);
    EXPECT_EQ(Cell(0)->Points(), 2);
    EXPECT_TRUE(Cell(1)->IsActive());
    ASSERT_NE(Cell(1)->AssignedTurret(), nullptr);
    EXPECT_EQ(Cell(1)->AssignedTurret()->ID(), 3);
    EXPECT_EQ(Cell(1)->Points(), 1);
    EXPECT_FALSE(Cell(2)->IsActive());
    EXPECT_FALSE(Active("Strip/Cell2/State"));

    // Hero card n = 2, laser upgrade n = 1, rocket build n = -1: all level 1 on the normal frame.
    for (int i = 0; i < 3; ++i) {
        // For hero and upgrade cards n is the number of points already in that row, so 2 and 1 are
        // both short of the 3 at which the next pick completes it.
        const std::string card = "Cards/Card" + std::to_string(i);
        EXPECT_EQ(TextOf(card + "/Level"), "1") << i;
        EXPECT_TRUE(Active(card + "/Normal")) << i;
        EXPECT_FALSE(Active(card + "/Ultra")) << i;
    }
    EXPECT_EQ(Widget(2)->Card(), Card("BuildRocketLauncher"));
    EXPECT_TRUE(Active("Cards/Card2/New")) << "a card without a kind icon is shown as new";
    EXPECT_FALSE(Active("Cards/Card2/TypeIcon"));
    EXPECT_FALSE(Active("Cards/Card0/New"));
    EXPECT_TRUE(Active("Cards/Card0/TypeIcon"));
}

TEST_F(CardsTest, PickOfTheRowFillingCardIsReportedAfterItsRealTimeAnimation) {
    Campaign(4, true);
    // Three hero picks leave the row one point short of full, so any hero card offered next would
    // complete it and gets the other frame.
    for (const char* name : {"HeroDamage", "HeroAddBullet", "HeroDamage"}) Probe::Pick(Card(name));
    std::vector<CardConfigPtr> reported;
    auto record = std::make_shared<Screen::Parameters>();
    record->Cards = {Card("HeroSubBullets"), Card("BuildShootingTurret"), Card("HeroAddBullet")};
    // The test's callback stands in for the manager's, so a pick is noted here and does not change
    // the used cards.
    record->CardSelected = [&reported](const CardConfigPtr& c) { reported.push_back(c); };
    // With game time stopped only an animation on real time can advance, as during an offer in
    // battle.
    engine::Time::SetTimeScale(0.f);
    UI::UIController::Instance()->ShowScreen<Screen>(record);
    UiDriver::Frames(kShowFrames);
    EXPECT_TRUE(Active("Cards/Card0/Ultra")) << "n = 3 fills the row";
    EXPECT_EQ(TextOf("Cards/Card0/Level"), "1");

    // Both taps come with no call to Frames between them, so the second arrives while the first
    // pick is still being animated.
    UiDriver::Tap("Cards/Card0");
    UiDriver::Tap("Cards/Card2");  // the screen takes no second pick
    UiDriver::Frames(60);          // ~1.03 s after the tap
    EXPECT_TRUE(reported.empty());
    // The hero cell had 3 points and the pick makes 4. The strip shows this before the pick is
    // reported, so the player sees the result first.
    EXPECT_EQ(Cell(0)->Level(), 2) << "the animated point completes the row";
    EXPECT_EQ(Cell(0)->Points(), 4);
    UiDriver::Frames(20);  // ~1.37 s
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], Card("HeroSubBullets"));
    // At this moment the screen may have gone or still be playing its closing clip; both are
    // accepted.
    EXPECT_TRUE(ShownScreen() == nullptr || ShownScreen()->IsHiding());
}

TEST_F(CardsTest, PickOfANewTurretOpensTheFirstFreeCell) {
    Campaign(4, true);
    // The hero's cell is 0, so the first cell free for a turret is 1.
    Probe::Pick(Card("HeroDamage"));
    std::vector<CardConfigPtr> reported;
    auto record = std::make_shared<Screen::Parameters>();
    record->Cards = {Card("HeroSubBullets"), Card("BuildShootingTurret"), Card("HeroAddBullet")};
    record->CardSelected = [&reported](const CardConfigPtr& c) { reported.push_back(c); };
    UI::UIController::Instance()->ShowScreen<Screen>(record);
    UiDriver::Frames(kShowFrames);
    EXPECT_FALSE(Cell(1)->IsActive());
    UiDriver::Tap("Cards/Card1");
    UiDriver::Frames(80);
    EXPECT_TRUE(Cell(1)->IsActive());
    ASSERT_NE(Cell(1)->AssignedTurret(), nullptr);
    EXPECT_EQ(Cell(1)->AssignedTurret()->ID(), 1);
    // A build card only opens the cell. Points come from later upgrades of that turret.
    EXPECT_EQ(Cell(1)->Points(), 0);
    EXPECT_EQ(reported, std::vector<CardConfigPtr>{Card("BuildShootingTurret")});
}

TEST_F(CardsTest, LevelUpOfferStopsTheBattleAndThePickResumesAndRecordsIt) {
    Campaign(4, true);
    // Exactly three cards, all eligible, so an offer is certain although the order is random.
    Pool({"HeroDamage", "HeroAddBullet", "HeroSubBullets"}, {});
    hero->LevelIncreased.Raise();
    UiDriver::Frames(kShowFrames);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    // The card is read before the tap, since the slots are filled at random and the widget may be
    // gone once the screen closes.
    const CardConfigPtr picked = Widget(0)->Card();
    UiDriver::Tap("Cards/Card0");
    UiDriver::Frames(80);
    // Time returns to the scale set on the speed button, which need not be 1.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), UI::SpeedButton::CurrentTimeScale());
    EXPECT_EQ(CardsManager::UsedCards(), std::vector<CardConfigPtr>{picked});
    // Gives the first screen time to finish closing, so that a null screen below can only mean
    // that no new offer came.
    UiDriver::Frames(kShowFrames);

    // Once the stage has ended a level-up offers nothing.
    level->Leave();
    hero->LevelIncreased.Raise();
    UiDriver::Frames(1);
    EXPECT_EQ(ShownScreen(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), UI::SpeedButton::CurrentTimeScale());
}

}  // namespace
}  // namespace Corvane::Cards
