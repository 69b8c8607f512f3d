#pragma once
// The UI module's start-up: registers every UI component and asset type (so templates with a
// "rect" key and GameObject::CreateUI make RectTransforms), the PNG sprite loader, and the frame
// hooks of UiSystem. Safe to call again (test fixtures do, after each world reset).
namespace engine {

void RegisterUiTypes();

}  // namespace engine
