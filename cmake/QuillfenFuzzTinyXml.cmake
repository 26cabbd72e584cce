# The fuzz build's TinyXML: the library built from a source folder (QF_FUZZ_TINYXML_SOURCE,
# fetched by scripts/fetch-tinyxml-source.sh) with the same sanitizers and coverage as the
# project, standing in for the system library under the same target name.
set(qf_tinyxml_sources tinyxml.cpp tinystr.cpp tinyxmlerror.cpp tinyxmlparser.cpp)
foreach(source IN LISTS qf_tinyxml_sources)
  if(NOT EXISTS ${QF_FUZZ_TINYXML_SOURCE}/${source})
    message(FATAL_ERROR "QF_FUZZ_TINYXML_SOURCE: ${QF_FUZZ_TINYXML_SOURCE}/${source} is missing")
  endif()
endforeach()
list(TRANSFORM qf_tinyxml_sources PREPEND ${QF_FUZZ_TINYXML_SOURCE}/)
add_library(qf_tinyxml STATIC ${qf_tinyxml_sources})
# The system library is built for the standard library's strings; its header says so too.
target_compile_definitions(qf_tinyxml PUBLIC TIXML_USE_STL)
target_include_directories(qf_tinyxml BEFORE PUBLIC ${QF_FUZZ_TINYXML_SOURCE})
target_compile_options(qf_tinyxml PRIVATE -w -fsanitize=address,undefined,fuzzer-no-link
                       -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_library(PkgConfig::TINYXML ALIAS qf_tinyxml)
message(STATUS "Fuzz build: TinyXML from ${QF_FUZZ_TINYXML_SOURCE}, with the sanitizers")
