# The settings file beside the program belongs to its user: the credential key and the language
# are written there (the language by the program itself). The shipped defaults are copied there
# only where no file is, so no configure, build or clean of a tree ever replaces one.
#
# Included by a project, this file defines qf_ship_settings_file; run as a script
# (cmake -DSOURCE=... -DDESTINATION=... -P ShippedSettings.cmake) it copies SOURCE to DESTINATION
# when nothing is at DESTINATION, as each build of the program does.

# Copies the file when nothing is at the destination. Anything there stays: a file the user
# changed, emptied or made read-only, a link, a folder.
function(qf_copy_if_missing_ source destination)
  if(EXISTS "${destination}" OR IS_SYMLINK "${destination}")
    return()
  endif()
  get_filename_component(folder "${destination}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  # Copied beside the path and then renamed onto it, so that a copy cut short leaves no part
  # of a file there, which would be kept from then on. (Nothing else makes the file meanwhile:
  # the program writes only a settings file that is there.)
  string(RANDOM LENGTH 8 suffix)
  set(partial "${destination}.${suffix}.part")
  file(COPY_FILE "${source}" "${partial}")
  file(RENAME "${partial}" "${destination}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT SOURCE OR NOT DESTINATION)
    message(FATAL_ERROR "ShippedSettings.cmake: SOURCE and DESTINATION are required")
  endif()
  qf_copy_if_missing_("${SOURCE}" "${DESTINATION}")
  return()
endif()

# qf_ship_settings_file(TARGET program SOURCE file DESTINATION file)
# Puts the shipped file SOURCE at DESTINATION when nothing is there: now, at configure time, and
# after each build of the target, so a file the user removed comes back as shipped.
function(qf_ship_settings_file)
  cmake_parse_arguments(ARG "" "TARGET;SOURCE;DESTINATION" "" ${ARGN})
  qf_copy_if_missing_("${ARG_SOURCE}" "${ARG_DESTINATION}")
  add_custom_command(TARGET ${ARG_TARGET} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${ARG_SOURCE} -DDESTINATION=${ARG_DESTINATION}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    VERBATIM)
endfunction()
