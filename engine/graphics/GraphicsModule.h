#pragma once
// The graphics module's start-up: registers Camera, MeshRenderer, Light, LineRenderer,
// TrailRenderer, ParticleSystem and the Material asset, and installs Graphics' frame hooks. Safe
// to call again (test fixtures do, after each world reset).
namespace engine {

void RegisterGraphicsTypes();

}  // namespace engine
