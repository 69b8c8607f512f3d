# engine_window: the SDL window and its GL context, pointer input, haptics and frame pacing.
add_library(engine_window STATIC
  Window.cpp
  Input.cpp
  Haptics.cpp
  FramePacer.cpp
)
target_include_directories(engine_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(engine_window
  PUBLIC engine_core glm::glm corvane_options
  PRIVATE SDL2::SDL2 PkgConfig::EPOXY)
