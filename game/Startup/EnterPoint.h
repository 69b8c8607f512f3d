#pragma once
// EnterPoint: the base scene's one-shot start-up. At creation it caps the frame rate at 120 and
// prepares the saved record and the managers; before its first frame it puts up the first loading
// screen, and once that screen is fully shown it raises GameInitialized and removes its object.
// The loading screen stays up for the first scene load.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Corvane::Startup {

class EnterPoint : public engine::Component {
    ENGINE_TYPE_NAME(EnterPoint)
protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void InitializeGame();
};

}  // namespace Corvane::Startup
