#pragma once
// TurretsController: the stage scene's turret places and the five turret templates. Build cards
// create a turret at the next free place (places are filled in order); every other card goes to
// each built turret in build order. `Current` is the controller of the running stage.
#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}
namespace Corvane::Cards {
class CardConfig;
}

namespace Corvane::Turrets {

class Turret;

class TurretsController : public engine::Component {
    ENGINE_TYPE_NAME(TurretsController)
public:
    static TurretsController* Current();

    bool IsFull() const { return buildedTurrets.size() >= places.size(); }
    void ApplyCard(const Cards::CardConfig& card);
    // The built turrets in build order (those destroyed at a loss read as none).
    const std::vector<engine::Ref<Turret>>& BuildedTurrets() const { return buildedTurrets; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void BuildTurret(const std::shared_ptr<engine::Template>& templ);

    std::vector<engine::Ref<engine::Transform>> places;
    std::shared_ptr<engine::Template> shootingTurretTemplate;
    std::shared_ptr<engine::Template> rocketLauncherTemplate;
    std::shared_ptr<engine::Template> laserTemplate;
    std::shared_ptr<engine::Template> inhibitorTemplate;
    std::shared_ptr<engine::Template> teslaTemplate;
    std::vector<engine::Ref<Turret>> buildedTurrets;
};

// Forgets the current controller (test fixtures).
void ResetTurretsState();

}  // namespace Corvane::Turrets
