# tessivo_toolkit: the control tree, forms with their drawn frames, the application loop,
# timers and the screen. Draws through tessivo_toolkit_draw; knows the machine only through
# the Host interface (host/host.h).
add_library(tessivo_toolkit STATIC
  ${CMAKE_CURRENT_LIST_DIR}/component.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dirty_region.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_pass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_routing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_routing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_repeat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_owner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
)
target_include_directories(tessivo_toolkit PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessivo_toolkit PUBLIC tessivo_toolkit_draw)
