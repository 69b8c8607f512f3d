/*
 * Turns a hit into a floating number: it checks that the template and the HUD layer exist,
 * instantiates the one under the other, then hands value and position to FloatingText::Init. A
 * failed step returns null, and its warning goes through Log::Once because the same failure would
 * recur with each hit.
 */
#include "UI/FloatingTextCreator.h"

#include "Battle/GeneralParameters.h"
#include "Foundation/Extensions.h"
#include "UI/FloatingText.h"
#include "UI/UIController.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI {

FloatingText* FloatingTextCreator::Create(float damage, glm::vec3 worldPosition, bool isRed) {
    GeneralParameters* parameters = GeneralParameters::Instance();
    UIController* controller = UIController::Instance();
    if (!parameters || !parameters->FloatingTextTemplate() || !controller || !controller->HUDLayer()) {
        engine::Log::Once(engine::LogLevel::Warning, "Floating text: no template or HUD layer; damage numbers are not shown");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(parameters->FloatingTextTemplate(), controller->HUDLayer());
    FloatingText* text = object ? object->GetComponent<FloatingText>() : nullptr;
    if (!text) {
        engine::Log::Once(engine::LogLevel::Warning, "Floating text: the template has no FloatingText");
        // The object already exists here, so it is destroyed rather than left on the HUD with no
        // script to remove it.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // Damage of 7.9 becomes 7; 0.4 becomes 0, which Init then raises to 1.
    text->Init(Extensions::TruncateToInt(damage), worldPosition);
    if (isRed) text->SetColor({1.f, 0.f, 0.f, 1.f});
    return text;
}

}  // namespace Corvane::UI
