/*
 * Turns the scripted drop ids into bank definitions, keeping their order and any repeats.
 */
#include "Progression/TurretsParameters.h"

#include "Progression/TurretsGlobal.h"

#include "engine/core/Log.h"

namespace Corvane::Turrets {

std::vector<std::shared_ptr<TurretConfig>> TurretsParameters::InitialBlueprints() const {
    std::vector<std::shared_ptr<TurretConfig>> definitions;
    const TurretsBank* bank = Global::TurretsBank();
    for (int id : initialBlueprints) {
        // Without a bank every id takes the warning branch and the result is empty, so the list
        // can be shorter than the id list.
        auto definition = bank ? bank->GetItem(id) : nullptr;
        if (definition) {
            definitions.push_back(definition);
        } else {
            engine::Log::Once(engine::LogLevel::Warning,
                              fmt::format("TurretsParameters: initialBlueprints names turret {} that the bank lacks", id));
        }
    }
    return definitions;
}

}  // namespace Corvane::Turrets
