#pragma once
// StageHealthBarHUD: the boss bar of the gameplay screen: the boss health split into ten layers,
// a counter "xN" of the layer reached, and two sliders of different looks that take turns in front
// at every layer change (the back one shows a full layer until the last). Driven by a boss enemy.
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Corvane::UI {

class StageHealthBarHUD : public engine::Component {
    ENGINE_TYPE_NAME(StageHealthBarHUD)
public:
    static constexpr int Layers = 10;

    void SetName(const std::string& name);
    void SetValue(float current, float maximum);

    // The layer counter (1 to 10) and the front slider's fill for a health and its maximum.
    struct Reading {
        int stage;
        float fraction;
    };
    static Reading Read(float current, float maximum);

    int LastStage() const { return lastStage; }
    bool IsSlider1OnTop() const { return isSlider1OnTop; }

    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Slider> slider1;
    engine::Ref<engine::Slider> slider2;
    bool isSlider1OnTop = true;
    int lastStage = -1;
};

}  // namespace Corvane::UI
