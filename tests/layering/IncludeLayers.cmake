# Fails when a file of the program includes from a folder above its own.
#   cmake -DSOURCE_DIR=<root> -P IncludeLayers.cmake
# From low to high: design < datafile < recovery < platform < printing < resources < accessibility < help <
# platform's Qt implementations < chart < wizard < explanations < report <
# mainwindow. The platform folder holds two libraries: its interfaces, fonts,
# focus frames, caption rules and Qt's translations stand low, for every
# window to use; the Qt services (QtPlatform) open the help window and so
# stand above help. The teacher's tool stands at the top beside the program: it may
# include the design core, the data files, the derivations and the results
# table's texts, and nothing of the program includes it. tests/, bench/ and
# fuzz/ stand above everything and are not read.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give -DSOURCE_DIR=<the project's root>")
endif()

set(layers design datafile recovery platform printing resources accessibility help platform-qt chart wizard explanations report mainwindow teacher)
set(teacher_may_include "^(design|datafile)/" "^explanations/(Derivations|DerivationText)\\.h$"
    "^mainwindow/ResultTexts\\.h$" "^teacher/")

# The layer of a file by its path from the root; empty for a file outside them.
function(layer_of path out)
  if(path MATCHES "^platform/QtPlatform\\.")
    set(${out} platform-qt PARENT_SCOPE)
  elseif(path MATCHES "^(tests|bench|fuzz)/")
    set(${out} above PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    list(FIND layers "${CMAKE_MATCH_1}" rank)
    if(rank GREATER_EQUAL 0)
      set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
      set(${out} "" PARENT_SCOPE)
    endif()
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(faults "")
foreach(top IN LISTS layers)
  if(top STREQUAL "platform-qt" OR NOT IS_DIRECTORY "${SOURCE_DIR}/${top}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.cpp")
  foreach(source IN LISTS sources)
    layer_of("${source}" from)
    list(FIND layers "${from}" fromRank)
    get_filename_component(folder "${source}" DIRECTORY)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
      # A bare name is a file of the same folder; a generated header is none.
      if(NOT target MATCHES "/")
        if(NOT EXISTS "${SOURCE_DIR}/${folder}/${target}")
          continue()
        endif()
        set(target "${folder}/${target}")
      endif()
      layer_of("${target}" to)
      if(to STREQUAL "")
        continue()
      endif()
      if(from STREQUAL "teacher")
        set(allowed FALSE)
        foreach(pattern IN LISTS teacher_may_include)
          if(target MATCHES "${pattern}")
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          string(APPEND faults "\n  ${source}: ${target} (the teacher's tool takes only the Qt-free libraries)")
        endif()
        continue()
      endif()
      if(to STREQUAL "above")
        string(APPEND faults "\n  ${source}: ${target} (the program never includes its tests, benchmarks or fuzzers)")
        continue()
      endif()
      list(FIND layers "${to}" toRank)
      if(toRank GREATER fromRank)
        string(APPEND faults "\n  ${source}: ${target} (${from} stands below ${to})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes from a higher folder into a lower one:${faults}")
endif()
