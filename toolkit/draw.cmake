# tessivo_toolkit_draw: colours, bitmaps, canvas, text, resource registry and file decoders.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TESSIVO_TTF REQUIRED IMPORTED_TARGET GLOBAL SDL2_ttf)
pkg_check_modules(TESSIVO_FONTCONFIG REQUIRED IMPORTED_TARGET GLOBAL fontconfig)
find_package(ZLIB REQUIRED GLOBAL) # the PNG writer; GLOBAL: the fuzz build links it too

set(TESSIVO_DRAW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/colors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_layer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas_shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas_copy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/byte_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dib_decode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmp_decode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wave_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_write.cpp
)
# The fuzz build compiles the same sources again with coverage instrumentation.
set_property(GLOBAL PROPERTY TESSIVO_DRAW_SOURCES ${TESSIVO_DRAW_SOURCES})
set_property(GLOBAL PROPERTY TESSIVO_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_resources.cmake)

# The last-resort font (fallback_font.h): the two faces under fonts/ as byte arrays.
set(TESSIVO_FONT_DIR ${CMAKE_CURRENT_LIST_DIR}/fonts)
set(TESSIVO_FONT_CPP ${CMAKE_CURRENT_BINARY_DIR}/fallbackfont_data.cpp)
add_custom_command(
  OUTPUT ${TESSIVO_FONT_CPP}
  COMMAND ${CMAKE_COMMAND} -DREGULAR=${TESSIVO_FONT_DIR}/LiberationSans-Regular.ttf
          -DBOLD=${TESSIVO_FONT_DIR}/LiberationSans-Bold.ttf -DOUTPUT=${TESSIVO_FONT_CPP}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_fonts.cmake
  DEPENDS ${TESSIVO_FONT_DIR}/LiberationSans-Regular.ttf ${TESSIVO_FONT_DIR}/LiberationSans-Bold.ttf
          ${CMAKE_CURRENT_LIST_DIR}/embed_fonts.cmake
  COMMENT "Embedding the last-resort font"
  VERBATIM)
add_library(tessivo_fallbackfont STATIC ${TESSIVO_FONT_CPP})
target_include_directories(tessivo_fallbackfont PUBLIC ${PROJECT_SOURCE_DIR})

function(tessivo_define_draw_library target)
  get_property(sources GLOBAL PROPERTY TESSIVO_DRAW_SOURCES)
  add_library(${target} STATIC ${sources})
  # Headers are included as "toolkit/graphics.h" from the repository root.
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE PkgConfig::TESSIVO_TTF PkgConfig::TESSIVO_FONTCONFIG
                                          ZLIB::ZLIB tessivo_fallbackfont)
endfunction()

# g++ -O2 vectorises only loops whose trip count it knows; the AND/OR row loops of the
# rectangle copy need the cheap model to be vectorised (clang does it at -O2 anyway).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/canvas_copy.cpp
    PROPERTIES COMPILE_OPTIONS "-fvect-cost-model=cheap")
endif()

tessivo_define_draw_library(tessivo_toolkit_draw)

# tessivo_embed_resources(<target> <folder>): an OBJECT library holding every .bmp, .wav,
# .cur and .ico under <folder> (recursively) as byte arrays, registered with the toolkit's
# resource registry. A folder without such files gives an empty table.
function(tessivo_embed_resources target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    ${folder}/*.bmp ${folder}/*.wav ${folder}/*.cur ${folder}/*.ico)
  list(SORT files)
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
  set(manifest ${gen_dir}/resources.txt)
  list(JOIN files "\n" manifest_text)
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${manifest_text}\n")
  get_property(script GLOBAL PROPERTY TESSIVO_EMBED_SCRIPT)
  add_custom_command(
    OUTPUT ${gen_dir}/builtin_resources.cpp ${gen_dir}/builtin_resources.h
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DOUTPUT=${gen_dir}/builtin_resources.cpp
            -DHEADER=${gen_dir}/builtin_resources.h -P ${script}
    DEPENDS ${files} ${manifest} ${script}
    COMMENT "Embedding the resources of ${folder}"
    VERBATIM)
  # An object library: linking it puts the table in the program whether or not anything
  # refers to it.
  add_library(${target} OBJECT ${gen_dir}/builtin_resources.cpp)
  target_include_directories(${target} PUBLIC ${gen_dir})
  target_link_libraries(${target} PUBLIC tessivo_toolkit_draw)
endfunction()
