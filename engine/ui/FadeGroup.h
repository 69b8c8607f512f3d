#pragma once
// FadeGroup: an alpha multiplied into every graphic of its subtree (groups below multiply on),
// and two switches for the subtree: blocksRaycasts off lets pointer hits fall through to what lies
// below, interactable off makes buttons inside ignore presses.
#include "engine/scene/Component.h"

namespace engine {

class FadeGroup : public Component {
public:
    static constexpr std::string_view TypeName = "FadeGroup";

    float Alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

    // The product of the enabled groups' alpha from `object` up, and whether all of them are
    // interactable.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);

private:
    float alpha_ = 1.f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine
