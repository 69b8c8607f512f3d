# The game's layers, from the bottom up: each layer's folder under game/, its library and the layers
# below it that it may include and link. Nothing may reach a layer that is not in its list. The
# build (game/CMakeLists.txt) and the layer check (cmake/CheckGameLayers.cmake) both read this file;
# docs/ARCHITECTURE.md draws it.
set(CORVANE_GAME_LAYERS Foundation Progression Analytics Audio Battle UI Tutorials Startup)

set(CORVANE_LAYER_Foundation_LIBRARY game_foundation)
set(CORVANE_LAYER_Foundation_USES "")
set(CORVANE_LAYER_Progression_LIBRARY game_progression)
set(CORVANE_LAYER_Progression_USES Foundation)
set(CORVANE_LAYER_Analytics_LIBRARY game_analytics)
set(CORVANE_LAYER_Analytics_USES Foundation)
set(CORVANE_LAYER_Audio_LIBRARY game_audio)
set(CORVANE_LAYER_Audio_USES Foundation Progression)
set(CORVANE_LAYER_Battle_LIBRARY game_battle)
set(CORVANE_LAYER_Battle_USES Foundation Progression Audio)
set(CORVANE_LAYER_UI_LIBRARY game_ui)
set(CORVANE_LAYER_UI_USES Foundation Progression Audio Battle)
set(CORVANE_LAYER_Tutorials_LIBRARY game_tutorials)
set(CORVANE_LAYER_Tutorials_USES Foundation Progression Audio Battle UI)
set(CORVANE_LAYER_Startup_LIBRARY game_all)
set(CORVANE_LAYER_Startup_USES Foundation Progression Analytics Audio Battle UI Tutorials)
