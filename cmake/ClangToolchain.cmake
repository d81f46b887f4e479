# SPDX-License-Identifier: GPL-3.0-or-later
# The clang and fuzz presets' compiler: a clang++ that links libFuzzer, so that the fuzz targets and
# the clang build of the programs and tests are built by the same one. clang++ itself is tried first, then
# clang++-NN from the newest; the first that builds a fuzz target with -fsanitize=fuzzer is taken.
# Name another with -DVEKQUOTE_FUZZ_CLANG=/path/to/clang++.

# Handed on to CMake's own test builds, so they use the same compiler without searching again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEKQUOTE_FUZZ_CLANG)

if(NOT VEKQUOTE_FUZZ_CLANG)
  set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/fuzz-clang-probe)
  file(WRITE ${probe}/probe.cpp
    "#include <cstddef>\n#include <cstdint>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  set(versions)
  foreach(version RANGE 11 40)
    list(PREPEND versions clang++-${version})
  endforeach()
  foreach(name IN ITEMS clang++ ${versions})
    unset(candidate)
    find_program(candidate NAMES ${name} NO_CACHE)
    if(NOT candidate)
      continue()
    endif()
    execute_process(COMMAND ${candidate} -fsanitize=fuzzer ${probe}/probe.cpp -o ${probe}/probe
      RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(NOT failed)
      set(VEKQUOTE_FUZZ_CLANG ${candidate} CACHE FILEPATH "The clang++ that builds the fuzz targets")
      break()
    endif()
  endforeach()
  if(NOT VEKQUOTE_FUZZ_CLANG)
    message(FATAL_ERROR "No clang++ that links libFuzzer was found (clang++, clang++-NN): install "
                        "clang, or name one with -DVEKQUOTE_FUZZ_CLANG=/path/to/clang++.")
  endif()
endif()
set(CMAKE_CXX_COMPILER ${VEKQUOTE_FUZZ_CLANG})
