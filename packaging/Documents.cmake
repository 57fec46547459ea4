# The manual pages, compressed as Debian's policy asks (gzip -9n: no name or
# time stamp, so that the same sources give the same package), and the
# escaping of text for the software-centre description.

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

# Installs each page man/NAME.SECTION and its Russian man/ru/NAME.SECTION into
# man/manSECTION and man/ru/manSECTION. The pages may name the version and
# release date as @LR1_VERSION@ and @LR1_RELEASE_DATE@.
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
