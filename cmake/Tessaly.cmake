# Helpers shared by the project's CMake files.

# Seconds that listing a test program's tests may take (more where it starts an emulator).
set(TESSALY_TEST_DISCOVERY_TIMEOUT 60)

# tessaly_add_test(NAME SOURCES... [LIBS libs...]): a GoogleTest executable in tests/ of the build tree,
# registered test by test with CTest (as one entry when it runs under an emulator).
function(tessaly_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESSALY_TEST_OUTPUT_DIRECTORY})
  target_compile_definitions(${name} PRIVATE TESSALY_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                     TESSALY_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator each start costs ~0.1 s and a core: one entry runs the whole program.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT ${TESSALY_TEST_DISCOVERY_TIMEOUT} NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# tessaly_uses_registry(NAME...): test programs that change the registry. Under Wine the programs
# of one tree share their prefix's registry, so these run one at a time.
function(tessaly_uses_registry)
  if(CMAKE_CROSSCOMPILING)
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK wine_registry)
  endif()
endfunction()
