/*
 * Shows the saved amount of one currency and counts the text to the new value when the event bus
 * reports a change. The event names only the currency, so the amount is read again from the saves.
 * previousAmount carries the last target from one change to the next as the starting point.
 */
#include "UI/CurrencyIndicator.h"

#include "Foundation/EventBus.h"
#include "Foundation/IntegerFormatter.h"
#include "Progression/SavesManager.h"

#include "engine/assets/FieldBinder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Corvane::UI {

namespace {
int AmountOf(ECurrencyType currency) { return Saves::SavesManager::Instance().CurrenciesData().GetAmount(currency); }
}  // namespace

void CurrencyIndicator::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "currencyType", currencyType);
    engine::Bind(b, "icon", icon);
    engine::Bind(b, "currencyText", currencyText);
}

void CurrencyIndicator::OnStarted() {
    EventBus::CurrencyAmountChanged().Add(this, &CurrencyIndicator::OnCurrencyAmountChanged);
    previousAmount = AmountOf(currencyType);
    ShowAmount(previousAmount);
}

void CurrencyIndicator::OnDestroyed() {
    EventBus::CurrencyAmountChanged().Remove(this, &CurrencyIndicator::OnCurrencyAmountChanged);
}

// A count already running is not stopped: the text shows whichever count wrote last.
void CurrencyIndicator::OnCurrencyAmountChanged(ECurrencyType currency) {
    // The bus event is shared by the currencies, so changes of the others are dropped here.
    if (currency != currencyType) return;
    const int target = AmountOf(currencyType);
    engine::Tweens::Int(previousAmount, target, AnimationDuration, [this](int v) { ShowAmount(v); }, this)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
    // Set to the target at once, not to the number on screen: after 100 to 150, a quick change to
    // 170 counts from 150.
    previousAmount = target;
}

void CurrencyIndicator::ShowAmount(int amount) {
    if (engine::Text* text = currencyText.Get()) text->SetText(IntegerFormatter::FormatToShort(amount));
}

}  // namespace Corvane::UI
