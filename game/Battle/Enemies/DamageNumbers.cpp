/*
 * Keeps the one installed number creator in a function-local static and passes each damage number
 * to it, or drops the number while none is installed.
 */
#include "Battle/Enemies/DamageNumbers.h"

#include <utility>

namespace Corvane::Enemies {
namespace {

std::shared_ptr<FloatingNumberCreator>& Installed() {
    static std::shared_ptr<FloatingNumberCreator> installed;
    return installed;
}

}  // namespace

FloatingNumberCreator* FloatingNumberCreator::Current() { return Installed().get(); }

std::shared_ptr<FloatingNumberCreator> FloatingNumberCreator::Install(std::shared_ptr<FloatingNumberCreator> creator) {
    // After the swap the parameter holds the previous creator, so returning it hands that
    // ownership to the caller.
    std::swap(Installed(), creator);
    return creator;
}

void ShowDamageNumber(float damage, glm::vec3 worldPosition, bool isRed) {
    if (FloatingNumberCreator* creator = FloatingNumberCreator::Current()) creator->Create(damage, worldPosition, isRed);
}

}  // namespace Corvane::Enemies
