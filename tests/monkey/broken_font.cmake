# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# The drawing monkey on a copy of the resources whose title font is not a font: it must fail,
# while the same seed without drawing, which never opens a font, passes.
#   cmake -DTOYSHOP=... -DRESOURCES=... -DWORK=... -P broken_font.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${RESOURCES}/" DESTINATION "${WORK}/resources")
file(WRITE "${WORK}/resources/Model/fonts/Andika-Bold.ttf" "not a font")
foreach(mode undrawn drawn)
  set(draw "")
  if(mode STREQUAL "drawn")
    set(draw --draw-every 60)
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TOYSHOP_RESOURCES=${WORK}/resources"
                          "${TOYSHOP}" --headless --scene Main --monkey --seed 2 --seconds 20 ${draw} --data-dir "${WORK}/data-${mode}"
                  RESULT_VARIABLE code_${mode} OUTPUT_VARIABLE out_${mode} ERROR_VARIABLE err_${mode})
endforeach()
if(NOT code_undrawn EQUAL 0)
  message(FATAL_ERROR "without drawing the monkey should pass (exit ${code_undrawn}):\n${out_undrawn}${err_undrawn}")
endif()
if(NOT code_drawn EQUAL 1 OR NOT out_drawn MATCHES "Andika-Bold.ttf")
  message(FATAL_ERROR "drawing, the monkey should fail on the font (exit ${code_drawn}):\n${out_drawn}${err_drawn}")
endif()
file(REMOVE_RECURSE "${WORK}")
