#pragma once
// UpdateLayer: the passes an UpdateSystem drives, as flags so one registration can name several.
namespace Corvane {

enum class UpdateLayer : int {
    Frame = 1,        // once per frame, with the frame time
    PhysicsStep = 2,  // once per physics step, with the fixed step
    LateFrame = 4,    // late in each frame, after all per-frame calls
    EndOfFrame = 8,   // at the end of each frame, after rendering
};

constexpr UpdateLayer operator|(UpdateLayer a, UpdateLayer b) {
    return static_cast<UpdateLayer>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr int operator&(UpdateLayer a, UpdateLayer b) { return static_cast<int>(a) & static_cast<int>(b); }

// Every layer in ascending order.
inline constexpr UpdateLayer kUpdateLayers[] = {UpdateLayer::Frame, UpdateLayer::PhysicsStep, UpdateLayer::LateFrame,
                                                UpdateLayer::EndOfFrame};

}  // namespace Corvane
