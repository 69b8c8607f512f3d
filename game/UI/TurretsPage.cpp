/*
 * Hands the work of the page to its grid and logs an error when none is bound.
 */
#include "UI/TurretsPage.h"

#include "UI/TurretsGridUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"

namespace Corvane::UI {

void TurretsPage::BindFields(engine::FieldBinder& b) {
    // The base class binds its own fields here; without this call they would stay unbound.
    PageUI::BindFields(b);
    engine::Bind(b, "turretsGridUI", turretsGridUI);
}

void TurretsPage::OnCreated() {
    if (UI::TurretsGridUI* grid = turretsGridUI.Get()) {
        grid->SetUp();
    } else {
        engine::Log::Error("TurretsPage: no turrets grid set");
    }
}

}  // namespace Corvane::UI
