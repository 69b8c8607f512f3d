#pragma once
// RenderComponent: the base of every component that puts something into a camera pass (meshes,
// lines, trails, particles). It is listed with Graphics while it is active and enabled, so the
// frame builder walks only what can be seen; each camera then asks it to append itself.
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderComponent : public Component {
public:
    virtual void AppendTo(CameraPass& pass) const = 0;

protected:
    // Derived types that override these call them first.
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace engine
