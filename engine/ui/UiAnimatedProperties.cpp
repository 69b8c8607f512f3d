/*
 * Ties a type name and a property name to a getter and a setter in PropertyRegistry. Writes go
 * through the components' own setters, so an animated value gets the same treatment as one set
 * from code.
 */
#include "engine/ui/UiAnimatedProperties.h"

#include "engine/tween/PropertyRegistry.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// G must offer Color() and SetColor() with a glm::vec4. The name is passed in because it can
// differ from the C++ type: UiImage is registered as "Image".
template <class G> void RegisterColor(std::string_view typeName) {
    PropertyRegistry::Register<G, glm::vec4>(
        typeName, "color", [](G& g) { return g.Color(); }, [](G& g, glm::vec4 c) { g.SetColor(c); });
}

}  // namespace

void RegisterUiAnimatedProperties() {
    PropertyRegistry::Register<RectTransform, glm::vec2>(
        "RectTransform", "anchoredPosition", [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, glm::vec2 v) { r.SetAnchoredPosition(v); });
    PropertyRegistry::Register<RectTransform, glm::vec2>(
        "RectTransform", "sizeDelta", [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, glm::vec2 v) { r.SetSizeDelta(v); });
    PropertyRegistry::Register<FadeGroup, float>(
        "FadeGroup", "alpha", [](FadeGroup& f) { return f.Alpha(); }, [](FadeGroup& f, float a) { f.SetAlpha(a); });
    RegisterColor<UiImage>("Image");
    RegisterColor<RawImage>("RawImage");
    RegisterColor<Text>("Text");
}

}  // namespace engine
