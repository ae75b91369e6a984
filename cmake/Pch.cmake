# SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
# SPDX-License-Identifier: MIT

# Precompiled headers: the headers nearly every file of a target reads are parsed once per target
# instead of once per file. Only headers that seldom change go in (the standard library, the test
# framework, the game's common engine headers), so an ordinary edit rebuilds no more than before.
# A file still includes what it uses: the browser build (and TOYSHOP_PCH=OFF) compiles without
# them, and tools/check_layers.py reads the includes as written.
set(TOYSHOP_PCH_STD <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <vector>)

function(toyshop_precompile target)
  if(TOYSHOP_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
