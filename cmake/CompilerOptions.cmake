# Warnings and sanitizers shared by every target of the project.
add_library(corvane_options INTERFACE)
target_compile_options(corvane_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

if(CORVANE_SANITIZE)
  target_compile_options(corvane_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(corvane_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(CORVANE_FUZZ)
  # clang 14 cannot compile coroutines with the function-type check of -fsanitize=undefined, so it is off.
  target_compile_options(corvane_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function)
  target_link_options(corvane_options INTERFACE -fsanitize=address,undefined)
endif()
