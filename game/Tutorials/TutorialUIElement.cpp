/*
 * Dims a screen and lifts one of its elements above the dimming by giving the element its own
 * canvas with a high sorting order. The dimming's canvas sets no order of its own, so the element
 * comes out in front. The parts are held through refs that read as null once their object is
 * destroyed, which lets LetTapsThrough and Dispose run after the screen has gone.
 */
#include "Tutorials/TutorialUIElement.h"

#include "Tutorials/TutorialsParameters.h"
#include "UI/ScreenUI.h"
#include "UI/TutorialArrow.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Corvane::Tutorials {

// The element must exist, but the screen may be null: then no dimming is made, while the raised
// element and arrow still are.
TutorialUIElement::TutorialUIElement(UI::ScreenUI* screen, engine::GameObject* element, bool invert) {
    MakeBackground(screen);
    RaiseElement(element);
    PlaceArrow(element, invert);
}

// The whole screen plus 200 units beyond every edge, drawn last within the screen's canvas.
void TutorialUIElement::MakeBackground(UI::ScreenUI* screen) {
    if (!screen) return;
    engine::GameObject* go = engine::GameObject::CreateUI("TutorialBackground", screen->GetGameObject()->GetTransform());
    backgroundObject = go;
    go->AddComponent<engine::Canvas>();
    backgroundRaycaster = go->AddComponent<engine::GraphicRaycaster>();
    // Keeps a layout group on the screen from placing or resizing the dimming.
    go->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* image = go->AddComponent<engine::UiImage>();
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->SetPivot({0.5f, 0.5f});
        // With stretched anchors this adds to the parent's size, and the centred pivot splits it
        // evenly: a screen 1000 units wide gets a dimming of 1400, 200 past each side.
        rect->SetSizeDelta({400.f, 400.f});
        rect->SetAnchoredPosition({0.f, 0.f});
        rect->SetLocalScale({1.f, 1.f, 1.f});
    }
    if (const TutorialsParameters* parameters = TutorialsParameters::Instance()) {
        image->SetColor(parameters->BackgroundColor());
    } else {
        engine::Log::Once(engine::LogLevel::Warning, "TutorialsParameters missing: the tutorial dimming keeps its default colour");
        image->SetColor(glm::vec4{0.f, 0.f, 0.f, 0.7f});
    }
}

void TutorialUIElement::RaiseElement(engine::GameObject* element) {
    auto* c = element->AddComponent<engine::Canvas>();
    // A nested canvas ignores its sorting order unless it overrides sorting.
    c->SetOverrideSorting(true);
    c->SetSortingOrder(kSortingOrder);
    c->SetAdditionalShaderChannels(kAllShaderChannels);
    canvas = c;
    raycaster = element->AddComponent<engine::GraphicRaycaster>();
}

void TutorialUIElement::PlaceArrow(engine::GameObject* element, bool invert) {
    const TutorialsParameters* parameters = TutorialsParameters::Instance();
    if (!parameters || !parameters->TutorialArrowTemplate()) {
        engine::Log::Once(engine::LogLevel::Warning, "TutorialsParameters has no tutorial arrow template: the highlight shows no arrow");
        return;
    }
    engine::Transform* target = element->GetTransform();
    // Parented to the element, so the arrow moves with it and goes if it is destroyed.
    auto* a = engine::Instantiate<UI::TutorialArrow>(parameters->TutorialArrowTemplate(), target);
    if (!a) {
        engine::Log::Once(engine::LogLevel::Warning, "The tutorial arrow template holds no TutorialArrow: the highlight shows no arrow");
        return;
    }
    arrow = a;
    if (invert) a->Invert();
    a->GetGameObject()->GetTransform()->SetPosition(target->Position());
}

void TutorialUIElement::LetTapsThrough(bool through) {
    if (auto* r = backgroundRaycaster.Get()) r->SetEnabled(!through);
}

// The raycaster needs the canvas, so it goes first.
void TutorialUIElement::Dispose() {
    // The dimming and arrow go as whole objects, but the element belongs to the screen, so it
    // loses only the two components added to it.
    if (auto* go = backgroundObject.Get()) engine::Destroy(go);
    if (auto* r = raycaster.Get()) engine::Destroy(r);
    if (auto* c = canvas.Get()) engine::Destroy(c);
    if (auto* a = arrow.Get()) engine::Destroy(a->GetGameObject());
    backgroundObject = nullptr;
    backgroundRaycaster = nullptr;
    raycaster = nullptr;
    canvas = nullptr;
    arrow = nullptr;
}

}  // namespace Corvane::Tutorials
