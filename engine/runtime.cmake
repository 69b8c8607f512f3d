# engine_runtime: the object model (scene/), resources and field binding (assets/), time and the frame
# loop (time/) and routines (routines/). They call each other, so they build as one library.
add_library(engine_runtime STATIC
  scene/Component.cpp
  scene/GameObject.cpp
  scene/Transform.cpp
  scene/Lifecycle.cpp
  scene/Scene.cpp
  scene/SceneManager.cpp
  scene/ComponentRegistry.cpp
  assets/Asset.cpp
  assets/Resources.cpp
  assets/JsonBinder.cpp
  assets/FieldImage.cpp
  assets/FieldRecorder.cpp
  assets/Template.cpp
  assets/TreeBuilder.cpp
  assets/TemplatePlan.cpp
  time/Time.cpp
  time/FrameLoop.cpp
  time/Application.cpp
  routines/Routine.cpp
  routines/Routines.cpp
)
target_include_directories(engine_runtime PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(engine_runtime PUBLIC engine_core glm::glm nlohmann_json::nlohmann_json corvane_options)
