# engine_prefs: the stored preferences (Preferences facade, file and memory stores) and the data
# and content folders (Paths). SDL2 serves only for the per-user folder: no video init.
add_library(engine_prefs STATIC
  Paths.cpp
  Preferences.cpp
  FilePreferencesStore.cpp
  MemoryPreferencesStore.cpp
)
target_include_directories(engine_prefs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(engine_prefs
  PUBLIC engine_core corvane_options
  PRIVATE SDL2::SDL2 nlohmann_json::nlohmann_json)
