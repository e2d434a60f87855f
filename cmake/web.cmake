# The browser build's libraries, under the names the desktop's find_package calls give.
# scripts/web builds them with emcc from Debian's sources into build/web-deps/prefix and
# links the header-only ones into build/web-deps/host-include.

set(RAILRUN_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH "Libraries built for the web by scripts/web")
set(RAILRUN_HOST_ADCONFIG "${PROJECT_SOURCE_DIR}/build/release/app/railrun-adconfig" CACHE FILEPATH
    "The desktop's railrun-adconfig, which enciphers the shipped documents")
set(web_prefix ${RAILRUN_WEB_DEPS}/prefix)
set(web_headers ${RAILRUN_WEB_DEPS}/host-include)
if(NOT EXISTS ${web_prefix}/lib/libSDL2.a)
  message(FATAL_ERROR "${web_prefix} holds no libraries for the web: run scripts/web")
endif()

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  endif()
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
  target_link_options(${name} INTERFACE ${ARG_OPTIONS})
endfunction()

# Emscripten's own SDL 1 headers are on its include path: SDL2's folder goes first.
add_library(SDL2::SDL2 INTERFACE IMPORTED GLOBAL)
target_include_directories(SDL2::SDL2 BEFORE INTERFACE ${web_prefix}/include/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${web_prefix}/lib/libSDL2.a)

web_library(glm::glm INCLUDES ${web_headers})
web_library(nlohmann_json::nlohmann_json INCLUDES ${web_headers})
web_library(fmt::fmt INCLUDES ${web_headers} DEFINES FMT_HEADER_ONLY)
web_library(CLI11::CLI11 INCLUDES ${web_headers})
web_library(SQLite::SQLite3 INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libsqlite3.a)
web_library(pugixml::pugixml INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libpugixml.a)
web_library(GIF::GIF INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libgif.a)
web_library(nettle INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libnettle.a)
web_library(Threads::Threads)  # the page has one thread
# Emscripten's OpenAL plays through Web Audio.
web_library(OpenAL::OpenAL OPTIONS -lopenal)
# Stand-ins for what the toolchain lacks: <coroutine>, and epoxy/gl.h (the browser has no
# libepoxy: GLES 3.0, which is WebGL2).
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
web_library(PkgConfig::EPOXY)
# The browser's fetch and nettle stand in for libcurl and OpenSSL (platform/web/).
web_library(CURL::libcurl LIBS railrun_web nettle)
web_library(OpenSSL::Crypto LIBS railrun_web nettle)
set(RAILRUN_WEB_REPLACED "/platform/(net/http|net/curl_library|crypto/sha256|crypto/key_derivation)\\.cpp$")

add_library(bullet INTERFACE)
target_include_directories(bullet SYSTEM INTERFACE ${web_prefix}/include/bullet)
target_link_libraries(bullet INTERFACE ${web_prefix}/lib/libBulletDynamics.a ${web_prefix}/lib/libBulletCollision.a
  ${web_prefix}/lib/libLinearMath.a)

# stb's code is compiled in platform/web/stb.c (Debian's libstb is a desktop library).
add_library(stb_headers INTERFACE)
target_include_directories(stb_headers SYSTEM INTERFACE ${web_headers}/stb)
target_link_libraries(stb_headers INTERFACE railrun_web)

# The ad documents name the desktop's local server (railrun-adconfig serve, port 8765); the
# page's documents name addresses relative to the page instead, so the page's own server
# serves them (from adconfig/ beside it) without asking another origin.
set(RAILRUN_DOCUMENT_SOURCES ${CMAKE_BINARY_DIR}/document-sources)
file(GLOB document_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/adconfig/*)
foreach(source ${document_sources})
  get_filename_component(name ${source} NAME)
  file(READ ${source} text)
  string(REPLACE "http://127.0.0.1:8765/" "adconfig/" text "${text}")
  file(GENERATE OUTPUT ${RAILRUN_DOCUMENT_SOURCES}/${name} CONTENT "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endforeach()

# The page: web/ beside the program's .js, .wasm and .data (the asset files and the fonts,
# at the paths the desktop reads them from) in build/web/web/, and the served documents in
# build/web/web/adconfig/.
function(railrun_web_page program)
  set(page ${CMAKE_BINARY_DIR}/web)
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX ".js")
  target_link_options(${program} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sFETCH=1
    -sEXPORTED_FUNCTIONS=_main,_htons,_ntohs  # emscripten 3.1.6 links its socket emulation's helpers only so
    # The page mounts the data folder on IndexedDB before main and writes it through.
    -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  add_dependencies(${program} railrun_documents)
  # railrun.data is packed at the link: a changed document links again.
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${railrun_documents})
  file(GLOB page_sources LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
  set(served ${CMAKE_BINARY_DIR}/assets/adconfig/account.txt ${CMAKE_BINARY_DIR}/assets/adconfig/global.txt)
  set(copies)
  foreach(source ${page_sources} ${served})
    get_filename_component(name ${source} NAME)
    set(folder ${page})
    if(source IN_LIST served)
      set(folder ${page}/adconfig)
    endif()
    add_custom_command(OUTPUT ${folder}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
      DEPENDS ${source} VERBATIM)
    list(APPEND copies ${folder}/${name})
  endforeach()
  # The connectivity probe's answer: any file will do.
  add_custom_command(OUTPUT ${page}/adconfig/probe COMMAND ${CMAKE_COMMAND} -E touch ${page}/adconfig/probe VERBATIM)
  add_custom_target(${program}_page ALL DEPENDS ${copies} ${page}/adconfig/probe)
  add_dependencies(${program}_page railrun_documents)
  add_dependencies(${program} ${program}_page)
  # The web tests (ctest --preset web): the stand-ins against the desktop's libraries, then
  # the page in headless Chromium. The page's test ends itself well within its time-out.
  add_test(NAME web_parity COMMAND ${PROJECT_SOURCE_DIR}/scripts/web parity)
  add_test(NAME web_page COMMAND ${PROJECT_SOURCE_DIR}/scripts/web smoke)
  set_tests_properties(web_parity web_page PROPERTIES LABELS web TIMEOUT 1200)
endfunction()
