#pragma once
// LobbyPlanet: the main-menu scene's model of the selected stage. It redraws at creation and on
// every LevelSelected until it is destroyed: the old model goes, and the stage's planet template
// is created under this object while the selected stage is playable (a locked one shows none).
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Corvane {
class GameController;
}

namespace Corvane::Levels {

class LobbyPlanet : public engine::Component {
    ENGINE_TYPE_NAME(LobbyPlanet)
public:
    engine::GameObject* CurrentPlanet() const { return currentPlanet.Get(); }
    void UpdatePlanet();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::GameObject> currentPlanet;
    engine::Ref<GameController> listenedController;
};

}  // namespace Corvane::Levels
