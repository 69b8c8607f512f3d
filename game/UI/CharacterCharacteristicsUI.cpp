#include "UI/CharacterCharacteristicsUI.h"

#include "UI/InventoryEvents.h"

#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Corvane::UI {

namespace {
// The hero's own damage and health; the hero's tuning asset does not exist yet, so the panel
// starts from 0 and shows the equipment's share alone.
constexpr float kHeroInitialDamage = 0.f;
constexpr float kHeroInitialHealth = 0.f;
// Receiving and deleting stock items changes no total.
constexpr int kPanelEvents = InventoryEvents::Equip | InventoryEvents::Upgrade;
}  // namespace

void CharacterCharacteristicsUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "damageText", damageText);
    engine::Bind(b, "healthText", healthText);
}

void CharacterCharacteristicsUI::OnStarted() { RefreshPanel(); }

void CharacterCharacteristicsUI::OnActivated() {
    ListenToInventory(true, kPanelEvents, this, &CharacterCharacteristicsUI::RefreshPanel);
}
void CharacterCharacteristicsUI::OnDeactivated() {
    ListenToInventory(false, kPanelEvents, this, &CharacterCharacteristicsUI::RefreshPanel);
}

void CharacterCharacteristicsUI::RefreshPanel() {
    const auto& manager = *Global::InventoryManager();
    if (engine::Text* t = damageText.Get())
        t->SetText(fmt::format("{}", kHeroInitialDamage + float(manager.GetTotalAttack())));
    if (engine::Text* t = healthText.Get())
        t->SetText(fmt::format("{}", kHeroInitialHealth + float(manager.GetTotalHealth())));
}

}  // namespace Corvane::UI
