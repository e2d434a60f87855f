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
railrun_game_library(railrun_game FOLDERS runner track shell LIBS railrun_platform railrun_adlayer)
railrun_game_library(railrun_scenes FOLDERS scenes LIBS railrun_game railrun_adlayer)
railrun_game_library(railrun_sim FOLDERS sim LIBS railrun_scenes)  # the simulator: scenarios, snapshots, bot, bench
