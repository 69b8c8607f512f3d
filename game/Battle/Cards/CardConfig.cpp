#include "Battle/Cards/CardConfig.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace Corvane::Cards {

std::shared_ptr<Turrets::TurretConfig> CardConfig::Turret() const {
    return turret.IsValid() ? turret.Item() : nullptr;
}

void CardConfig::BindFields(engine::FieldBinder& b) {
    engine::Asset::BindFields(b);
    // "type" names the asset's own type in its file, so the card kind is stored as "cardType"; a
    // card read as a bare record (no asset file) may still give its kind as "type".
    const bool bareRecord = b.IsReading() && Path().empty() && b.Has("type") && !b.Has("cardType");
    engine::Bind(b, bareRecord ? "type" : "cardType", type);
    const int kind = static_cast<int>(type);
    if (b.IsReading() && (kind < 0 || kind > static_cast<int>(ECardType::TeslaDamage))) {
        engine::Log::Warning("CardConfig: unknown card kind {}, the card changes nothing", kind);
    }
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
