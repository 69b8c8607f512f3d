#pragma once
// ParticleSystem: a ParticleSimulator placed on an object. It emits from the object's position
// along its rotated `direction`, steps with the frame's scaled time in OnUpdate and draws its
// particles as billboards. With playOnAwake it starts each time it is activated. The stop action
// "Destroy" removes its object once it has been played and nothing is emitting or alive any more.
#include "engine/graphics/RenderComponent.h"
#include "engine/render/ParticleSimulator.h"

#include <string>
#include <vector>

namespace engine {

enum class ParticleStopAction { None = 0, Destroy = 1 };

class ParticleSystem : public RenderComponent {
public:
    static constexpr std::string_view TypeName = "ParticleSystem";

    void Play();
    void Stop();
    void Clear() { simulator_.Clear(); }
    bool IsPlaying() const { return simulator_.IsEmitting(); }
    bool IsAlive() const { return simulator_.IsAlive(); }
    size_t ParticleCount() const { return simulator_.ParticleCount(); }

    // The live settings (read from the fields when the component is created).
    ParticleSettings& Settings() { return simulator_.Settings(); }
    bool Looping() const { return simulator_.Settings().looping; }
    void SetLooping(bool looping) { simulator_.Settings().looping = looping; }
    ParticleStopAction StopAction() const { return stopAction_; }
    void SetStopAction(ParticleStopAction action) { stopAction_ = action; }

    void AppendTo(CameraPass& pass) const override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;

private:
    struct Burst {
        float time = 0.0f;
        int count = 10;
        void Bind(FieldBinder& b);
    };

    void Follow();

    ParticleSettings fields_;
    std::vector<Burst> bursts_;
    std::string texture_;
    bool playOnAwake_ = true;
    ParticleStopAction stopAction_ = ParticleStopAction::None;
    ParticleSimulator simulator_;
    bool played_ = false;
};

}  // namespace engine
