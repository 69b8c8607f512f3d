#pragma once
// UIController: the base scene's screen controller. Screens are addressed by type alone: a show
// that finds no live, non-hiding screen of the type creates a fresh one from the template
// "Screens/<TypeName>" under screensRoot. The object tree below the controller is the only
// registry of screens; there is no cache.
#include "UI/ScreenUI.h"

#include "Foundation/StaticSceneComponent.h"

#include "engine/assets/Asset.h"

#include <functional>
#include <string_view>

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Corvane::UI {

class UIController : public StaticSceneComponent<UIController> {
    ENGINE_TYPE_NAME(UIController)
public:
    using ScreenTest = bool (*)(const ScreenUI*);

    // The T that is, or will be, on screen; none when its template is missing or broken.
    template <class T> T* ShowScreen(ScreenParametersPtr record = nullptr, std::function<void()> onShown = {}) {
        return dynamic_cast<T*>(ShowScreen(T::TypeName, &IsA<T>, std::move(record), std::move(onShown)));
    }
    template <class T> T* ShowScreen(std::function<void()> onShown) { return ShowScreen<T>(nullptr, std::move(onShown)); }
    template <class T> void HideScreen(std::function<void()> onHidden = {}) { HideScreen(&IsA<T>, std::move(onHidden)); }
    template <class T> T* GetScreen() const { return dynamic_cast<T*>(FindScreen(&IsA<T>)); }

    engine::RectTransform* HUDLayer() const { return hudLayer.Get(); }
    engine::Canvas* Canvas() const { return canvas.Get(); }
    engine::RectTransform* ScreensRoot() const { return screensRoot.Get(); }

    void BindFields(engine::FieldBinder& b) override;

    // The untyped forms behind the templates above.
    ScreenUI* FindScreen(ScreenTest isType) const;
    ScreenUI* ShowScreen(std::string_view typeName, ScreenTest isType, ScreenParametersPtr record,
                         std::function<void()> onShown);
    void HideScreen(ScreenTest isType, std::function<void()> onHidden);

private:
    template <class T> static bool IsA(const ScreenUI* s) { return dynamic_cast<const T*>(s) != nullptr; }
    ScreenUI* CreateScreen(std::string_view typeName, ScreenTest isType);
    void ReorderScreens();

    engine::Ref<engine::RectTransform> screensRoot;
    engine::Ref<engine::RectTransform> hudLayer;
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace Corvane::UI
