# GoogleTest built with the project's compiler, for targets without a GoogleTest package
# (Debian's package "googletest" ships the sources). Gives the same GTest:: targets as find_package.

set(TESSALY_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${TESSALY_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are not in ${TESSALY_GOOGLETEST_SOURCE_DIR}")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
add_subdirectory(${TESSALY_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# It is not our code: built with its own options, not with our warnings as errors, and kept out of
# the installation's folders.
foreach(target gtest gtest_main gmock gmock_main)
  set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS "")
  set_property(TARGET ${target} PROPERTY ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/googletest/lib)
endforeach()
