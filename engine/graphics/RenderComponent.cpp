/*
 * Lists the component with Graphics on activation and removes it on deactivation.
 */
#include "engine/graphics/RenderComponent.h"

#include "engine/graphics/Graphics.h"

namespace engine {

void RenderComponent::OnActivated() { Graphics::Register(this); }
void RenderComponent::OnDeactivated() { Graphics::Unregister(this); }

}  // namespace engine
