#pragma once
// TurretsPage: the lobby page of the turret kinds. It owns nothing but its grid, which it fills
// the first time the page object is active.
#include "UI/PageUI.h"

#include "engine/core/Object.h"

namespace Corvane::UI {

class TurretsGridUI;

class TurretsPage : public PageUI {
    ENGINE_TYPE_NAME(TurretsPage)
public:
    TurretsPage() { pageType = Screens::PageType::Turret; }

    UI::TurretsGridUI* TurretsGridUI() const { return turretsGridUI.Get(); }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<UI::TurretsGridUI> turretsGridUI;
};

}  // namespace Corvane::UI
