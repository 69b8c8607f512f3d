#pragma once
// Sound: one named file of the game's audio, and the two sets make_sounds writes.
#include "Synth.h"

#include <string>
#include <vector>

namespace sounds {

struct Sound {
    std::string name;  // file name without ".wav"
    Samples samples;
};

std::vector<Sound> MakeEffects();  // short one-shots (and the looping laser hum)
std::vector<Sound> MakeMusic();    // seamless music loops

}  // namespace sounds
