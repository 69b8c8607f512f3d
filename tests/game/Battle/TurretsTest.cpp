// The turret base and controller, and the five kinds: building in place order, cards by kind,
// persistent damage, the stage end, and each kind's shots on the headless frame step.
#include "TurretsFixture.h"

#include "Battle/Bullets/Bullet.h"
#include "Battle/Enemies/LiveEnemies.h"
#include "Battle/Turrets/Inhibitor.h"
#include "Battle/Turrets/Laser.h"
#include "Battle/Turrets/LighteningScript.h"
#include "Battle/Bullets/Missle.h"
#include "Battle/Turrets/RocketLauncher.h"
#include "Battle/Turrets/ShootingTurret.h"
#include "Battle/Bullets/SlowDownField.h"
#include "Battle/Turrets/Tesla.h"
#include "Battle/Turrets/Turret.h"
#include "Foundation/EventBus.h"

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Corvane::Turrets::testing {
namespace {

using Cards::ECardType;

// Builds turrets through cards and checks their stats, targets and shots. The usual path is
// Controller for a scene with free places, a build card to fill the next place, upgrade cards,
// enemies, then Frames at 60 to the game second; the outcome is read from the turret, from the
// enemies' lost health, or from the live projectiles this helper gathers under the active scene's
// roots. Level, time scale and the stage events are global, so a level must be set before the
// build card that reads it. Target choice is also tested directly, on plain lists of enemies.
template <class T>
std::vector<T*> All() {
    std::vector<T*> found;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->RootObjects())
        for (T* c : root->GetComponentsInChildren<T>()) found.push_back(c);
    return found;
}

TEST_F(TurretsTest, BuildCardsFillPlacesInOrderWithTheDamageOfThePersistentLevel) {
    // Levels count from 0, so 2 picks the third upgrade step, attack 30. It has to be set before
    // the build cards, because the turret's damage is taken from it.
    SetLevel(2);
    TurretsController* controller = Controller(2);
    // Controller hands back whatever TurretsController::Current() gives, so a template that failed
    // to load would show here and not as a crash below.
    ASSERT_TRUE(controller);
    controller->ApplyCard(*Card(ECardType::BuildLaser));
    EXPECT_FALSE(controller->IsFull());
    controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
    EXPECT_TRUE(controller->IsFull());
    ASSERT_EQ(controller->BuildedTurrets().size(), 2u);
    Turret* first = controller->BuildedTurrets()[0].Get();
    Turret* second = controller->BuildedTurrets()[1].Get();
    EXPECT_NE(dynamic_cast<Laser*>(first), nullptr);
    EXPECT_NE(dynamic_cast<ShootingTurret*>(second), nullptr);
    EXPECT_EQ(first->GetTransform()->Parent()->GetGameObject()->Name(), "Place0");
    EXPECT_EQ(second->GetTransform()->Parent()->GetGameObject()->Name(), "Place1");
    EXPECT_FLOAT_EQ(first->Damage(), 30.f);
    // The persistent level raises damage only; the model index starts at 0 for every new turret
    // and moves with upgrade cards.
    EXPECT_EQ(first->State(), 0);
    // A build card reaching a full controller builds nothing and is logged.
    engine::LogCapture log;
    controller->ApplyCard(*Card(ECardType::BuildTesla));
    EXPECT_EQ(controller->BuildedTurrets().size(), 2u);
    EXPECT_EQ(log.CountContaining("no free place"), 1u);
}

TEST_F(TurretsTest, UpgradeCardsReachOnlyTheirKindAndAdvanceModelsUpToTheLast) {
    SetLevel(0);
    TurretsController* controller = Controller(3);
    controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
    controller->ApplyCard(*Card(ECardType::BuildLaser));
    controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
    // Held by reference and read again after later cards. Indexes follow build order: guns at 0
    // and 2, the laser at 1.
    const auto& built = controller->BuildedTurrets();
    // The card's floatValue multiplies damage: 10 becomes 20 on both guns, while the laser keeps
    // 10.
    controller->ApplyCard(*Card(ECardType::ShootingTurretDamage, 0, 2.f));
    for (int i : {0, 2}) {
        EXPECT_FLOAT_EQ(built[i]->Damage(), 20.f);
        EXPECT_EQ(built[i]->State(), 1);
        EXPECT_FALSE(built[i]->GetTransform()->Find("Model0")->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(built[i]->GetTransform()->Find("Model1")->GetGameObject()->ActiveSelf());
    }
    EXPECT_FLOAT_EQ(built[1]->Damage(), 10.f);
    EXPECT_EQ(built[1]->State(), 0);
    // At the last model a card still changes the stats.
    controller->ApplyCard(*Card(ECardType::ShootingTurretAddBullet, 2, 1.5f));
    // 20 from the card before, times this card's 1.5. Its intValue of 2 is added to the single
    // starting bullet, giving 3, and the state stays at 1 because there are only two models.
    EXPECT_FLOAT_EQ(built[0]->Damage(), 30.f);
    EXPECT_EQ(built[0]->State(), 1);
    EXPECT_EQ(static_cast<ShootingTurret*>(built[0].Get())->BulletsAmount(), 3);
}

// A card that comes during the 0.35 s pop-in (in the build's own frame, or 0.1 s in) pops the
// turret in again to the scale it was built with, and its fire point stands where it should.
TEST_F(TurretsTest, ACardDuringThePopInEndsAtTheBuiltScale) {
    for (int framesIn : {0, 6}) {
        SCOPED_TRACE(framesIn);
        TearDown();
        SetUp();
        TurretsController* controller = Controller(1);
        controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
        Turret* turret = controller->BuildedTurrets()[0].Get();
        Frames(framesIn);
        controller->ApplyCard(*Card(ECardType::ShootingTurretDamage, 0, 2.f));
        EXPECT_EQ(turret->State(), 1);
        // Half a second, longer than the 0.35 s pop-in even when the card has just started it
        // again.
        Frames(30);
        EXPECT_EQ(turret->GetTransform()->LocalScale(), glm::vec3(1.f));
        // The pivot sits at local height 2 under a place at height 0, so its world height is 2
        // only at full scale; a turret left at half scale would give 1.
        EXPECT_FLOAT_EQ(turret->GetTransform()->Find("Model1/Pivot")->Position().y, 2.f);
    }
}

// Each kind's cards: which stat changes and by how much; every other card is refused.
TEST_F(TurretsTest, EachKindTakesItsOwnCardsOnly) {
    // The string is pasted straight after the firePivots list in the template's JSON, hence the
    // leading comma. All five kinds get the same fields, and these are the base values that the
    // cards below multiply or divide.
    Controller(5, R"(,"fireRate":1,"range":4,"cooldown":2,"beamDuration":1,"interval":4,"fieldRange":2,"fieldDuration":3)");
    TurretsController* controller = TurretsController::Current();
    for (ECardType build : {ECardType::BuildShootingTurret, ECardType::BuildRocketLauncher, ECardType::BuildLaser,
                            ECardType::BuildInhibitor, ECardType::BuildTesla})
        controller->ApplyCard(*Card(build));
    // The casts below are unchecked and rely on the build order above: gun, rockets, laser,
    // inhibitor, tesla.
    const auto& b = controller->BuildedTurrets();
    auto* gun = static_cast<ShootingTurret*>(b[0].Get());
    auto* rockets = static_cast<RocketLauncher*>(b[1].Get());
    auto* laser = static_cast<Laser*>(b[2].Get());
    auto* inhibitor = static_cast<Inhibitor*>(b[3].Get());
    auto* tesla = static_cast<Tesla*>(b[4].Get());
    controller->ApplyCard(*Card(ECardType::ShootingTurretPenetration, 2));
    controller->ApplyCard(*Card(ECardType::RocketLauncherAddRocket, 1, 2.f));
    controller->ApplyCard(*Card(ECardType::RocketLauncherRadius, 0, 1.5f));
    controller->ApplyCard(*Card(ECardType::LaserReduceCooldown, 0, 2.f));
    controller->ApplyCard(*Card(ECardType::LaserDuration, 0, 3.f));
    controller->ApplyCard(*Card(ECardType::InhibitorSlowdownRange, 0, 1.2f, 0.8f));
    controller->ApplyCard(*Card(ECardType::InhibitorSlowdownDuration, 0, 2.f));
    controller->ApplyCard(*Card(ECardType::TeslaReduceCooldown, 0, 2.f));
    controller->ApplyCard(*Card(ECardType::TeslaChains, 1, 3.f));
    controller->ApplyCard(*Card(ECardType::HeroDamage, 0, 9.f));  // a hero card: nobody takes it
    EXPECT_EQ(gun->BulletsPenetrations(), 3);
    EXPECT_FLOAT_EQ(gun->Damage(), 10.f);
    EXPECT_EQ(rockets->BulletsAmount(), 2);
    // An add-rocket card also scales damage, 10 by 2, and the radius card turns range 4 into 6.
    EXPECT_FLOAT_EQ(rockets->Damage(), 20.f);
    EXPECT_FLOAT_EQ(rockets->Range(), 6.f);
    // Cooldown cards divide, unlike the others: 4 / 2 here, and 2 / 2 for the tesla.
    EXPECT_FLOAT_EQ(laser->Interval(), 2.f);
    EXPECT_FLOAT_EQ(laser->BeamDuration(), 3.f);
    // One card changes two stats: floatValue scales the range, 2 to 2.4, and floatValue2 the
    // damage, 10 to 8.
    EXPECT_FLOAT_EQ(inhibitor->FieldRange(), 2.4f);
    EXPECT_FLOAT_EQ(inhibitor->Damage(), 8.f);
    EXPECT_FLOAT_EQ(inhibitor->FieldDuration(), 6.f);
    EXPECT_FLOAT_EQ(tesla->Cooldown(), 1.f);
    EXPECT_EQ(tesla->Targets(), 3);
    EXPECT_FLOAT_EQ(tesla->Damage(), 30.f);
    // Four of the kinds took two cards and the gun took one, yet all stand at 1, the last of the
    // two models.
    for (const auto& t : b) EXPECT_EQ(t->State(), 1) << t->GetTypeName();
    // A cooldown card dividing by 0 would stop the turret for good: it changes nothing.
    engine::LogCapture log;
    // Card parses its values from JSON, and the range message is logged at that point, so the
    // capture has to exist before the card is made. Applying it then logs a second, separate
    // message from the turret.
    controller->ApplyCard(*Card(ECardType::LaserReduceCooldown, 0, 0.f));
    controller->ApplyCard(*Card(ECardType::TeslaReduceCooldown, 0, -1.f));
    EXPECT_FLOAT_EQ(laser->Interval(), 2.f);
    EXPECT_FLOAT_EQ(tesla->Cooldown(), 1.f);
    EXPECT_EQ(log.CountContaining("cooldown card with a divisor"), 2u);
    EXPECT_EQ(log.CountContaining("floatValue: 0 is out of range: it must be above 0 (a divisor of 0 or less is ignored)") +
                  log.CountContaining("floatValue: -1 is out of range"),
              2u) << "the card data is reported as it is read";
}

TEST_F(TurretsTest, LossBlowsTurretsUpAndWinOnlyStopsThem) {
    TurretsController* controller = Controller(2, R"(,"fireRate":0.5,"bulletTemplate":"Templates/Bullet")");
    controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
    controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
    engine::Ref<Turret> gun = controller->BuildedTurrets()[0];
    // Just past the 0.5 s fire rate: one volley of one bullet from each gun. No enemy is needed
    // for a gun to fire.
    Frames(31);
    EXPECT_EQ(All<Bullets::Bullet>().size(), 2u);
    EventBus::LevelCompleted().Raise(1);
    Frames(150);  // the first volleys are gone after 2 s; stopped turrets fire no more
    EXPECT_TRUE(gun);
    EXPECT_TRUE(All<Bullets::Bullet>().empty());
    // The turrets were already stopped by the win, and the loss must still reach and destroy them.
    EventBus::LevelFailed().Raise(1);
    Frames(1);
    EXPECT_FALSE(gun);
    std::vector<engine::GameObject*> booms;
    // In the template Boom is an inactive child of the turret. Finding it among the roots shows
    // that it was detached before the turret was destroyed, otherwise it would have gone too.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->RootObjects())
        if (root->Name() == "Boom") booms.push_back(root);
    ASSERT_EQ(booms.size(), 2u);
    EXPECT_TRUE(booms[0]->ActiveSelf());
    // Both places lie at z = -3, so it does not matter which effect comes first in the list.
    EXPECT_FLOAT_EQ(booms[0]->GetTransform()->Position().z, -3.f);
}

TEST_F(TurretsTest, ShootingTurretFiresACentredRowAtShotHeight) {
    TurretsController* controller = Controller(1, R"(,"fireRate":0.5,"bulletTemplate":"Templates/Bullet")");
    controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
    controller->ApplyCard(*Card(ECardType::ShootingTurretAddBullet, 2, 1.f));
    // Frame 29 is at 0.483 s, just short of the 0.5 s rate; the next frame brings the volley.
    Frames(29);
    EXPECT_TRUE(All<Bullets::Bullet>().empty());
    Frames(1);
    std::vector<Bullets::Bullet*> row = All<Bullets::Bullet>();
    ASSERT_EQ(row.size(), 3u);
    std::vector<float> xs;
    for (Bullets::Bullet* bullet : row) {
        xs.push_back(bullet->GetTransform()->Position().x);
        // The fire pivot stands at height 2, but the bullets leave at this lower height.
        EXPECT_NEAR(bullet->GetTransform()->Position().y, 0.625f, 1e-4f);
        EXPECT_FLOAT_EQ(bullet->Damage(), 10.f);
        EXPECT_EQ(bullet->Penetrations(), 1);
    }
    // The search gives no promise about order across the row, so the x values are sorted first.
    // Three bullets 0.1 apart, centred on the turret's x of 0, give -0.1, 0 and 0.1.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], -0.1f, 1e-4f);
    EXPECT_NEAR(xs[1], 0.f, 1e-4f);
    EXPECT_NEAR(xs[2], 0.1f, 1e-4f);
}

// The front enemy is the one of smallest z, however far it stands; the pivots turn toward it.
TEST_F(TurretsTest, TurretsAimAtTheFrontEnemyNotTheClosest) {
    // A fire rate of 100 s keeps the gun silent for the 130 frames here, so no bullet disturbs the
    // enemies while the pivot turns.
    TurretsController* controller = Controller(1, R"(,"fireRate":100,"rotationPivots":["@Model0:Transform"])");
    controller->ApplyCard(*Card(ECardType::BuildShootingTurret));
    engine::Transform* pivot = controller->BuildedTurrets()[0]->GetTransform()->Find("Model0");
    Frames(10);
    EXPECT_NEAR(pivot->Forward().z, 1.f, 1e-5f);  // nobody lives: the pivot keeps its rotation
    Foe({0.f, 0.f, 0.f});   // straight ahead, 3 away
    Foe({9.f, 0.f, -0.5f}); // the front one, far to the side
    Frames(120);
    // Direction from the turret at (0, 0, -3) to the enemy at (9, 0, -0.5). That enemy is over 9
    // units off against 3 for the other, so choosing by distance would point the pivot straight
    // ahead.
    const glm::vec3 toFront = glm::normalize(glm::vec3(9.f, 0.f, 2.5f));
    EXPECT_NEAR(glm::dot(pivot->Forward(), toFront), 1.f, 1e-3f);
}

// The front enemy is the first live one of the smallest z in registry order: a dead one, a destroyed
// one and a later one of equal z never take its place; the dead are never within a radius either.
TEST_F(TurretsTest, TheFrontEnemyIsTheFirstLiveOneOfTheSmallestZ) {
    EXPECT_EQ(Enemies::NearestLiveEnemy(), nullptr);
    Enemies::Enemy* first = Foe({1.f, 0.f, 0.f});
    Enemies::Enemy* dead = Foe({0.f, 0.f, -0.5f});
    Enemies::Enemy* gone = Foe({0.f, 0.f, -3.f});
    Enemies::Enemy* tie = Foe({-1.f, 0.f, 0.f});
    EXPECT_EQ(Enemies::NearestLiveEnemy(), gone);
    // Far above the 1000 health. No frame is stepped in this test, so the dead enemy's object is
    // still in the scene and has to be skipped for being dead.
    dead->DealDamage(1e6f);
    ASSERT_TRUE(dead->IsDead());
    // Takes effect at once, so the next query must already do without it; a plain Destroy is
    // followed by a frame elsewhere in these tests.
    engine::DestroyImmediate(gone->GetGameObject());
    EXPECT_EQ(Enemies::NearestLiveEnemy(), first);
    // Both stand exactly 1 from the centre, so the radius is inclusive, and the result keeps
    // registry order.
    EXPECT_EQ(Enemies::LiveEnemiesWithin({0.f, 0.f, 0.f}, 1.f), (std::vector<Enemies::Enemy*>{first, tie}));
    // Centred on the dead enemy itself; the nearest live ones are about 1.12 away.
    EXPECT_TRUE(Enemies::LiveEnemiesWithin({0.f, 0.f, -0.5f}, 0.5f).empty());
}

TEST_F(TurretsTest, RocketPoolIsTheFrontTwoThirdsOrEveryoneWhenThatIsNone) {
    struct Case {
        std::vector<float> zs;
        std::vector<float> pool;
    };
    // Three enemies leave one in the pool and four leave two, always those of smallest z. A lone
    // enemy would leave none, so the whole list is used. The input is unsorted while the pool
    // comes front first, which the comparison below depends on.
    for (const Case& c : {Case{{1.f}, {1.f}}, Case{{2.f, 0.f, 1.f}, {0.f}}, Case{{2.f, -1.f, 1.f, 0.f}, {-1.f, 0.f}}}) {
        std::vector<Enemies::Enemy*> enemies;
        for (float z : c.zs) enemies.push_back(Foe({0.f, 0.f, z}));
        std::vector<float> pool;
        for (Enemies::Enemy* e : RocketLauncher::TargetPool(enemies)) pool.push_back(e->GetTransform()->Position().z);
        EXPECT_EQ(pool, c.pool) << c.zs.size() << " enemies";
        for (Enemies::Enemy* e : enemies) engine::Destroy(e->GetGameObject());
        Frames(1);
    }
}

TEST_F(TurretsTest, RocketSalvoAtOneEnemyFliesSeparatePaths) {
    Asset("Templates/Missle", R"({"type":"Template","name":"Missle","components":[{"type":"Missle","speed":10}]})");
    TurretsController* controller = Controller(1, R"(,"fireRate":0.5,"range":2,"missleTemplate":"Templates/Missle")");
    controller->ApplyCard(*Card(ECardType::BuildRocketLauncher));
    // About 0.67 s, so one salvo time of 0.5 s has passed with no target.
    Frames(40);
    EXPECT_TRUE(All<Bullets::Missle>().empty());  // nobody lives: no salvo
    controller->ApplyCard(*Card(ECardType::RocketLauncherAddRocket, 2, 1.f));
    Foe({0.f, 0.f, 2.f});
    // One more interval of 0.5 s, hence one salvo: the starting rocket and the two added by the
    // card.
    Frames(30);
    std::vector<Bullets::Missle*> salvo = All<Bullets::Missle>();
    ASSERT_EQ(salvo.size(), 3u);
    Frames(2);
    // All three have the same target, so different positions mean that each missile built its own
    // path. The turret's range of 2 is handed on as the blast radius.
    EXPECT_NE(salvo[0]->GetTransform()->Position(), salvo[1]->GetTransform()->Position());
    EXPECT_FLOAT_EQ(salvo[2]->ExplosionRadius(), 2.f);
}

TEST_F(TurretsTest, InhibitorThrowsAtHalfItsRateFirstAndNeverWithoutEnemies) {
    Asset("Templates/Field", R"({"type":"Template","name":"Field","components":[{"type":"SlowDownField","speed":100}]})");
    TurretsController* controller =
        Controller(1, R"(,"fireRate":1,"fieldRange":2,"fieldDuration":3,"slowDownFieldTemplate":"Templates/Field")");
    controller->ApplyCard(*Card(ECardType::BuildInhibitor));
    Frames(80);  // the first throw, at 0.5 s, found nobody
    EXPECT_TRUE(All<Bullets::SlowDownField>().empty());
    Foe({0.f, 0.f, 1.f});
    // Frame 100, about 1.67 s. The enemy appeared at 1.33 s and the throw still waited for 1.5 s:
    // a throw that finds nobody is skipped, not held ready.
    Frames(20);  // the throw at 1.5 s
    ASSERT_EQ(All<Bullets::SlowDownField>().size(), 1u);
    EXPECT_FLOAT_EQ(All<Bullets::SlowDownField>()[0]->Range(), 2.f);
    // Up to frame 145, about 2.42 s, just before the next throw. The first field lasts 3 s, so
    // both are alive when counted at the end.
    Frames(45);
    EXPECT_EQ(All<Bullets::SlowDownField>().size(), 1u);
    Frames(10);  // and the one at 2.5 s
    EXPECT_EQ(All<Bullets::SlowDownField>().size(), 2u);
}

TEST_F(TurretsTest, TeslaChainsNearestLinksWithinRangeAndNeverTwice) {
    std::vector<Enemies::Enemy*> line{Foe({3.f, 0.f, 0.f}), Foe({6.f, 0.f, 0.f}), Foe({9.f, 0.f, 0.f})};
    // Arguments are the start, the most links, the reach of a link and the candidates. The start
    // reaches x = 3, that enemy reaches x = 6, and the limit of 2 ends the chain.
    auto chain = Tesla::BuildChain({0.f, 0.f, 0.f}, 2, 4.f, line);
    EXPECT_EQ(chain, (std::vector<Enemies::Enemy*>{line[0], line[1]}));
    EXPECT_TRUE(Tesla::BuildChain({0.f, 0.f, 0.f}, 2, 2.f, line).empty());
    // Reach is measured from the previous link: the last enemy is 9 from the start but 3 from its
    // neighbour. Five links are allowed and three enemies exist, so the chain stops at three.
    EXPECT_EQ(Tesla::BuildChain({0.f, 0.f, 0.f}, 5, 3.f, line).size(), 3u);  // a link of exactly 3
    EXPECT_TRUE(Tesla::BuildChain({0.f, 0.f, 0.f}, 0, 10.f, line).empty());
    // Two enemies side by side: the chain comes back to neither.
    std::vector<Enemies::Enemy*> pair{line[0], Foe({3.5f, 0.f, 0.f})};
    EXPECT_EQ(Tesla::BuildChain({0.f, 0.f, 0.f}, 4, 4.f, pair).size(), 2u);
}

TEST_F(TurretsTest, TeslaStrikesThenRestsAndItsLightningEndsAtAStop) {
    TurretsController* controller = Controller(1, R"(,"range":10,"cooldown":1,"lightning":"@Lightning:LighteningScript")");
    controller->ApplyCard(*Card(ECardType::BuildTesla));
    Enemies::Enemy* foe = Foe({0.f, 0.f, 1.f});
    // A new tesla is ready at once and strikes in its first frame; the enemy is 4 away, within the
    // range of 10.
    Frames(1);
    auto* tesla = static_cast<Tesla*>(controller->BuildedTurrets()[0].Get());
    EXPECT_FALSE(tesla->CanFire());
    EXPECT_FLOAT_EQ(Taken(foe), 10.f);
    // Frame 60 is still inside the 1 s cooldown; three more frames go past it and bring the second
    // strike.
    Frames(59);
    EXPECT_FLOAT_EQ(Taken(foe), 10.f);
    Frames(3);
    EXPECT_FLOAT_EQ(Taken(foe), 20.f);
    const auto* lightning = tesla->GetTransform()->Find("Lightning")->GetGameObject()->GetComponent<LighteningScript>();
    EXPECT_TRUE(lightning->Enabled());
    EventBus::LevelCompleted().Raise(1);
    // No frame runs after the event, so the stop itself has to switch the lightning off.
    EXPECT_FALSE(lightning->Enabled());
}

// A ready tesla holds its discharge while the game time stands (a card offer, the pause).
TEST_F(TurretsTest, ReadyTeslaHoldsItsDischargeWhileTheTimeStands) {
    TurretsController* controller = Controller(1, R"(,"range":10,"cooldown":1)");
    controller->ApplyCard(*Card(ECardType::BuildTesla));
    Enemies::Enemy* foe = Foe({0.f, 0.f, 1.f});
    engine::Time::SetTimeScale(0.f);
    Frames(30);
    EXPECT_FLOAT_EQ(Taken(foe), 0.f);
    // The held discharge is neither spent nor lost: the first frame after the time scale returns
    // to 1 delivers it.
    EXPECT_TRUE(static_cast<Tesla*>(controller->BuildedTurrets()[0].Get())->CanFire());
    engine::Time::SetTimeScale(1.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Taken(foe), 10.f);
}

TEST_F(TurretsTest, LaserBeamCyclesTicksOnlyWhileOnAndEndsAtStop) {
    // The laser's fields go in the last argument, so the other kinds' templates are made without
    // them. Beams run from 1 s to 1.4 s and again from 2.4 s, while damage ticks come every 0.3 s
    // on a clock of their own.
    TurretsController* controller =
        Controller(1, "", R"(,"beamDuration":0.4,"interval":1,"fireRate":0.3,"laser":"@Beam:LineRenderer")");
    controller->ApplyCard(*Card(ECardType::BuildLaser));
    auto* laser = static_cast<Laser*>(controller->BuildedTurrets()[0].Get());
    Enemies::Enemy* foe = Foe({0.f, 0.f, 1.f});
    Frames(55);
    EXPECT_FALSE(laser->IsFiring());
    EXPECT_FLOAT_EQ(Taken(foe), 0.f);  // the tick at 0.9 s came before the beam
    Frames(10);
    EXPECT_TRUE(laser->IsFiring());
    Frames(30);  // the beam of 1 s to 1.4 s saw one tick, at 1.2 s
    EXPECT_FALSE(laser->IsFiring());
    EXPECT_FLOAT_EQ(Taken(foe), 10.f);
    // Frame 125, about 2.08 s: the ticks at 1.5 s and 1.8 s fell between beams and did nothing.
    Frames(30);
    EXPECT_FLOAT_EQ(Taken(foe), 10.f);
    Frames(30);  // the second beam, from 2.4 s
    EXPECT_TRUE(laser->IsFiring());
    EventBus::LevelCompleted().Raise(1);
    // Both the firing flag and the drawn line must go off within the event, as no frame follows
    // it.
    EXPECT_FALSE(laser->IsFiring());
    EXPECT_FALSE(laser->GetTransform()->Find("Beam")->GetGameObject()->GetComponent<engine::LineRenderer>()->Enabled());
}

}  // namespace
}  // namespace Corvane::Turrets::testing

