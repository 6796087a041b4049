# The stock controls: labels, pictures, bevels, panels, paint boxes, the list box, the check
# box and radio buttons, and the shadowed label. Part of tessivo_toolkit.
target_sources(tessivo_toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/draw3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controlfont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/customlabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shadowlabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paintbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/buttonglyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checkcontrol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checkbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radiobutton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vscrollbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listbox.cpp
)
