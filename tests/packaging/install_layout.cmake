# `cmake --install` into a scratch DESTDIR puts every file where a Linux desktop looks for it,
# the program in GNUInstallDirs' bin.
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
run_checked(out ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
check_desktop_files(${WORK_DIR}/usr bin)
check_docs(${WORK_DIR}/usr ${VERSION})
check_icons(${WORK_DIR}/usr)
file(REMOVE_RECURSE ${WORK_DIR})
