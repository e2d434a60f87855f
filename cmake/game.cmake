# The game (runner/ track/ shell/) is one library: its classes call each other through
# class-wide state in every direction. The ad layer (adconfig/ ads/) is another, and
# scenes/ builds the scenes of both.

function(railrun_sources out)
  set(all)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

function(railrun_game_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LIBS" ${ARGN})
  railrun_sources(sources ${ARG_FOLDERS})
  if(sources)
    railrun_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE railrun_options ${ARG_LIBS})
  endif()
endfunction()

railrun_game_library(railrun_adlayer FOLDERS adconfig ads LIBS railrun_platform pugixml::pugixml)

# The configuration documents' pass phrase is a build setting (RAILRUN_CIPHER_PASS overrides it at run time).
set(RAILRUN_CIPHER_PASS_DEFAULT "RailRunDev2024ab" CACHE STRING "Pass phrase of the ad configuration documents: 16 ASCII letters and digits")
string(LENGTH "${RAILRUN_CIPHER_PASS_DEFAULT}" cipher_pass_length)
if(NOT RAILRUN_CIPHER_PASS_DEFAULT MATCHES "^[A-Za-z0-9]+$" OR NOT cipher_pass_length EQUAL 16)
  message(FATAL_ERROR "RAILRUN_CIPHER_PASS_DEFAULT must be 16 ASCII letters and digits")
endif()
set_source_files_properties(${PROJECT_SOURCE_DIR}/adconfig/agame_utils.cpp PROPERTIES
  COMPILE_DEFINITIONS "RAILRUN_CIPHER_PASS_DEFAULT=\"${RAILRUN_CIPHER_PASS_DEFAULT}\"")

# The shipped and sample configuration documents, enciphered into the build tree with the
# build's pass phrase: assets/RailRunUserDetails.xml (Local), assets/adconfig/ (for serve),
# the splash's loading words, assets/LoadText.txt, and the privacy text.
set(railrun_documents)
if(NOT RAILRUN_DOCUMENT_SOURCES)  # the browser's name other addresses (cmake/web.cmake)
  set(RAILRUN_DOCUMENT_SOURCES ${PROJECT_SOURCE_DIR}/assets/adconfig)
endif()
if(EMSCRIPTEN)  # the tool runs on the build machine: the desktop build's
  set(adconfig_tool ${RAILRUN_HOST_ADCONFIG})
  set(adconfig_dependency ${RAILRUN_HOST_ADCONFIG})
else()
  set(adconfig_tool $<TARGET_FILE:railrun-adconfig>)
  set(adconfig_dependency railrun-adconfig)
endif()
foreach(pair "local.xml=RailRunUserDetails.xml" "account.xml=adconfig/account.txt" "global.xml=adconfig/global.txt"
             "loadtext.txt=LoadText.txt" "privacy.txt=RailRunUserContent.txt")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set(source ${RAILRUN_DOCUMENT_SOURCES}/${source})
  set(target ${CMAKE_BINARY_DIR}/assets/${target})
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/adconfig
    COMMAND ${CMAKE_COMMAND} -E env --unset=RAILRUN_CIPHER_PASS
            sh -c "\"$0\" encrypt < \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"" ${adconfig_tool} ${source} ${target}
    DEPENDS ${source} ${adconfig_dependency}
    COMMENT "Enciphering ${source}" VERBATIM)
  list(APPEND railrun_documents ${target})
endforeach()
add_custom_target(railrun_documents ALL DEPENDS ${railrun_documents})
railrun_game_library(railrun_game FOLDERS runner track shell LIBS railrun_platform railrun_adlayer)
railrun_game_library(railrun_scenes FOLDERS scenes LIBS railrun_game railrun_adlayer)
# The simulator: scenarios, snapshots, bot, bench, and replays (whose keys go through the
# desktop's keyboard mapper, as in the window).
railrun_game_library(railrun_sim FOLDERS sim LIBS railrun_scenes railrun_desktop)
