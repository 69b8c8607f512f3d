/*
 * Reads one enemy kind's fields, checking health and fire rate only after each is bound, because
 * the check takes the loaded value.
 */
#include "Battle/Enemies/EnemyConfig.h"

#include "Foundation/DesignerNumbers.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::Enemies {

void EnemyConfig::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "title", title);
    // "type" names the asset type in the file, so the kind is read from "enemyType".
    engine::Bind(b, "enemyType", type);
    engine::Bind(b, "health", health);
    DesignerNumbers::CheckAtLeast(b, "health", health, 0.0, true, "the first hit kills the enemy");
    engine::Bind(b, "damage", damage);
    // A wait in seconds, not attacks per second: 2 means one attack trigger every two seconds, so
    // raising it slows the enemy's attacks.
    engine::Bind(b, "fireRate", fireRate);
    DesignerNumbers::CheckAtLeast(b, "fireRate", fireRate, 0.0, true, "the enemy attacks every frame");
    engine::Bind(b, "attackRange", attackRange);
    engine::Bind(b, "movementSpeed", movementSpeed);
    engine::Bind(b, "xpBounty", xpBounty);
    engine::Bind(b, "profileXPBounty", profileXPBounty);
    engine::Bind(b, "template", templ);
}

}  // namespace Corvane::Enemies
