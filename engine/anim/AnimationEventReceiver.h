#pragma once
// AnimationEventReceiver: implemented by components that take the named events of animation
// clips. An Animator calls every enabled receiver on its own object, in component order, when its
// clip passes an event's time.
#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view name, std::string_view argument) = 0;
};

}  // namespace engine
