# Shared compile settings and small helpers for the project's targets.

add_library(qf_options INTERFACE)
target_compile_options(qf_options INTERFACE -Wall -Wextra)
if(QF_WERROR)
  target_compile_options(qf_options INTERFACE -Werror)
endif()
if(QF_SANITIZE)
  target_compile_options(qf_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qf_options INTERFACE -fsanitize=address,undefined)
endif()

# qf_library(NAME SOURCES ... [DEPS ...])
# One static library per source folder; its folder (and src/) are on the include path of
# everything that links it.
function(qf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC qf_options ${ARG_DEPS})
endfunction()

# qf_test(NAME SOURCES ... [DEPS ...])
# A GoogleTest executable; every test case is registered with CTest on its own, so each one
# runs in a process of its own (tests that clear process-wide state cannot leak into others).
function(qf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE qf_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
