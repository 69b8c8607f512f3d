#include "UI/FloatingTextCreator.h"

#include "Battle/GeneralParameters.h"
#include "UI/FloatingText.h"
#include "UI/UIController.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Corvane::UI {

namespace {

// Toward zero, with amounts beyond the integer range held at its ends and a non-number read as 0
// (a plain cast of those is undefined).
int TruncateDamage(float damage) {
    if (std::isnan(damage)) return 0;
    constexpr float top = 2147483520.f;  // the largest float below 2^31
    return static_cast<int>(std::clamp(damage, -top, top));
}

}  // namespace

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
        if (object) engine::Destroy(object);
        return nullptr;
    }
    text->Init(TruncateDamage(damage), worldPosition);
    if (isRed) text->SetColor({1.f, 0.f, 0.f, 1.f});
    return text;
}

}  // namespace Corvane::UI
