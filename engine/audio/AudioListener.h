#pragma once
// AudioListener: puts the device's listener where its object stands, facing the object's forward.
// It moves the listener when it becomes active and after each frame's late updates. With several
// active listeners the last one updated wins; keep one per scene.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_TYPE_NAME(AudioListener)

protected:
    void OnActivated() override;
    void OnLateUpdate() override;

private:
    void Follow();
};

}  // namespace engine
