# What a Windows build adds: the compiler's runtime DLLs in bin/, and its programs run under Wine.

# The cross GCC 12 warns falsely (-Wrestrict) inside std::string's operator+ when it inlines
# it (its bug 105329), an error with -Werror.
add_compile_options(-Wno-restrict)

# The programs link the C++ runtime dynamically, so that every DLL of ours shares one runtime
# (exceptions and objects cross their borders); an installation carries it beside them.
foreach(runtime_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "The compiler's runtime ${runtime_dll} was not found")
  endif()
  configure_file(${runtime_path} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${runtime_dll} COPYONLY)
endforeach()

# Built on Linux, the programs and tests run under Wine in a prefix of this tree's own.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR})
endif()

# Listing a test program's tests starts Wine: do it when ctest runs, not in every build, and allow
# for the first start making the prefix.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
set(TESSALY_TEST_DISCOVERY_TIMEOUT 300)

# The header-only CLI11 of the build machine: its folder alone, since /usr/include on the
# include path would put glibc's headers before MinGW's.
set(TESSALY_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(package CLI nlohmann)
  if(EXISTS /usr/include/${package} AND NOT EXISTS ${TESSALY_HOST_HEADERS}/${package})
    file(MAKE_DIRECTORY ${TESSALY_HOST_HEADERS})
    file(CREATE_LINK /usr/include/${package} ${TESSALY_HOST_HEADERS}/${package} SYMBOLIC)
  endif()
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${TESSALY_HOST_HEADERS})
