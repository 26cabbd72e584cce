# Shared compile settings and small helpers for the project's targets.

add_library(qf_options INTERFACE)
target_compile_options(qf_options INTERFACE -Wall -Wextra)
if(QF_WERROR)
  target_compile_options(qf_options INTERFACE -Werror)
endif()
if(QF_SANITIZE OR QF_FUZZ)
  target_compile_options(qf_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qf_options INTERFACE -fsanitize=address,undefined)
endif()
if(QF_FUZZ)
  # Every library carries libFuzzer's coverage counters; the fuzz targets link the fuzzer itself.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QF_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  target_compile_options(qf_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
# The code under tests/ (every target there carries the property QF_TEST_CODE, see
# qf_mark_test_code) takes QF_TEST_CODE_OPTIONS after all of the above, so they can undo any.
foreach(option IN LISTS QF_TEST_CODE_OPTIONS)
  target_compile_options(qf_options INTERFACE "$<$<BOOL:$<TARGET_PROPERTY:QF_TEST_CODE>>:${option}>")
endforeach()

# qf_mark_test_code(DIR): marks every target made in DIR and the folders below it as test code.
function(qf_mark_test_code dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      set_property(TARGET ${target} PROPERTY QF_TEST_CODE ON)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    qf_mark_test_code(${subdir})
  endforeach()
endfunction()

# qf_library(NAME SOURCES ... [DEPS ...])
# A static library of a source folder. src/ is on the include path of everything that links
# it, so an include names the folder of what it includes ("Technic/Logger.h").
function(qf_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC qf_options ${ARG_DEPS})
endfunction()

# qf_test(NAME SOURCES ... [DEPS ...])
# A GoogleTest executable; every test case is registered with CTest on its own, so each one
# runs in a process of its own (tests that clear process-wide state cannot leak into others).
function(qf_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  qf_test_executable_(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# Test executables link with lld and without PIE where lld is installed (links are a
# large share of the build once there are many test executables); so do the fuzz targets. The
# program keeps the system's linker (its link asks for --require-defined, which this lld lacks).
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" QF_HAVE_LLD)

function(qf_test_executable_ name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE qf_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(QF_HAVE_LLD)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_link_options(${name} PRIVATE -fuse-ld=lld -no-pie)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()

option(QF_UNITY_FAMILIES "Build record and mapper families as unity builds" ON)

# qf_domain_family(NAME SOURCES ... REGISTER function... [DEPS ...])
# A family of record classes and/or their mappers, built as an object library: its objects
# go into the codec library (DomainCodec), which holds every family, so families that nest
# one another's mappers need no link order among themselves. DEPS names the libraries below
# the families whose headers the family uses (DomainXml, Domain, ...); other families' headers
# are reached through src/ and their code through the codec. REGISTER names the family's
# registration functions `void function(DomainRegistrar&)`; the factories call them on first
# use (the list of all families is generated into DomainCodec), so a new family touches no
# shared file. A family is built as one unity translation unit per batch: names at namespace
# scope in its sources (static helpers, anonymous namespaces) must be unique across the family.
function(qf_domain_family name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;REGISTER" ${ARGN})
  if(NOT ARG_REGISTER)
    message(FATAL_ERROR "qf_domain_family(${name}): REGISTER is required")
  endif()
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC qf_options ${ARG_DEPS})
  if(QF_UNITY_FAMILIES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  set_property(GLOBAL APPEND PROPERTY QF_DOMAIN_FAMILY_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY QF_DOMAIN_FAMILY_FUNCTIONS ${ARG_REGISTER})
endfunction()

# qf_domain_family_from_folder(NAME [DEPS ...])
# A family made of every <Topic>.cpp of the calling folder; each such source defines
# the registration function `void register<Topic>(DomainRegistrar&)` for the classes
# of its topic. A new topic is a new pair of files and touches no list.
function(qf_domain_family_from_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(SORT sources)
  if(NOT sources)
    # No topic yet: the folder's headers alone.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE qf_options ${ARG_DEPS})
    return()
  endif()
  set(functions "")
  foreach(source IN LISTS sources)
    get_filename_component(topic ${source} NAME_WE)
    list(APPEND functions register${topic})
  endforeach()
  qf_domain_family(${name} SOURCES ${sources} REGISTER ${functions} DEPS ${ARG_DEPS})
endfunction()

# qf_family_test(NAME SOURCES ... [DEPS ...])
# The test executable of a record or mapper family: many small table-driven cases that
# touch no process-wide state, so the whole executable is one CTest test (one process),
# and it is built as a unity build like its family.
function(qf_family_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  qf_test_executable_(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
  if(QF_UNITY_FAMILIES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
