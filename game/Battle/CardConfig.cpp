/*
 * Binds a card's designer fields, with the card kind stored under "type", and looks up the turret
 * the card concerns.
 */
#include "Battle/CardConfig.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/Sprite.h"

namespace Corvane::Cards {

std::shared_ptr<Turrets::TurretConfig> CardConfig::Turret() const {
    // The id is checked before the lookup, so a card without a valid turret gives null, which
    // callers have to test for.
    return turret.IsValid() ? turret.Item() : nullptr;
}

void CardConfig::BindFields(engine::FieldBinder& b) {
    engine::Asset::BindFields(b);
    engine::Bind(b, "type", type);
    engine::Bind(b, "title", title);
    engine::Bind(b, "description", description);
    engine::Bind(b, "icon", icon);
    engine::Bind(b, "typeIcon", typeIcon);
    engine::Bind(b, "maxCards", maxCards);
    engine::Bind(b, "intValue", intValue);
    engine::Bind(b, "floatValue", floatValue);
    engine::Bind(b, "floatValue2", floatValue2);
    engine::Bind(b, "unlocker", unlocker);
    engine::Bind(b, "turret", turret);
}

}  // namespace Corvane::Cards
