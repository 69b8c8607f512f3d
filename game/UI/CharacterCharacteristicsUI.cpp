#include "UI/CharacterCharacteristicsUI.h"

#include "UI/InventoryEvents.h"

#include "Battle/Heroes/HeroesGlobal.h"
#include "Progression/InventoryGlobal.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Corvane::UI {

namespace {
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

// The hero's base values from its tuning plus the equipment's totals, as the hero takes them in a
// stage (the int total added to the float).
void CharacterCharacteristicsUI::RefreshPanel() {
    const auto& manager = *Global::InventoryManager();
    const HeroParameters* hero = Global::HeroParameters();
    const float damage = hero ? hero->InitialDamage() : 0.f;
    const float health = hero ? hero->InitialHealth() : 0.f;
    if (engine::Text* t = damageText.Get()) t->SetText(fmt::format("{}", damage + float(manager.GetTotalAttack())));
    if (engine::Text* t = healthText.Get()) t->SetText(fmt::format("{}", health + float(manager.GetTotalHealth())));
}

}  // namespace Corvane::UI
