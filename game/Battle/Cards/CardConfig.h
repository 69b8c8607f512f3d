#pragma once
// CardConfig: the designer data of one card (a data asset, e.g. "Cards/HeroDamage"): what it does,
// its texts and pictures, how often it may be picked in one stage, its effect values, the card that
// must have been picked before it in the same stage and the turret kind it concerns. Hero cards
// have no turret, build cards a turret and no unlocker, upgrade cards both. Read-only in game.
#include "Battle/Cards/ECardType.h"
#include "Battle/Turrets/Turret.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Corvane::Cards {

class CardConfig;
using CardConfigPtr = std::shared_ptr<CardConfig>;

class CardConfig : public engine::Asset {
    ENGINE_TYPE_NAME(CardConfig)
public:
    ECardType Type() const { return type; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
    // None marks a new card on the card widget.
    const std::shared_ptr<engine::Sprite>& TypeIcon() const { return typeIcon; }
    int MaxCards() const { return maxCards; }
    int IntValue() const { return intValue; }
    float FloatValue() const { return floatValue; }
    float FloatValue2() const { return floatValue2; }
    const CardConfigPtr& Unlocker() const { return unlocker; }
    // The turret kind of the card, none for a hero card (or an id the bank does not hold).
    std::shared_ptr<Turrets::TurretConfig> Turret() const;
    // The bank id of the turret kind, 0 for none: the key cards are grouped by.
    int TurretID() const { return turret.ID(); }

    void BindFields(engine::FieldBinder& b) override;

private:
    ECardType type = ECardType::HeroAddBullet;
    std::string title;
    std::string description;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> typeIcon;
    int maxCards = 1;
    int intValue = 0;
    float floatValue = 1.f;
    float floatValue2 = 1.f;
    CardConfigPtr unlocker;
    Turrets::TurretConfigID turret;
};

}  // namespace Corvane::Cards
