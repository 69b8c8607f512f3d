#pragma once
// Test stand-ins for the battle's two seams, each in place for its own lifetime (the one it
// replaced comes back at its end):
// - ScriptedBattleRandom sets the battle's chance draws (the hero bullets' explosion roll, the card
//   draw's keys): the listed values in order, then the engine's global generator again;
// - RecordingFloatingNumbers records every damage number the battle asks for, in order, with its
//   amount, world position and colour, instead of showing it.
#include "Battle/BattleRandom.h"
#include "Battle/Enemies/DamageNumbers.h"

#include "engine/core/Random.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::testing {

class ScriptedBattleRandom {
public:
    explicit ScriptedBattleRandom(std::vector<float> values)
        : draws(std::make_shared<Draws>(std::move(values))), previous(BattleRandom::Install(draws)) {}
    ~ScriptedBattleRandom() { BattleRandom::Install(std::move(previous)); }
    ScriptedBattleRandom(const ScriptedBattleRandom&) = delete;
    ScriptedBattleRandom& operator=(const ScriptedBattleRandom&) = delete;

    // How many draws the battle has made so far.
    size_t Made() const { return draws->made; }

private:
    struct Draws : BattleRandom {
        explicit Draws(std::vector<float> v) : values(std::move(v)) {}
        float Value() override {
            const size_t i = made++;
            return i < values.size() ? values[i] : engine::Random::Global().Value();
        }
        std::vector<float> values;
        size_t made = 0;
    };
    std::shared_ptr<Draws> draws;
    std::shared_ptr<BattleRandom> previous;
};

class RecordingFloatingNumbers {
public:
    struct Number {
        float damage;
        glm::vec3 position;
        bool red;
        friend bool operator==(const Number&, const Number&) = default;
    };

    RecordingFloatingNumbers()
        : recorder(std::make_shared<Recorder>()), previous(Enemies::FloatingNumberCreator::Install(recorder)) {}
    ~RecordingFloatingNumbers() { Enemies::FloatingNumberCreator::Install(std::move(previous)); }
    RecordingFloatingNumbers(const RecordingFloatingNumbers&) = delete;
    RecordingFloatingNumbers& operator=(const RecordingFloatingNumbers&) = delete;

    const std::vector<Number>& Numbers() const { return recorder->numbers; }
    void Clear() { recorder->numbers.clear(); }

private:
    struct Recorder : Enemies::FloatingNumberCreator {
        void Create(float damage, glm::vec3 worldPosition, bool isRed) override {
            numbers.push_back({damage, worldPosition, isRed});
        }
        std::vector<Number> numbers;
    };
    std::shared_ptr<Recorder> recorder;
    std::shared_ptr<Enemies::FloatingNumberCreator> previous;
};

}  // namespace Corvane::testing
