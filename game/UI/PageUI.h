#pragma once
// PageUI: a lobby page switched on and off in place (not a screen): Show activates its own
// object, Hide deactivates it.
#include "UI/PageType.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Corvane::UI {

class PageUI : public engine::Component {
    ENGINE_TYPE_NAME(PageUI)
public:
    Screens::PageType PageType() const { return pageType; }
    void Show();
    void Hide();
    void BindFields(engine::FieldBinder& b) override;

protected:
    Screens::PageType pageType = Screens::PageType::None;
};

}  // namespace Corvane::UI
