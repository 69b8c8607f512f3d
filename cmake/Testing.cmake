# corvane_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>])
# Builds one GoogleTest executable and registers each of its tests with CTest.
include(GoogleTest)
function(corvane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} corvane_test_support GTest::gtest GTest::gmock corvane_options)
  set(env
    "SDL_VIDEODRIVER=offscreen" "GALLIUM_DRIVER=llvmpipe" "LIBGL_ALWAYS_SOFTWARE=1" "ALSOFT_DRIVERS=null"
    "CORVANE_CONTENT_DIR=${CORVANE_CONTENT_DIR}" "CORVANE_TEST_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures"
    ${ARG_ENV})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}")
endfunction()
