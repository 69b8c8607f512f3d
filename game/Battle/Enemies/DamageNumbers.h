#pragma once
// DamageNumbers: a hit dealt in the battle and the floating number that shows it. The battle deals
// every shown hit through DealDamageWithNumber; the number itself is made by the installed
// FloatingNumberCreator, which the UI puts in place at registration (its numbers on the HUD layer).
// A test installs its own to record the numbers; with none installed a hit shows no number.
#include <glm/vec3.hpp>

#include <memory>

namespace Corvane::Enemies {

class FloatingNumberCreator {
public:
    virtual ~FloatingNumberCreator() = default;
    // One number for a hit of `damage` at the world position; red for damage dealt to the hero.
    virtual void Create(float damage, glm::vec3 worldPosition, bool isRed) = 0;

    // The creator in use, or none.
    static FloatingNumberCreator* Current();
    // Puts `creator` in place (none removes it) and returns the one it replaces, to put back later.
    static std::shared_ptr<FloatingNumberCreator> Install(std::shared_ptr<FloatingNumberCreator> creator);
};

// Shows the number of a hit through the installed creator.
void ShowDamageNumber(float damage, glm::vec3 worldPosition, bool isRed = false);

// Deals the damage to the target (an enemy or the hero; none deals nothing), then shows its number
// at the position.
template <class Target>
void DealDamageWithNumber(Target* target, float damage, glm::vec3 worldPosition, bool isRed = false) {
    if (target) target->DealDamage(damage);
    ShowDamageNumber(damage, worldPosition, isRed);
}

}  // namespace Corvane::Enemies
