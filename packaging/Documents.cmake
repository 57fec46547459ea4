# The documents a Debian package carries beside the program: the licence in
# the machine-readable copyright format, the changelog, and the manual pages,
# the last two compressed as Debian's policy asks (gzip -9n: no name or time
# stamp, so that the same sources give the same package).

# Text that goes into an XML element or attribute.
function(lr1_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Compresses each of the given files in the build tree into FILE.gz at build
# time; the names of the results go to OUT.
function(lr1_gzip out)
  set(results)
  foreach(file IN LISTS ARGN)
    add_custom_command(OUTPUT ${file}.gz
      COMMAND gzip -9n -k -f ${file}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND results ${file}.gz)
  endforeach()
  set(${out} ${results} PARENT_SCOPE)
endfunction()

# The copyright file: the holder and the permission notice are both read from
# LICENSE, the one place they are written.
function(lr1_install_copyright license destination)
  file(READ ${license} text)
  if(NOT text MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission .*)$")
    message(FATAL_ERROR "${license}: no 'Copyright (c) ...' line followed by the permission notice")
  endif()
  set(LR1_COPYRIGHT "${CMAKE_MATCH_1}")
  # A multi-line field: each line indented, an empty line written as " .".
  string(STRIP "${CMAKE_MATCH_2}" notice)
  string(REPLACE "\n\n" "\n.\n" notice "${notice}")
  string(REPLACE "\n" "\n " notice "${notice}")
  set(LR1_LICENSE_NOTICE " ${notice}")
  set(LR1_COPYRIGHT_SOURCE "")
  if(LR1_HOMEPAGE)
    set(LR1_COPYRIGHT_SOURCE "\nSource: ${LR1_HOMEPAGE}")
  endif()
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${destination})
endfunction()

# The changelog of a native package: one entry, for project(VERSION), dated
# LR1_RELEASE_DATE like the software-centre description's release.
function(lr1_install_changelog destination)
  execute_process(COMMAND date -u -R -d "${LR1_RELEASE_DATE}"
    OUTPUT_VARIABLE LR1_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "LR1_RELEASE_DATE '${LR1_RELEASE_DATE}' is not a date")
  endif()
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
  lr1_gzip(compressed ${CMAKE_CURRENT_BINARY_DIR}/changelog)
  add_custom_target(lr1_changelog ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

# Installs each page man/NAME.SECTION and its Russian man/ru/NAME.SECTION into
# man/manSECTION and man/ru/manSECTION. The pages may name the version and
# release date as @PROJECT_VERSION@ and @LR1_RELEASE_DATE@.
function(lr1_install_man_pages)
  set(all)
  foreach(page IN LISTS ARGN)
    string(REGEX MATCH "[0-9]$" section ${page})
    foreach(language_dir "" ru/)
      set(source ${CMAKE_CURRENT_SOURCE_DIR}/man/${language_dir}${page})
      if(NOT EXISTS ${source})
        message(FATAL_ERROR "No manual page man/${language_dir}${page}: every page is written in English and in Russian")
      endif()
      set(configured ${CMAKE_CURRENT_BINARY_DIR}/man/${language_dir}${page})
      configure_file(${source} ${configured} @ONLY)
      lr1_gzip(compressed ${configured})
      list(APPEND all ${compressed})
      install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language_dir}man${section})
    endforeach()
  endforeach()
  add_custom_target(lr1_man_pages ALL DEPENDS ${all})
endfunction()
