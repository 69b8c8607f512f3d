#pragma once
// UiDriver: drives the UI as a player would, through the real pointer routing: tap, press,
// release and drag at the centre of a named object (a path of names from a loaded root, such as
// "Canvas/Panel/Ok"), each followed by a frame on the fixed step so the input is routed.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine::testing {

class UiDriver {
public:
    static constexpr float kStep = 1.f / 60.f;

    // The first object, in every loaded scene, whose path from its root ends with `path`.
    static RectTransform* Find(std::string_view path) {
        for (RectTransform* rt : FindObjectsOfType<RectTransform>(true)) {
            std::string full = rt->GetGameObject()->Name();
            for (GameObject* p = rt->GetGameObject()->ParentObject(); p; p = p->ParentObject()) full = p->Name() + "/" + full;
            if (full == path || (full.size() > path.size() && full.ends_with(path) &&
                                 full[full.size() - path.size() - 1] == '/')) {
                return rt;
            }
        }
        ADD_FAILURE() << "UiDriver: no UI object '" << path << "'";
        return nullptr;
    }
    static glm::vec2 CenterOf(std::string_view path) {
        UiSystem::UpdateLayout();
        RectTransform* rt = Find(path);
        if (!rt) return {-1e6f, -1e6f};
        const UiRect r = rt->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    // The centre of a component's object on the screen.
    static glm::vec2 CenterOf(const Component* target) {
        UiSystem::UpdateLayout();
        auto* rt = target ? target->GetGameObject()->GetComponent<RectTransform>() : nullptr;
        if (!rt) {
            ADD_FAILURE() << "UiDriver: no UI object to tap";
            return {-1e6f, -1e6f};
        }
        const UiRect r = rt->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    static void TapOn(const Component* target, int pointer = 0) { TapAt(CenterOf(target), pointer); }

    static void Press(std::string_view path, int pointer = 0) { PressAt(CenterOf(path), pointer); }
    static void Release(std::string_view path, int pointer = 0) { ReleaseAt(CenterOf(path), pointer); }
    static void Tap(std::string_view path, int pointer = 0) { TapAt(CenterOf(path), pointer); }
    // Presses at the object's centre, moves by `delta` in `steps` frames, releases there.
    static void Drag(std::string_view path, glm::vec2 delta, int steps = 4, int pointer = 0) {
        DragAt(CenterOf(path), delta, steps, pointer);
    }

    static void PressAt(glm::vec2 p, int pointer = 0) {
        UiSystem::PointerDown(pointer, p);
        Frames(1);
    }
    static void MoveTo(glm::vec2 p, int pointer = 0) {
        UiSystem::PointerMove(pointer, p);
        Frames(1);
    }
    static void ReleaseAt(glm::vec2 p, int pointer = 0) {
        UiSystem::PointerUp(pointer, p);
        Frames(1);
    }
    static void TapAt(glm::vec2 p, int pointer = 0) {
        PressAt(p, pointer);
        ReleaseAt(p, pointer);
    }
    static void DragAt(glm::vec2 from, glm::vec2 delta, int steps = 4, int pointer = 0) {
        PressAt(from, pointer);
        for (int i = 1; i <= steps; ++i) MoveTo(from + delta * (float(i) / float(steps)), pointer);
        ReleaseAt(from + delta, pointer);
    }
    static void Frames(int n) { FrameLoop::RunFrames(n, kStep); }
};

}  // namespace engine::testing
