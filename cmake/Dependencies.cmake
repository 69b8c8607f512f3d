# Every third-party library, found once for the whole tree. Package names are in tools/install-deps.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image 2.6 or later (SVG at a chosen size); Debian's config file carries no usable version number.
find_package(SDL2_image REQUIRED CONFIG)
find_package(Fontconfig REQUIRED)
find_package(glm REQUIRED CONFIG)
find_package(OpenAL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(GTest REQUIRED CONFIG)
if(CORVANE_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()
pkg_check_modules(EPOXY   REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB     REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(BULLET  REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ships neither pkg-config nor a CMake config.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  add_library(RecastNavigation::${lib} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${lib} PROPERTIES
    IMPORTED_LOCATION "${RECAST_${lib}_LIBRARY}" INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()
