/*
 * Keeps the current loading screen in one function-local static, which starts as the plain base
 * class that refuses to show and hides at once.
 */
#include "Foundation/LoadingScreen.h"

#include <utility>

namespace Corvane::SceneManagement {
namespace {

std::shared_ptr<LoadingScreen>& Installed() {
    static std::shared_ptr<LoadingScreen> installed = std::make_shared<LoadingScreen>();
    return installed;
}

}  // namespace

bool LoadingScreen::Show(std::function<void()>) { return false; }

void LoadingScreen::Hide(std::function<void()> onHidden) {
    if (onHidden) onHidden();
}

LoadingScreen& LoadingScreen::Current() { return *Installed(); }

void LoadingScreen::Install(std::shared_ptr<LoadingScreen> screen) {
    // Null puts a plain base object back, so Current() has something to dereference.
    Installed() = screen ? std::move(screen) : std::make_shared<LoadingScreen>();
}

}  // namespace Corvane::SceneManagement
