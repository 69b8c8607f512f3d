#pragma once
// CollectedCardContentUI: one cell of the card choice screen's strip of kinds collected in the
// stage (the hero, or one built turret kind), with its level and a row of stars; each full row
// raises the level. The cell is hidden until assigned.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine
namespace Corvane::Turrets {
class TurretConfig;
}

namespace Corvane::UI {

class ImageSwitcher;

class CollectedCardContentUI : public engine::Component {
    ENGINE_TYPE_NAME(CollectedCardContentUI)
public:
    static constexpr float AppearDuration = 0.25f;
    static constexpr float PunchScale = 1.5f;
    static constexpr float PunchDuration = 0.175f;

    const std::shared_ptr<Turrets::TurretConfig>& AssignedTurret() const { return assignedTurret; }
    bool IsActive() const { return isActive; }
    int Points() const { return points; }
    int Level() const { return level; }

    // None assigns the hero cell.
    void AssignTurret(std::shared_ptr<Turrets::TurretConfig> t);
    void AnimateState();
    void AddPoint(bool animate);

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::GameObject> normalState;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<ImageSwitcher>> stars;
    std::shared_ptr<Turrets::TurretConfig> assignedTurret;
    int points = 0;
    int level = 1;
    bool isActive = false;
};

}  // namespace Corvane::UI
