# Shared compile settings and helpers for the project's own targets.

add_library(railrun_options INTERFACE)
target_include_directories(railrun_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(railrun_options INTERFACE -Wall -Wextra)
target_compile_definitions(railrun_options INTERFACE GLM_FORCE_LEFT_HANDED RAILRUN_VERSION="${PROJECT_VERSION}")
if(RAILRUN_SANITIZE)
  target_compile_options(railrun_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(railrun_options INTERFACE -fsanitize=address,undefined)
endif()

# railrun_library(NAME SOURCES... [LIBS ...]) : a static library of the project.
function(railrun_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC railrun_options ${ARG_LIBS})
endfunction()

# railrun_test(NAME SOURCES... [LIBS ...]) : a GoogleTest program registered with CTest.
function(railrun_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE railrun_options ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  # Tests find the tree's files and the built programs through these.
  target_compile_definitions(${name} PRIVATE RAILRUN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    RAILRUN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Run from the build folder: with CCACHE_BASEDIR set, ccache turns the two paths above
  # into paths relative to it.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}." WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
endfunction()
