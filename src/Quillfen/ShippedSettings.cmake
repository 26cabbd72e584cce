# The settings file beside the program belongs to its user: the credential key and the language
# are written there (the language by the program itself). The shipped defaults are copied there
# only where no file is, so no configure, build or clean of a tree ever replaces one.
#
# Included by a project, this file defines qf_ship_settings_file; run as a script
# (cmake -DSOURCE=... -DDESTINATION=... -P ShippedSettings.cmake) it copies SOURCE to DESTINATION
# when nothing is at DESTINATION, which is what the build does on every run.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT SOURCE OR NOT DESTINATION)
    message(FATAL_ERROR "ShippedSettings.cmake: SOURCE and DESTINATION are required")
  endif()
  # Anything at the path stays: a file the user changed, emptied or made read-only, a link, a
  # folder.
  if(EXISTS "${DESTINATION}" OR IS_SYMLINK "${DESTINATION}")
    return()
  endif()
  get_filename_component(folder "${DESTINATION}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  # Copied beside the path and then renamed onto it, so that a copy cut short leaves no part
  # of a file there, which would be kept from then on.
  string(RANDOM LENGTH 8 suffix)
  set(partial "${DESTINATION}.${suffix}.part")
  file(COPY_FILE "${SOURCE}" "${partial}")
  # Without replacing what another copy may have put there meanwhile; the part file is gone
  # either way (this rename may link the new name rather than move the old one).
  file(RENAME "${partial}" "${DESTINATION}" NO_REPLACE RESULT renamed)
  file(REMOVE "${partial}")
  return()
endif()

# qf_ship_settings_file(TARGET name SOURCE file DESTINATION file)
# A target, built by default, that puts the shipped file SOURCE at DESTINATION when nothing is
# there; it runs on every build (it is cheap), so a file the user removed comes back as shipped.
function(qf_ship_settings_file)
  cmake_parse_arguments(ARG "" "TARGET;SOURCE;DESTINATION" "" ${ARGN})
  add_custom_target(${ARG_TARGET} ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${ARG_SOURCE} -DDESTINATION=${ARG_DESTINATION}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Settings file beside the program: kept, or the shipped defaults where there is none"
    VERBATIM)
endfunction()
