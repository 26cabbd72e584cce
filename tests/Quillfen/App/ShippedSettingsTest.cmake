# The settings file beside the program stays the user's: a scratch project that ships its
# settings file with the build's own steps (src/Quillfen/ShippedSettings.cmake) is configured and
# built, the user writes a credential key and a language into the file, the shipped file changes,
# and the tree is configured and built again, from scratch and after a clean: the user's file is
# kept whole each time. A new tree, or a tree whose file was removed, gets the shipped defaults.
# The scratch project's program is a target that is built on every build, so the step that
# follows each build of the real program runs every time here.
#
# cmake -DQF_SOURCE_DIR=<top of the tree> -DWORK=<scratch folder> -DGENERATOR=<generator>
#       [-DMAKE_PROGRAM=<build tool>] -P ShippedSettingsTest.cmake

foreach(required QF_SOURCE_DIR WORK GENERATOR)
  if(NOT ${required})
    message(FATAL_ERROR "${required} is required")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
set(project "${WORK}/project")
set(shipped "${project}/shipped/Configure.xml")
file(MAKE_DIRECTORY "${project}/shipped")
file(COPY_FILE "${QF_SOURCE_DIR}/res/Configure/Configure.xml" "${shipped}")
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(ShippedSettings NONE)
include(\"${QF_SOURCE_DIR}/src/Quillfen/ShippedSettings.cmake\")
add_custom_target(program ALL)
qf_ship_settings_file(TARGET program SOURCE \"${shipped}\"
                      DESTINATION \"\${CMAKE_BINARY_DIR}/Configure/Configure.xml\")
")

set(tool_arguments)
if(MAKE_PROGRAM)
  set(tool_arguments "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

function(configure tree)
  run("configure ${tree}" ${CMAKE_COMMAND} ${ARGN} -S "${project}" -B "${WORK}/${tree}" -G "${GENERATOR}"
      ${tool_arguments})
endfunction()

function(build tree)
  run("build ${tree} ${ARGN}" ${CMAKE_COMMAND} --build "${WORK}/${tree}" ${ARGN})
endfunction()

function(expect_settings tree expected when)
  set(path "${WORK}/${tree}/Configure/Configure.xml")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${when}: no settings file in ${tree}")
  endif()
  file(READ "${path}" found)
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${when}: the settings file of ${tree} holds\n${found}\ninstead of\n${expected}")
  endif()
endfunction()

# A new tree gets the shipped defaults.
file(READ "${shipped}" defaults)
configure(first)
build(first)
expect_settings(first "${defaults}" "a new tree")

# The user sets the key and the program writes the language.
string(REPLACE "LanguageType=\"1\"" "LanguageType=\"2\"" users "${defaults}")
string(REPLACE "<Configure name=\"Configure\""
               "<Key name=\"CredentialKey\" Value=\"0123456789abcdefghijklmnopqrstuvwxyz\" />\n\t<Configure name=\"Configure\""
               users "${users}")
if(users STREQUAL defaults OR NOT users MATCHES "LanguageType=\"2\"" OR NOT users MATCHES "CredentialKey")
  message(FATAL_ERROR "the shipped file has changed its form: the test cannot write a key and a language into it")
endif()
file(WRITE "${WORK}/first/Configure/Configure.xml" "${users}")

# The shipped defaults change (newer and different), as after a pull.
file(APPEND "${shipped}" "<!-- a newer default -->\n")
file(TOUCH "${shipped}")
file(READ "${shipped}" newDefaults)

configure(first)
build(first)
expect_settings(first "${users}" "configured and built again")
build(first)
expect_settings(first "${users}" "built again")
build(first --target clean)
build(first)
expect_settings(first "${users}" "cleaned and built")
configure(first --fresh)
build(first)
expect_settings(first "${users}" "configured from scratch and built")

# A file the user made read-only stays as it is too.
file(CHMOD "${WORK}/first/Configure/Configure.xml" PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
configure(first)
build(first)
expect_settings(first "${users}" "read-only, configured and built again")

# Another new tree gets the defaults as they are now; the first tree keeps its file.
configure(second)
build(second)
expect_settings(second "${newDefaults}" "a second new tree")
expect_settings(first "${users}" "beside a second tree")

# A removed file comes back as shipped with the next build of the program, or the next
# configure, and no part file is left.
file(REMOVE "${WORK}/first/Configure/Configure.xml")
build(first)
expect_settings(first "${newDefaults}" "removed, then built")
file(REMOVE "${WORK}/first/Configure/Configure.xml")
configure(first)
expect_settings(first "${newDefaults}" "removed, then configured")
file(GLOB leftovers "${WORK}/first/Configure/*")
if(NOT leftovers STREQUAL "${WORK}/first/Configure/Configure.xml")
  message(FATAL_ERROR "the folder holds more than the settings file: ${leftovers}")
endif()

file(REMOVE_RECURSE "${WORK}")
