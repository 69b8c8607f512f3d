/*
 * Keeps, for each event name, a list of owner and callback pairs. The animator's events enter
 * through OnAnimationEvent, which drops the argument and has FireEvent call the list for that
 * name. Owners are only compared by address, never dereferenced.
 */
#include "Battle/Animations/AnimationEventsInterceptor.h"

namespace Corvane::Animations {

void AnimationEventsInterceptor::Subscribe(std::string_view eventName, const void* owner,
                                           std::function<void()> callback) {
    auto it = subscribers.find(eventName);
    if (it == subscribers.end()) it = subscribers.emplace(std::string(eventName), std::vector<Subscriber>{}).first;
    // An empty callback still leaves an entry for the name, so HasEntry is true with a count of 0,
    // and FireEvent never meets an empty function.
    if (callback) it->second.push_back({owner, std::move(callback)});
}

void AnimationEventsInterceptor::Unsubscribe(std::string_view eventName, const void* owner) {
    auto it = subscribers.find(eventName);
    if (it == subscribers.end()) return;
    auto& list = it->second;
    for (auto s = list.rbegin(); s != list.rend(); ++s) {
        if (s->owner != owner) continue;
        // A reverse iterator's base() lies one element further on, so stepping once more gives the
        // element itself. With owners A, B, A, removing A erases the third.
        list.erase(std::next(s).base());
        return;
    }
}

bool AnimationEventsInterceptor::HasEntry(std::string_view eventName) const {
    return subscribers.find(eventName) != subscribers.end();
}

size_t AnimationEventsInterceptor::SubscriberCount(std::string_view eventName) const {
    auto it = subscribers.find(eventName);
    return it == subscribers.end() ? 0 : it->second.size();
}

void AnimationEventsInterceptor::OnAnimationEvent(std::string_view name, std::string_view) { FireEvent(name); }

void AnimationEventsInterceptor::FireEvent(std::string_view eventName) {
    auto it = subscribers.find(eventName);
    if (it == subscribers.end()) return;
    // A snapshot: a callback that subscribes or unsubscribes takes effect from the next event.
    const std::vector<Subscriber> snapshot = it->second;
    for (const auto& s : snapshot) s.callback();
}

}  // namespace Corvane::Animations
