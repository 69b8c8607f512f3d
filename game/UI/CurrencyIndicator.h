#pragma once
// CurrencyIndicator: an animated counter of one currency of the wallet. From before its first
// frame to its destruction it listens to the currency changes of the event bus; each change of its
// own currency counts the text from the last amount counted to up (or down) to the new one.
#include "Progression/ECurrencyType.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::UI {

class CurrencyIndicator : public engine::Component {
    ENGINE_TYPE_NAME(CurrencyIndicator)
public:
    static constexpr float AnimationDuration = 0.25f;

    ECurrencyType Currency() const { return currencyType; }
    engine::UiImage* Icon() const { return icon.Get(); }
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    virtual void OnCurrencyAmountChanged(ECurrencyType currency);

private:
    void ShowAmount(int amount);

    ECurrencyType currencyType = ECurrencyType::Soft;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::Text> currencyText;
    int previousAmount = 0;
};

}  // namespace Corvane::UI
