/*
 * Implements the scale tweens and the scroll position that centres an item. Both tweens hold their
 * target through an engine::Ref, so a completion can tell that it has been destroyed. The scroll
 * calculation takes the item's centre from world corners into content space, then lets CentreOn
 * turn it into a position for each axis that can scroll.
 */
#include "Foundation/Extensions.h"

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>

#include <utility>

namespace Corvane::Extensions {

engine::TweenHandle ScaleAppear(engine::Transform* target, float duration, std::function<void()> onComplete,
                                engine::Ease ease, float delay) {
    // Without a target the handle is empty and onComplete is not called.
    if (!target) return {};
    // Has to be read before the next line zeroes it. It is also the final scale, so call this
    // while the target is at its resting scale.
    const glm::vec3 scale = target->LocalScale();
    target->SetLocalScale(glm::vec3(0.f));
    engine::Ref<engine::Transform> ref(target);
    return engine::Tweens::Scale(target, scale, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete([ref, scale, onComplete = std::move(onComplete)] {
            // The target may be gone by now; onComplete still runs in that case.
            if (ref) ref->SetLocalScale(scale);
            if (onComplete) onComplete();
        });
}

engine::TweenHandle ScaleDisappear(engine::Transform* target, float duration, bool resetScaleOnComplete,
                                   std::function<void()> onComplete, float delay, engine::Ease ease) {
    if (!target) return {};
    const glm::vec3 scale = target->LocalScale();
    engine::Ref<engine::Transform> ref(target);
    return engine::Tweens::Scale(target, glm::vec3(0.f), duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete([ref, scale, resetScaleOnComplete, onComplete = std::move(onComplete)] {
            // Done before onComplete, so the callback already sees the final scale.
            if (ref) ref->SetLocalScale(resetScaleOnComplete ? scale : glm::vec3(0.f));
            if (onComplete) onComplete();
        });
}

namespace {
// The scroll position along one axis that puts `focus` (content units from its lower-left edge) in
// the middle of the viewport.
float CentreOn(float focus, float contentSize, float scale, float viewportSize) {
    // The scaled content must be larger than the viewport, or the divisor is zero or negative.
    // With content 1000, scale 1 and viewport 400, focus 500 gives 300 / 600 = 0.5, while focus
    // 100 gives a negative value held at 0.
    return std::clamp((focus * scale - viewportSize / 2.f) / (contentSize * scale - viewportSize), 0.f, 1.f);
}
}  // namespace

glm::vec2 CalculateNormalizedPosition(const engine::ScrollRect* view, const engine::RectTransform* item) {
    if (!view) return {0.f, 0.f};
    glm::vec2 result = view->NormalizedPosition();
    engine::RectTransform* content = view->Content();
    engine::RectTransform* viewport = content ? content->ParentRect() : nullptr;
    if (!item || !viewport) return result;
    // Corners and sizes read below would be stale if a layout change were still pending.
    engine::UiSystem::UpdateLayout();

    std::array<glm::vec3, 4> corners;
    item->GetWorldCorners(corners);
    const glm::vec2 centreUp = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    glm::vec2 local;
    // The corners count y upward and this call takes it downward: on a screen 1080 high, y 200 is
    // passed as 880.
    if (!content->ScreenPointToLocal({centreUp.x, float(engine::Screen::Height()) - centreUp.y}, local)) return result;
    const engine::UiRect rect = content->Rect();
    // The local point is relative to the pivot; this moves the origin to the lower-left edge. With
    // width 1000 and pivot 0.5, local x -100 becomes 400.
    const glm::vec2 focus = local + glm::vec2(rect.width * content->Pivot().x, rect.height * content->Pivot().y);
    const glm::vec3 scale = content->LocalScale();
    const glm::vec2 viewportSize = viewport->Size();
    // Also guarantees the positive divisor CentreOn needs.
    if (view->Horizontal() && rect.width * scale.x > viewportSize.x) {
        result.x = CentreOn(focus.x, rect.width, scale.x, viewportSize.x);
    }
    if (view->Vertical() && rect.height * scale.y > viewportSize.y) {
        result.y = CentreOn(focus.y, rect.height, scale.y, viewportSize.y);
    }
    return result;
}

}  // namespace Corvane::Extensions
