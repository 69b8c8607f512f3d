#pragma once
// SafeAreaUI: fits its own UI rectangle to the screen's safe area (the part that notches and
// rounded corners leave free) once, before its first frame, by setting the rectangle's anchors;
// offsets stay, so a rectangle with zero offsets covers the safe area exactly. Later rotations or
// resolution changes do not move it.
#include "engine/scene/Component.h"
#include "engine/assets/Asset.h"

namespace SafeAreaUI {

class SafeAreaUI : public engine::Component {
    ENGINE_TYPE_NAME(SafeAreaUI)

protected:
    void OnStarted() override;
};

}  // namespace SafeAreaUI
