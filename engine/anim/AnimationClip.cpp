/*
 * Reads and writes keyframed clips through a FieldBinder and samples their tracks at a given time.
 * Each key's value is held as a vec4 whatever the property's type, so sampling needs one blend for
 * every type. Sampling searches the keys by time and relies on them being sorted, which happens
 * after reading and when a track is added from code. Events are kept in time order too.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/assets/FieldBinder.h"

#include <algorithm>

namespace engine {
namespace {

void SortKeys(ClipTrack& t) {
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
}

// Depends on the track's isActive and type, so both must be settled before any key is bound.
void BindKeyValue(FieldBinder& b, ClipKey& k, const ClipTrack& t) {
    if (t.isActive) {
        // Flags are stored as 1 or 0 in all four components, and anything above 0.5 reads as true.
        bool on = k.value.x > 0.5f;
        Bind(b, "value", on);
        k.value = glm::vec4(on ? 1.f : 0.f);
        return;
    }
    switch (t.type) {
        case PropertyType::Float: Bind(b, "value", k.value.x); break;
        case PropertyType::Vec2: {
            glm::vec2 v(k.value);
            Bind(b, "value", v);
            k.value = glm::vec4(v, 0.f, 0.f);
            break;
        }
        case PropertyType::Vec3: {
            glm::vec3 v(k.value);
            Bind(b, "value", v);
            k.value = glm::vec4(v, 0.f);
            break;
        }
        case PropertyType::Vec4: Bind(b, "value", k.value); break;
    }
}

}  // namespace

void ClipTrack::Bind(FieldBinder& b) {
    engine::Bind(b, "path", path);
    engine::Bind(b, "component", component);
    engine::Bind(b, "property", property);
    isActive = property == "active";
    if (!isActive) {
        const PropertyAccessor* a = PropertyRegistry::Find(component, property);
        if (!a) {
            b.Report("property", "no animatable property '" + component + "." + property + "'");
            property.clear();  // the track stays, driving nothing
        } else {
            type = a->type;
        }
    }
    b.Array("keys", keys.size(), [this](size_t n) { keys.resize(n); },
            [this](FieldBinder& e, size_t i) {
                engine::Bind(e, "time", keys[i].time);
                BindKeyValue(e, keys[i], *this);
            });
    // Sorting waits until every key is bound, because the binder addresses keys by index.
    if (b.IsReading()) SortKeys(*this);
}

glm::vec4 ClipTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0.f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above guarantee a key on each side of time, so neither next nor next - 1
    // leaves the list. With keys at 0, 0.5 and 1, time 0.5 picks the pair 0.5 and 1.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    if (isActive) return a.value;
    const float span = b.time - a.time;
    // Keys at 0 and 0.5 sampled at 0.2 give u = 0.4, so 60% of the first value and 40% of the
    // second.
    const float u = span > 0.f ? (time - a.time) / span : 1.f;
    return a.value * (1.f - u) + b.value * u;
}

void ClipEvent::Bind(FieldBinder& b) {
    engine::Bind(b, "time", time);
    engine::Bind(b, "name", name);
    engine::Bind(b, "argument", argument);
}

void AnimationClip::BindFields(FieldBinder& b) {
    Asset::BindFields(b);
    Bind(b, "length", length_);
    Bind(b, "loop", loop_);
    Bind(b, "tracks", tracks_);
    Bind(b, "events", events_);
}

void AnimationClip::OnLoaded(const nlohmann::json&) { Normalize(); }

void AnimationClip::Normalize() {
    if (length_ < 0.f) length_ = 0.f;
    // The stable sort keeps events that share a time in the order they were written, which is the
    // order they fire in.
    std::stable_sort(events_.begin(), events_.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

void AnimationClip::AddTrack(ClipTrack track) {
    SortKeys(track);
    tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(ClipEvent event) {
    events_.push_back(std::move(event));
    Normalize();
}

}  // namespace engine
