#pragma once
// LoadingScreen: how the scene loader puts the loading screen up and takes it down without knowing
// the screens. The UI installs the one that shows its loading screen at registration; until then
// there are no screens: Show fails and Hide runs its callback at once.
#include <functional>
#include <memory>

namespace Corvane::SceneManagement {

class LoadingScreen {
public:
    virtual ~LoadingScreen() = default;

    // Whether the base scene has screens to show a loading screen on at all.
    virtual bool HasScreens() const { return false; }
    // Puts the loading screen up; onShown runs once it is fully shown. False when it cannot be shown.
    virtual bool Show(std::function<void()> onShown);
    // Takes the loading screen down; onHidden runs once it is gone (at once without screens).
    virtual void Hide(std::function<void()> onHidden);

    // The one installed, or the one without screens.
    static LoadingScreen& Current();
    static void Install(std::shared_ptr<LoadingScreen> screen);
};

}  // namespace Corvane::SceneManagement
