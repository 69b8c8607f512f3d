#pragma once
// FloatingTextCreator: spawns one FloatingText per hit from GeneralParameters' template under the
// HUD layer, showing the damage truncated toward zero; red for damage dealt to the hero.
#include <glm/vec3.hpp>

namespace Corvane::UI {

class FloatingText;

class FloatingTextCreator {
public:
    // Returns the new text, or none when the template or the HUD layer is missing.
    static FloatingText* Create(float damage, glm::vec3 worldPosition, bool isRed = false);
};

}  // namespace Corvane::UI
