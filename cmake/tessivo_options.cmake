# Compiler flags for everything this project compiles.
add_compile_options(-Wall -Wextra -Wpedantic)
if(TESSIVO_WERROR)
  add_compile_options(-Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-error=maybe-uninitialized)
  endif()
endif()

# Debian 12's valgrind cannot read clang 14's default DWARF 5, and the memcheck test runs the
# normal build under it. This only picks the version for whatever -g asks for.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT TESSIVO_SANITIZE)
  add_compile_options(-fdebug-default-version=4)
endif()

if(TESSIVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(BUILD_TESTING)
  include(${CMAKE_CURRENT_LIST_DIR}/TessivoTesting.cmake)
endif()
