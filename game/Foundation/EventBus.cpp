/*
 * Gives each named accessor its own event object for the life of the process. The objects are
 * function-local statics of the Get template, one per combination of tag and argument types, so
 * repeated calls of an accessor reach the same listeners. ResetEventBus goes through the same
 * accessors, so a new event needs a tag, an accessor and a line in that function.
 */
#include "Foundation/EventBus.h"

namespace Corvane {
namespace {

// One process-lifetime instance per event type and tag.
template <int Tag, class... Args>
engine::Event<Args...>& Get() {
    // Built on the first call, so code that runs during static initialization can already
    // subscribe.
    static engine::Event<Args...> event;
    return event;
}

// The values must differ, because they are what separates events with equal arguments:
// GameInitialized, HeroHealthChanged and HeroDamaged carry none and would otherwise share one
// listener list. The order has no meaning here.
enum Tag {
    kGameInitialized,
    kCurrencyAmountChanged,
    kScreenShow,
    kScreenShown,
    kScreenHide,
    kScreenHidden,
    kHeroExperienceChanged,
    kEnemyDeath,
    kHeroHealthChanged,
    kHeroDamaged,
    kLevelStarted,
    kLevelCompleted,
    kLevelFailed,
    kItemUpgraded,
    kTurretUpgraded,
};

using Screen = UI::ScreenUI*;
using Name = const std::string&;

}  // namespace

engine::Event<>& EventBus::GameInitialized() { return Get<kGameInitialized>(); }
engine::Event<Economy::ECurrencyType>& EventBus::CurrencyAmountChanged() {
    // The types after the tag must match the return type exactly; a mismatch does not compile.
    return Get<kCurrencyAmountChanged, Economy::ECurrencyType>();
}
engine::Event<Screen>& EventBus::ScreenShow() { return Get<kScreenShow, Screen>(); }
engine::Event<Screen>& EventBus::ScreenShown() { return Get<kScreenShown, Screen>(); }
engine::Event<Screen>& EventBus::ScreenHide() { return Get<kScreenHide, Screen>(); }
engine::Event<Screen>& EventBus::ScreenHidden() { return Get<kScreenHidden, Screen>(); }
engine::Event<int, int, int>& EventBus::HeroExperienceChanged() { return Get<kHeroExperienceChanged, int, int, int>(); }
engine::Event<Enemies::Enemy*, bool>& EventBus::EnemyDeath() { return Get<kEnemyDeath, Enemies::Enemy*, bool>(); }
engine::Event<>& EventBus::HeroHealthChanged() { return Get<kHeroHealthChanged>(); }
engine::Event<>& EventBus::HeroDamaged() { return Get<kHeroDamaged>(); }
engine::Event<int>& EventBus::LevelStarted() { return Get<kLevelStarted, int>(); }
engine::Event<int>& EventBus::LevelCompleted() { return Get<kLevelCompleted, int>(); }
engine::Event<int>& EventBus::LevelFailed() { return Get<kLevelFailed, int>(); }
engine::Event<Name, int>& EventBus::ItemUpgraded() { return Get<kItemUpgraded, Name, int>(); }
engine::Event<Name, int>& EventBus::TurretUpgraded() { return Get<kTurretUpgraded, Name, int>(); }

// Drops the listeners but keeps the event objects, so references to them stay valid.
void ResetEventBus() {
    EventBus::GameInitialized().Clear();
    EventBus::CurrencyAmountChanged().Clear();
    EventBus::ScreenShow().Clear();
    EventBus::ScreenShown().Clear();
    EventBus::ScreenHide().Clear();
    EventBus::ScreenHidden().Clear();
    EventBus::HeroExperienceChanged().Clear();
    EventBus::EnemyDeath().Clear();
    EventBus::HeroHealthChanged().Clear();
    EventBus::HeroDamaged().Clear();
    EventBus::LevelStarted().Clear();
    EventBus::LevelCompleted().Clear();
    EventBus::LevelFailed().Clear();
    EventBus::ItemUpgraded().Clear();
    EventBus::TurretUpgraded().Clear();
}

}  // namespace Corvane
