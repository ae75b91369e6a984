# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Named pipes planted as the settings file and config.txt in the data folder: the game must
# neither wait on them nor stop, and must say once which file it refused.
# Run with -DTOYSHOP=<game> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
foreach(name settings.txt config.txt)
  execute_process(COMMAND mkfifo ${WORK}/data/${name} RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo ${name} failed")
  endif()
endforeach()
execute_process(COMMAND ${TOYSHOP} --headless --scene Main --seconds 5 --data-dir ${WORK}/data
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the game ended with ${code} (a time-out when it waited on a pipe):\n${out}\n${err}")
endif()
string(REPLACE ";" "," said "${out}${err}")  # a list would split a line at its semicolons
foreach(name settings.txt config.txt)
  string(REGEX MATCHALL "[^\n]*${WORK}/data/${name}: is a named pipe, not a file[^\n]*" lines "${said}")
  list(LENGTH lines n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected one line refusing ${name}, found ${n}:\n${out}\n${err}")
  endif()
endforeach()
