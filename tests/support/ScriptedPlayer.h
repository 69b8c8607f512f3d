#pragma once
// ScriptedPlayer: plays the game as a person can, with taps and drags through the real pointer
// routing (the executable's own router of window events, into the platform input and the UI) and
// nothing else. It finds a button that a person could see and press (active, drawn,
// on the screen, interactable under every fade group above it) by its object path or by the text
// of its label, checks that the UI's hit test at the button's centre reaches that very button, and
// only then taps there; it drags on the stage's input area to steer the hero. It never raises a
// Clicked event and never calls a handler or an operation of the game.
//
// A button it cannot hit is a failure, reported through the sink given at construction with the
// screen and the button named (tests hand in gtest's ADD_FAILURE, the soak tool its own report).
//
// A path is matched against the end of an object's path of names from its root, at a '/' boundary
// ("Fight" and "Pages/Battle/Fight" both find "Screens/LobbyScreenUI/Panel/Pages/Battle/Fight");
// when no object matches the path, the text of a label on the button or below it is tried.
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Corvane::UI {
class ScreenUI;
}

namespace Corvane::testing {

class ScriptedPlayer {
public:
    using FailureSink = std::function<void(const std::string&)>;

    // What the player sees of one button: where to tap it, or why it cannot be tapped.
    struct Sight {
        engine::GameObject* button = nullptr;
        glm::vec2 centre{0.f};
        std::string screen;   // type name of the screen that holds it, or "no screen"
        std::string path;     // its full path of names
        std::string problem;  // empty when a tap at the centre reaches it
        bool Tappable() const { return button && problem.empty(); }
    };

    explicit ScriptedPlayer(FailureSink onFailure);

    // The index-th tappable button that the query names (path, else label text), or the first
    // match with its problem, or an empty sight whose problem says that nothing matched.
    Sight Look(std::string_view query, int index = 0) const;
    bool CanTap(std::string_view query, int index = 0) const { return Look(query, index).Tappable(); }
    // Taps the button and runs the two frames of the tap. A button that cannot be hit is reported
    // and not tapped (false).
    bool Tap(std::string_view query, int index = 0);
    // Runs frames until the button can be tapped (a screen's show animation, a load), then taps it;
    // reports its last problem when `maxFrames` pass first.
    bool TapWhenReady(std::string_view query, int maxFrames = 600, int index = 0);
    // The same for a button the test has found by reading a screen (a cell, a highlighted button).
    Sight LookAt(const engine::Component* button) const;
    bool TapButton(const engine::Component* button);

    // Every button a person can tap now, in hierarchy order; TapSeen taps one of them (looking again).
    std::vector<Sight> TappableButtons() const;
    bool TapSeen(const Sight& sight);
    // Type names of the screens that are up, bottom first ("LobbyScreenUI, InventoryItemPopupUI").
    static std::string ScreensUp();
    // The screens under the screen controller, bottom first (destroyed ones left out).
    static std::vector<UI::ScreenUI*> Screens();

    // Presses on the stage's input area, moves sideways by `dx` pixels over `frames` frames and
    // lifts. False (reported) when no point of the area can be pressed.
    bool Steer(float dx, int frames = 10);
    // Whether some point of the input area takes a press now (no popup over it).
    bool CanSteer() const;

    // Runs frames on the fixed step until `done` holds (true) or `maxFrames` have passed (false).
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);
    static void Frames(int n);
    // Called after every frame the player runs (a watchdog); none clears it.
    static void SetFrameObserver(std::function<void()> observer);
    // From now on Frames runs nothing, so every loop built on it runs out at once (the soak stops a
    // game this way at its first error); Resume undoes it.
    static void Halt();
    static void Resume();
    static bool Halted();

    int Failures() const { return failures_; }

private:
    void Fail(const std::string& message);
    static Sight See(engine::GameObject* button);
    std::vector<Sight> Matches(std::string_view query) const;
    // A point of the stage's input area that a press reaches, if there is one.
    static bool SteerPoint(glm::vec2& at);

    FailureSink onFailure_;
    int failures_ = 0;
};

}  // namespace Corvane::testing
