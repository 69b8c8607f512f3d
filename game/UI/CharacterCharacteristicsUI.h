#pragma once
// CharacterCharacteristicsUI: the inventory page's panel of the hero's damage and health with the
// equipment's totals added. Drawn before its first frame and, while enabled, after every equip
// and every upgrade.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Corvane::UI {

class CharacterCharacteristicsUI : public engine::Component {
    ENGINE_TYPE_NAME(CharacterCharacteristicsUI)
public:
    void RefreshPanel();
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> healthText;
};

}  // namespace Corvane::UI
