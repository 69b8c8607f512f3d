/*
 * Loads a card's designer data and warns about values that make no sense for its kind. The checks
 * depend on the kind, since the same value field is a count, a factor or a divisor for different
 * cards, or is not read. BindFields therefore reads the kind first, then the values, and only then
 * calls CheckValues.
 */
#include "Battle/Cards/CardConfig.h"

#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <initializer_list>

namespace Corvane::Cards {

namespace {
using K = ECardType;

bool Is(K kind, std::initializer_list<K> kinds) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

// The card values each kind reads and where its effect stops making sense (the card table).
void CheckValues(engine::FieldBinder& b, K kind, int maxCards, int intValue, float floatValue, float floatValue2) {
    using DesignerNumbers::CheckAtLeast;
    // CardsManager refuses a card once its uses reach maxCards, so with 0 it is refused at 0 uses.
    CheckAtLeast(b, "maxCards", maxCards, 0.0, false, "the card is never offered");
    if (Is(kind, {K::HeroAddBullet, K::HeroBulletsPenetration, K::ShootingTurretAddBullet, K::RocketLauncherAddRocket,
                  K::ShootingTurretPenetration, K::TeslaChains})) {
        CheckAtLeast(b, "intValue", intValue, 0.0, false, "the card takes away what it should add");
    }
    // These two divide by floatValue, so 0 is warned about as well, while the factors below may be
    // 0.
    if (Is(kind, {K::LaserReduceCooldown, K::TeslaReduceCooldown})) {
        // Kinds not listed here are taken to use floatValue as a factor, so a new kind that does
        // not read it has to be added to the list to avoid a false warning.
        CheckAtLeast(b, "floatValue", floatValue, 0.0, true, "a divisor of 0 or less is ignored");
    } else if (!Is(kind, {K::HeroBulletsPenetration, K::HeroSubBullets, K::HeroExplosionChance, K::BuildShootingTurret,
                          K::BuildRocketLauncher, K::BuildLaser, K::BuildInhibitor, K::BuildTesla,
                          K::ShootingTurretPenetration})) {
        CheckAtLeast(b, "floatValue", floatValue, 0.0, false, "a negative factor turns damage into healing, which is ignored");
    }
    if (kind == K::InhibitorSlowdownRange) {
        CheckAtLeast(b, "floatValue2", floatValue2, 0.0, false, "a negative factor turns damage into healing, which is ignored");
    }
}
}  // namespace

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
    // The upper bound is the TeslaDamage enumerator, so a kind added after it needs a new bound
    // here. The number is only reported and stays in the field as read.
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
    // Needs the kind and the four values already bound; any earlier and it would judge the
    // defaults.
    CheckValues(b, type, maxCards, intValue, floatValue, floatValue2);
    engine::Bind(b, "unlocker", unlocker);
    engine::Bind(b, "turret", turret);
}

}  // namespace Corvane::Cards
