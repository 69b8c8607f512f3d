#pragma once
// AnimationClip: keyframed tracks and named events over `length` seconds (JSON asset).
//
//     {"type": "AnimationClip", "length": 0.5, "loop": false,
//      "tracks": [{"path": "Panel", "component": "Transform", "property": "localScale",
//                  "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 1, 1]}]},
//                 {"path": "Panel/Glow", "property": "active", "keys": [{"time": 0.2, "value": true}]}],
//      "events": [{"time": 0.5, "name": "OnShown", "argument": ""}]}
//
// A track drives one property of an object of the animator's tree (path relative to the animator,
// empty for its own object): "active", or a property of PropertyRegistry (Transform's
// localPosition, localEulerAngles, localScale built in; the UI adds rect, alpha and colour ones),
// whose type sets how "value" reads. Values blend linearly between keys and hold before the first
// and after the last; "active" steps. Track keys are sorted by time on load.
#include "engine/assets/Asset.h"
#include "engine/tween/PropertyRegistry.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {

struct ClipKey {
    float time = 0.f;
    glm::vec4 value{0.f};
};

struct ClipTrack {
    std::string path;
    std::string component = "Transform";
    std::string property;
    bool isActive = false;  // the object's active flag, stepped
    PropertyType type = PropertyType::Float;
    std::vector<ClipKey> keys;

    void Bind(FieldBinder& b);
    glm::vec4 Sample(float time) const;
};

struct ClipEvent {
    float time = 0.f;
    std::string name;
    std::string argument;
    void Bind(FieldBinder& b);
};

class AnimationClip : public Asset {
    ENGINE_TYPE_NAME(AnimationClip)
public:
    void BindFields(FieldBinder& b) override;
    void OnLoaded(const nlohmann::json& document) override;

    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<ClipTrack>& Tracks() const { return tracks_; }
    const std::vector<ClipEvent>& Events() const { return events_; }

    // Code-made clips (tests, generated content).
    void SetLength(float seconds) { length_ = seconds; }
    void SetLoop(bool loop) { loop_ = loop; }
    void AddTrack(ClipTrack track);
    void AddEvent(ClipEvent event);

private:
    void Normalize();

    float length_ = 1.f;
    bool loop_ = false;
    std::vector<ClipTrack> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace engine
