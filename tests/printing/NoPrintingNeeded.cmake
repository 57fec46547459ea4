# Fails when the program itself needs Qt's print support or SVG library: the
# print system's module brings them when first asked for.
#   cmake -DPROGRAM=<konstr-lr1> -P NoPrintingNeeded.cmake
execute_process(COMMAND readelf -d "${PROGRAM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed MATCHES "libQt6Widgets")
  message(FATAL_ERROR "No Qt library among the program's needs: the check reads the wrong file\n${dynamic}")
endif()
foreach(library libQt6PrintSupport libQt6Svg)
  if(needed MATCHES "${library}")
    message(FATAL_ERROR "The program needs ${library} at its start")
  endif()
endforeach()
