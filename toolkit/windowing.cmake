# tessivo_toolkit: the control tree, forms with their drawn frames, the application loop,
# timers and the screen. Draws through tessivo_toolkit_draw; knows the machine only through
# the Host interface (host/host.h).
add_library(tessivo_toolkit STATIC
  ${CMAKE_CURRENT_LIST_DIR}/component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wincontrol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolframe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dirtyregion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paintpass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouserouting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyrouting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyrepeat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
)
target_include_directories(tessivo_toolkit PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivo_toolkit PUBLIC tessivo_toolkit_draw)
