#pragma once
// EventBus: the game-wide events through which subsystems announce what happened without knowing
// who listens. Each event lives for the whole process. Listeners run synchronously in the order
// they were added; a raise works on a snapshot, so listener changes during a raise apply from the
// next raise; removal matches (listening object, handler) and takes every such registration.
// ResetEventBus() drops every listener (test fixtures).
#include "engine/core/Event.h"

#include <string>

namespace Corvane {
namespace Economy {
enum class ECurrencyType : int;
}
namespace UI {
class ScreenUI;
}
namespace Enemies {
class Enemy;
}

class EventBus {
public:
    static engine::Event<>& GameInitialized();
    static engine::Event<Economy::ECurrencyType>& CurrencyAmountChanged();
    static engine::Event<UI::ScreenUI*>& ScreenShow();
    static engine::Event<UI::ScreenUI*>& ScreenShown();
    static engine::Event<UI::ScreenUI*>& ScreenHide();
    static engine::Event<UI::ScreenUI*>& ScreenHidden();
    // experience, experience needed for the next level, hero level
    static engine::Event<int, int, int>& HeroExperienceChanged();
    // the enemy, whether its death is rewarded
    static engine::Event<Enemies::Enemy*, bool>& EnemyDeath();
    static engine::Event<>& HeroHealthChanged();
    static engine::Event<>& HeroDamaged();
    // stage number, counted from 1
    static engine::Event<int>& LevelStarted();
    static engine::Event<int>& LevelCompleted();
    static engine::Event<int>& LevelFailed();
    // definition name, new level counted from 1
    static engine::Event<const std::string&, int>& ItemUpgraded();
    static engine::Event<const std::string&, int>& TurretUpgraded();
};

void ResetEventBus();

}  // namespace Corvane
