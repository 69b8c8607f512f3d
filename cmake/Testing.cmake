# corvane_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [TIMEOUT <seconds>])
# Builds one GoogleTest executable and registers each of its tests with CTest.
include(GoogleTest)
function(corvane_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} corvane_test_support GTest::gtest GTest::gmock corvane_options)
  # The headless environment (offscreen video, llvmpipe, null audio) is set by tests/support/TestMain.cpp;
  # ENV adds more variables for this executable's tests.
  # TIMEOUT replaces the test preset's limit for tests that play whole games.
  set(props "")
  if(ARG_ENV)
    string(REPLACE ";" "\\;" env_escaped "${ARG_ENV}")
    list(APPEND props ENVIRONMENT "${env_escaped}")
  endif()
  if(ARG_TIMEOUT)
    list(APPEND props TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(props)
    set(props PROPERTIES ${props})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST ${props})
endfunction()
