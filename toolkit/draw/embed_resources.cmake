# Script mode: cmake -DMANIFEST=<file listing resource paths> -DOUTPUT=<generated .cpp>
#                    -DHEADER=<generated .h> -P embed_resources.cmake
# Writes the resource files as byte arrays and a function that registers them with the
# toolkit's registry. The kind follows the extension: .bmp bitmap, .wav wave, .cur cursor,
# .ico icon; the name is the file name without extension, upper-case.
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${MANIFEST}" files)
list(SORT files)

set(arrays "")
set(entries "")
set(seen "")
set(index 0)
foreach(path IN LISTS files)
  get_filename_component(ext "${path}" LAST_EXT)
  string(TOLOWER "${ext}" ext)
  if(ext STREQUAL ".bmp")
    set(kind Bitmap)
  elseif(ext STREQUAL ".wav")
    set(kind Wave)
  elseif(ext STREQUAL ".cur")
    set(kind Cursor)
  elseif(ext STREQUAL ".ico")
    set(kind Icon)
  else()
    continue()
  endif()
  get_filename_component(name "${path}" NAME_WLE)
  string(TOUPPER "${name}" name)
  if("${kind}:${name}" IN_LIST seen)
    message(FATAL_ERROR "two ${kind} resources named ${name} (${path})")
  endif()
  list(APPEND seen "${kind}:${name}")

  file(SIZE "${path}" size)
  if(size EQUAL 0)
    set(bytes "0")
  else()
    file(READ "${path}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  endif()
  string(APPEND arrays "// ${path}\nconst std::uint8_t r${index}[] = {\n    ${bytes}};\n\n")
  string(APPEND entries "    {tk::TResourceKind::${kind}, \"${name}\", r${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(out "// Generated from the files under resources/; do not edit.\n")
string(APPEND out "#include \"builtin_resources.h\"\n\n#include \"toolkit/draw/resources.h\"\n\n#include <cstdint>\n#include <span>\n\n")
string(APPEND out "namespace {\n\n${arrays}")
if(index GREATER 0)
  string(APPEND out "const tk::TResourceEntry kEntries[] = {\n${entries}};\n")
  set(span "std::span<const tk::TResourceEntry>(kEntries)")
else()
  set(span "std::span<const tk::TResourceEntry>()")
endif()
string(APPEND out "
// Linking this object registers the table before main; RegisterBuiltinResources lets a
// program that links it through a static library make sure it is not dropped.
struct AutoRegister {
    AutoRegister() { tessivo::RegisterBuiltinResources(); }
} autoRegister;

} // namespace

namespace tessivo {

int RegisterBuiltinResources() {
    const auto entries = ${span};
    tk::RegisterResources(entries);
    return int(entries.size());
}

} // namespace tessivo
")
file(WRITE "${OUTPUT}.tmp" "${out}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

file(WRITE "${HEADER}.tmp" "// Generated; do not edit.
#pragma once

namespace tessivo {
// Registers every resource built into the program with the toolkit (again, harmlessly, if
// it already has been) and returns how many there are.
int RegisterBuiltinResources();
} // namespace tessivo
")
file(COPY_FILE "${HEADER}.tmp" "${HEADER}" ONLY_IF_DIFFERENT)
file(REMOVE "${HEADER}.tmp")
