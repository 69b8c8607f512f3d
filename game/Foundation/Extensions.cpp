#include "Foundation/Extensions.h"

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Corvane::Extensions {

engine::TweenHandle ScaleAppear(engine::Transform* target, float duration, std::function<void()> onComplete,
                                engine::Ease ease, float delay) {
    if (!target) return {};
    const glm::vec3 scale = target->LocalScale();
    target->SetLocalScale(glm::vec3(0.f));
    engine::Ref<engine::Transform> ref(target);
    return engine::Tweens::Scale(target, scale, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnComplete([ref, scale, onComplete = std::move(onComplete)] {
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
            if (ref) ref->SetLocalScale(resetScaleOnComplete ? scale : glm::vec3(0.f));
            if (onComplete) onComplete();
        });
}

}  // namespace Corvane::Extensions
