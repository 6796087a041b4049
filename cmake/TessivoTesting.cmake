# GoogleTest, and how a test executable is registered with CTest. Only with BUILD_TESTING.
include(GoogleTest)

if(TESSIVO_GTEST_SOURCE_DIR)
  # Built with this project's compiler, without this project's warning flags; its own
  # CMake names the targets GTest::gtest, GTest::gtest_main and GTest::gmock.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  get_directory_property(own_options COMPILE_OPTIONS)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
  add_subdirectory(${TESSIVO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${own_options}")
else()
  find_package(GTest REQUIRED)
endif()

# tessivo_add_test(NAME <name> LABEL <layer> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every test in it is registered with CTest under the label, each
# in a process of its own. Beside them the executable runs whole, once in its own order
# (<name>.whole) and once shuffled (<name>.shuffled, the seed on its first lines), labelled
# also "whole": a test that passes only alone, or only after another, fails there.
function(tessivo_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${T_NAME}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${T_NAME}.whole COMMAND ${T_NAME})
  add_test(NAME ${T_NAME}.shuffled COMMAND ${T_NAME} --gtest_shuffle)
  set_tests_properties(${T_NAME}.whole ${T_NAME}.shuffled PROPERTIES LABELS "${T_LABEL};whole")
endfunction()
