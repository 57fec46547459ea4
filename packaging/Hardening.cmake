# The program a lab installs is built the way Debian builds its own packages
# (dpkg-buildflags with hardening=+all): checked buffer functions, and a
# relocation table made read-only once the program has started. The sanitizer
# and fuzz builds have their own instrumentation and are never packaged.
if(NOT LR1_SANITIZE AND NOT LR1_BUILD_FUZZ)
  # The checked functions need the optimiser; a debug build goes without.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
