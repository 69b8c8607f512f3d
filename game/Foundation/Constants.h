#pragma once
// Constants: the reference screen size the UI is laid out for, and the editor menu roots of the
// designers' definitions, banks and tuning assets.
#include <string_view>

namespace Corvane {

class Constants {
public:
    static constexpr int ScreenReferenceWidth = 1920;
    static constexpr int ScreenReferenceHeight = 1080;
    static constexpr std::string_view AssetMenuRoot = "Corvane/";
    static constexpr std::string_view ConfigsRoot = "Corvane/Configs/";
    static constexpr std::string_view DataBanksRoot = "Corvane/Data Banks/";
    static constexpr std::string_view ParametersRoot = "Corvane/Parameters/";

    // The screen's current width (height) in pixels over the reference width (height).
    static float ScreenWidthAspect();
    static float ScreenHeightAspect();
};

}  // namespace Corvane