namespace Corvane::Turrets::testing {
namespace {

// The shipped turret and projectile templates: all five kinds build at their places, and the
// shooting turret's bullets reach an enemy in front of it.
TEST_F(TurretsTest, ShippedTurretsBuildAndTheGunHits) {
    // Switched after SetUp, so turret templates come from the shipped content while the enemies
    // and the bank are still the fixture's.
    engine::Resources::SetContentRoot(engine::testing::ShippedContentDir());
    std::string places, children;
    for (int i = 0; i < 5; ++i) {
        places += fmt::format(R"({}"@Place{}:Transform")", i ? "," : "", i);
        // Places stand 3 apart along x, which puts the fifth, the tesla's, at x = 12.
        children += fmt::format(R"({}{{"name":"Place{}","transform":{{"position":[{},0,-3]}}}})", i ? "," : "", i, 3 * i);
    }
    Asset("Templates/ShippedController",
          fmt::format(R"({{"type":"Template","name":"Turrets","components":[{{"type":"TurretsController","places":[{}],
          "shootingTurretTemplate":"Templates/Turrets/ShootingTurret","rocketLauncherTemplate":"Templates/Turrets/RocketLauncher",
          "laserTemplate":"Templates/Turrets/Laser","inhibitorTemplate":"Templates/Turrets/Inhibitor",
          "teslaTemplate":"Templates/Turrets/Tesla"}}],"children":[{}]}})",
                      places, children));
    // Opened before the controller is made, so that errors from loading and building count toward
    // the zero expected at the end.
    engine::LogCapture log;
    engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/ShippedController"));
    TurretsController* controller = TurretsController::Current();
    ASSERT_TRUE(controller);
    for (ECardType build : {ECardType::BuildShootingTurret, ECardType::BuildRocketLauncher, ECardType::BuildLaser,
                            ECardType::BuildInhibitor, ECardType::BuildTesla})
        controller->ApplyCard(*Card(build));
    ASSERT_EQ(controller->BuildedTurrets().size(), 5u);
    for (const auto& turret : controller->BuildedTurrets()) EXPECT_TRUE(turret) << "built";
    EXPECT_FLOAT_EQ(controller->BuildedTurrets()[0]->Damage(), 10.f);
    Enemies::Enemy* foe = Foe({0.f, 0.f, 1.5f});
    Frames(120);
    // Only that something landed is checked, since the shipped fire rate and speed may be tuned.
    EXPECT_GT(Taken(foe), 0.f);
    EXPECT_EQ(log.CountContaining("cannot start a routine"), 0u);
    // The tesla's lightning strikes an enemy in its range (for the fixture bank's damage of 0) and
    // draws the shipped frame sheet.
    Foe({12.f, 0.f, -1.f});
    Frames(2);
    EXPECT_FALSE(static_cast<Tesla*>(controller->BuildedTurrets()[4].Get())->CanFire());
    auto* bolt = controller->BuildedTurrets()[4]->GetTransform()->Find("Lightning")->GetGameObject();
    auto* line = bolt->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line->SharedMaterial(), nullptr);
    // The line must draw with the very material its script holds, and that material's texture must
    // load from the shipped content.
    EXPECT_EQ(line->SharedMaterial(), bolt->GetComponent<LighteningScript>()->mat);
    EXPECT_TRUE(engine::Graphics::LoadTexture(line->SharedMaterial()->mainTexture));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Corvane::Turrets::testing
