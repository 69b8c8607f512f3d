#pragma once
// LayoutWorld: the whole game on the shipped content at a chosen screen size and safe area, with
// a well-stocked saved record (twenty stages won, every tutorial done, currencies, a full
// inventory with an item equipped in every slot, every turret unlocked), and PoseEveryScreen,
// which brings up every screen and popup in turn, each posed with such data, and hands its root
// to a visitor once its show has ended.
#include "support/EngineFixture.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Corvane::testing {

struct ScreenSize {
    const char* name;
    int width, height;
    int insetTop, insetBottom;  // safe-area insets in pixels
};

using PoseVisitor = std::function<void(const std::string& pose, engine::GameObject* root)>;

class LayoutWorld : public engine::testing::EngineTest {
protected:
    // Starts the game at `size` and settles in the lobby.
    void StartAt(const ScreenSize& size);
    void TearDown() override;

    // The lobby's three pages, the lobby popups and the merge screens, then a stage with its
    // gameplay screen, pause popup, card offer, result screen and loading screen.
    void PoseEveryScreen(const PoseVisitor& visit);
};

}  // namespace Corvane::testing
