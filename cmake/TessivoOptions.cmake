# Compiler flags for everything this project compiles.
add_compile_options(-Wall -Wextra -Wpedantic)
if(TESSIVO_WERROR)
  add_compile_options(-Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-error=maybe-uninitialized)
  endif()
endif()

if(TESSIVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(BUILD_TESTING)
  include(${CMAKE_CURRENT_LIST_DIR}/TessivoTesting.cmake)
endif()
