# SPDX-License-Identifier: GPL-3.0-or-later
# vekquote_library(<name> [QT] SOURCES <file>... [USES <library>...])
#
# One folder's library: a static library whose headers are found from the project root
# ("settings/IniFile.h"), built with the project's warnings. USES names the libraries below it that
# it builds on, which its users get with it; its link line is what keeps it at its level (a library
# of plain C++ uses no Qt). QT makes it a Qt library, for its QObject classes and resources.
function(vekquote_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;USES")
  if(arg_QT)
    qt_add_library(${name} STATIC ${arg_SOURCES})
  else()
    add_library(${name} STATIC ${arg_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE vekquote_options)
endfunction()
