#pragma once
// AnimationEventsInterceptor: relays the named events that the animation clips of its object
// raise to the callbacks code subscribed by name (an enemy's ranged hit lands on "Fire"). Each
// name keeps its callbacks in subscription order; a name no one subscribed to does nothing.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Animations {

class AnimationEventsInterceptor : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_TYPE_NAME(AnimationEventsInterceptor)
public:
    // Appends the callback under the name (the same owner may subscribe twice). The owner is the
    // key Unsubscribe removes by.
    void Subscribe(std::string_view eventName, const void* owner, std::function<void()> callback);
    // Removes the owner's last callback under the name; the name's entry stays.
    void Unsubscribe(std::string_view eventName, const void* owner);

    bool HasEntry(std::string_view eventName) const;
    size_t SubscriberCount(std::string_view eventName) const;

    // The clips' events arrive here from the animator of the same object.
    void OnAnimationEvent(std::string_view name, std::string_view argument) override;

private:
    struct Subscriber {
        const void* owner = nullptr;
        std::function<void()> callback;
    };

    void FireEvent(std::string_view eventName);

    std::map<std::string, std::vector<Subscriber>, std::less<>> subscribers;
};

}  // namespace Corvane::Animations
