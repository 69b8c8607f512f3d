/*
 * Binds the page's type and switches its own object; hiding other pages is left to the caller.
 */
#include "UI/PageUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/GameObject.h"

namespace Corvane::UI {

void PageUI::BindFields(engine::FieldBinder& b) { engine::Bind(b, "pageType", pageType); }
void PageUI::Show() { GetGameObject()->SetActive(true); }
void PageUI::Hide() { GetGameObject()->SetActive(false); }

}  // namespace Corvane::UI
