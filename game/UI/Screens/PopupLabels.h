#pragma once
// Small drawing steps the item and turret popups share: labels, price colours, pictures by
// resource path and objects switched on and off. Each tolerates an unset reference, so a template
// that leaves a field out still draws the rest.
#include "engine/core/Object.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::UI {
class ButtonUI;
}

namespace Corvane::UI::Screens {

inline constexpr glm::vec4 kPriceCoveredColor{1.f, 1.f, 1.f, 1.f};
inline constexpr glm::vec4 kPriceShortColor{1.f, 0.f, 0.f, 1.f};

void SetLabel(const engine::Ref<engine::Text>& label, std::string text);
// The amount as a plain decimal, white when `covered`, red when not.
void SetPriceLabel(const engine::Ref<engine::Text>& label, int amount, bool covered);
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active);
// The picture at `path`; an empty path clears it.
void SetPicture(const engine::Ref<engine::UiImage>& image, std::string_view path);
void SetPicture(const engine::Ref<engine::UiImage>& image, std::shared_ptr<engine::Sprite> sprite);
// Drops the owner's handlers from the close buttons: a popup that redraws by showing itself again
// would otherwise hide once more per earlier show on a single close click.
void UnwireCloseButtons(const std::vector<engine::Ref<ButtonUI>>& closeButtons, const void* owner);

}  // namespace Corvane::UI::Screens
