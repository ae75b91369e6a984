# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Writes the service worker sw.js into a built page's folder (cmake -DSITE=DIR -P worker.cmake):
# the list of the page's files (every file of DIR and DIR/e2e but the worker itself and the
# build's own compile_commands.json) and a cache
# name made from their names and content, so that any change to any of them is a new cache.
if(NOT SITE)
  message(FATAL_ERROR "worker.cmake: SITE=DIR names the built page's folder")
endif()
get_filename_component(SITE ${SITE} ABSOLUTE)
file(GLOB files RELATIVE ${SITE} ${SITE}/*.html ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.data ${SITE}/*.json
  ${SITE}/*.png ${SITE}/*.svg ${SITE}/e2e/*.txt)
list(REMOVE_ITEM files sw.js compile_commands.json)
list(SORT files)
set(sums "")
set(list "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
  string(APPEND list "'${f}', ")
endforeach()
if(NOT files)
  message(FATAL_ERROR "worker.cmake: ${SITE} holds no page to keep")
endif()
string(SHA256 all "${sums}")
string(SUBSTRING ${all} 0 16 short)
set(WORKER_CACHE "toyshop-${short}")
set(WORKER_FILES "${list}")
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
configure_file(${here}/sw.js.in ${SITE}/sw.js @ONLY)
