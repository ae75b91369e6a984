# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# The browser build (emcmake, from scripts/web): WebAssembly with the libraries of build-web/prefix.

# Our static libraries are linked whole (components register themselves); this CMake knows no
# whole-archive feature for Emscripten yet, and wasm-ld takes the GNU options.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# A page is downloaded before it plays: the game and its libraries are built for size (the
# frames cost little beside the download), optimised across the whole game at link time, and the
# link runs Binaryen's wasm-opt (Debian's
# binaryen, which emscripten uses) at its size level over the whole module.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
add_compile_options(-flto)
add_link_options(-Oz -flto)

# Exceptions are off in emscripten unless asked for at compile and at link time.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its libc++ keeps the coroutine types in std::experimental (engine/sequence/Coroutine.h); the
# compiler warns of that use on every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Links the game as toyshop.js + toyshop.wasm + toyshop.data next to the page and its icon.
function(toyshop_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1
    -sEXPORTED_RUNTIME_METHODS=FS
    # SDL's browser audio calls these from JavaScript and nothing else pulls them in. Their names
    # start with "$", which does not survive the build tool's quoting: they are read from a file.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/packaging/web/library-funcs.txt"
    -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/packaging/web/pre.js"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/page-resources@/resources")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/web/pre.js)
  # The resources are packed at link time as the page keeps them (tools/web/page_resources.sh:
  # SVG minified, fonts cut to the Latin letters): a changed file makes them and links again.
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
  set(stamp ${CMAKE_BINARY_DIR}/page-resources.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/web/page_resources.sh ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/page-resources
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${resources} ${CMAKE_SOURCE_DIR}/tools/web/page_resources.sh
    COMMENT "Packing the page's resources")
  add_custom_target(${target}_resources DEPENDS ${stamp})
  add_dependencies(${target} ${target}_resources)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${stamp})
  configure_file(${CMAKE_SOURCE_DIR}/packaging/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
  configure_file(${CMAKE_SOURCE_DIR}/resources/Model/sprites/icon/toyshop.svg ${CMAKE_BINARY_DIR}/toyshop.svg COPYONLY)
  # The web app: its manifest, icons and upright-screen picture, and the service worker written
  # at every build from what the folder then holds (packaging/web/worker.cmake), so that a
  # changed page alone is a new worker too.
  foreach(f manifest.json icon-192.png icon-512.png turn-sideways.svg)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/web/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
  endforeach()
  add_custom_target(${target}_worker ALL DEPENDS ${target}
    COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/packaging/web/worker.cmake VERBATIM)
endfunction()
