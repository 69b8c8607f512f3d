#pragma once
// Button: the stock clickable control. A click (see PointerEvents.h) raises Clicked while the
// button is interactable and every fade group above it is interactable. Its target graphic (the
// Image on its own object unless set) is tinted by state: normal, highlighted (pointer over),
// pressed and disabled colours, times colorMultiplier.
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec4.hpp>

namespace engine {

class Button : public Component, public PointerHandler {
public:
    static constexpr std::string_view TypeName = "Button";

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable itself and under every fade group above.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    Event<> Clicked;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;

    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

protected:
    void OnActivated() override { ApplyTint(); }

private:
    void ApplyTint();

    bool interactable_ = true;
    bool hovered_ = false, pressed_ = false;
    Ref<Graphic> targetGraphic_;
    glm::vec4 normalColor_{1.f};
    glm::vec4 highlightedColor_{0.96f, 0.96f, 0.96f, 1.f};
    glm::vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1.f};
    glm::vec4 disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier_ = 1.f;
};

}  // namespace engine
