#pragma once
// TutorialsParameters: the tutorials' tuning asset ("Parameters/TutorialsParameters"): the colour
// of the dimming behind a highlighted button and the arrow template placed on it.
#include "Foundation/ParametersAsset.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Template.h"

#include <glm/vec4.hpp>

#include <memory>

namespace Corvane::Tutorials {

class TutorialsParameters : public ParametersAsset<TutorialsParameters> {
    ENGINE_TYPE_NAME(TutorialsParameters)
public:
    glm::vec4 BackgroundColor() const { return backgroundColor; }
    const std::shared_ptr<engine::Template>& TutorialArrowTemplate() const { return tutorialArrowTemplate; }

    void BindFields(engine::FieldBinder& b) override {
        engine::Asset::BindFields(b);
        b.Value("backgroundColor", backgroundColor);
        engine::Bind(b, "tutorialArrowTemplate", tutorialArrowTemplate);
    }

private:
    glm::vec4 backgroundColor{0.f, 0.f, 0.f, 0.7f};
    std::shared_ptr<engine::Template> tutorialArrowTemplate;
};

}  // namespace Corvane::Tutorials
