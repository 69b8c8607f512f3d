/*
 * Creates screens from templates on demand, finds the live ones by walking the controller's own
 * object tree, and passes show and hide requests on to them. No list of open screens is kept, so a
 * destroyed screen needs no clean-up here.
 */
#include "UI/UIController.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Corvane::UI {

void UIController::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "screensRoot", screensRoot);
    engine::Bind(b, "hudLayer", hudLayer);
    engine::Bind(b, "canvas", canvas);
}

ScreenUI* UIController::FindScreen(ScreenTest isType) const {
    ScreenUI* found = nullptr;
    GetGameObject()->VisitComponents(true, [&](engine::Component* c) {
        auto* s = dynamic_cast<ScreenUI*>(c);
        if (s && isType(s)) found = s;
        // Returning false ends the walk, so the first match wins.
        return found == nullptr;
    });
    return found;
}

ScreenUI* UIController::ShowScreen(std::string_view typeName, ScreenTest isType, ScreenParametersPtr record,
                                   std::function<void()> onShown) {
    // A screen that is already up is returned as it is: its callback runs at once and the new
    // record goes unused. One that is hiding does not count, and a fresh instance is made.
    if (ScreenUI* s = FindScreen(isType); s && !s->IsHiding()) {
        if (onShown) onShown();
        return s;
    }
    ScreenUI* s = CreateScreen(typeName, isType);
    if (!s) return nullptr;
    // Subscribed before Show, so the callback is not missed even if the screen reports itself
    // shown during that call.
    if (onShown) s->Shown().Add(s, std::move(onShown));
    s->Show(std::move(record));
    ReorderScreens();
    return s;
}

// A fresh instance of the type's template, or none (logged) when the template is missing or its
// root lacks the screen, its fade group or its animator; a broken instance is removed at once.
ScreenUI* UIController::CreateScreen(std::string_view typeName, ScreenTest isType) {
    // A typeName of LobbyScreenUI gives the path Screens/LobbyScreenUI.
    const std::string path = "Screens/" + std::string(typeName);
    auto templ = engine::Resources::Load<engine::Template>(path);
    if (!templ) {
        engine::Log::Error("UIController: no screen template at '{}'", path);
        return nullptr;
    }
    engine::Transform* parent = screensRoot.Get();
    if (!parent) {
        engine::Log::Error("UIController: no screens root set; '{}' goes under the controller", path);
        parent = GetGameObject()->GetTransform();
    }
    engine::GameObject* go = engine::Instantiate(templ, parent);
    if (!go) return nullptr;
    ScreenUI* s = nullptr;
    for (ScreenUI* c : go->GetComponents<ScreenUI>()) {
        if (isType(c)) {
            s = c;
            break;
        }
    }
    if (!s || !s->HasParts()) {
        engine::Log::Error("UIController: template '{}' has no usable {} on its root (a screen needs the "
                           "component, a FadeGroup and an Animator); nothing shown",
                           path, typeName);
        engine::DestroyImmediate(go);
        return nullptr;
    }
    return s;
}

void UIController::HideScreen(ScreenTest isType, std::function<void()> onHidden) {
    ScreenUI* s = FindScreen(isType);
    if (!s) {
        // No such screen counts as already hidden, so the caller's next step still runs.
        if (onHidden) onHidden();
        return;
    }
    s->Hide(std::move(onHidden));
}

void UIController::ReorderScreens() {
    // Screens are collected first and moved afterwards, because SetAsLastSibling changes the child
    // order the walk goes through. They are moved in the order visited, so several front screens
    // under one parent keep that order and end up after a newly added one.
    std::vector<engine::Ref<ScreenUI>> front;
    GetGameObject()->VisitComponents(false, [&](engine::Component* c) {
        auto* s = dynamic_cast<ScreenUI*>(c);
        if (s && s->BringToFront()) front.emplace_back(s);
        return true;
    });
    for (auto& s : front) {
        if (s) s->GetGameObject()->GetTransform()->SetAsLastSibling();
    }
}

}  // namespace Corvane::UI
