# The stock controls: labels, pictures, bevels, panels, paint boxes, the list box, the check
# box and radio buttons, and the shadowed label. Part of tessivo_toolkit.
target_sources(tessivo_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/draw_3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/custom_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shadow_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/check_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checkbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vscroll_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit.cpp
)
