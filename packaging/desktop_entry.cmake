# Writes the desktop entry for a program at EXEC (its full path) into OUT.
#   set(EXEC ...) set(OUT ...) set(APP_ID ...) set(TEMPLATE ...) include(desktop_entry.cmake)
# TryExec takes the path as it is; Exec quotes it when it holds more than letters, digits and
# / . _ + - (a path with blanks), escaping inside the quotes " ` $ \ and then, as every string of
# the entry, the backslashes once more.
set(DWELKIN_EXEC_PATH "${EXEC}")
set(DWELKIN_EXEC "${EXEC}")
if(NOT EXEC MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${EXEC}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(DWELKIN_EXEC "\"${quoted}\"")
endif()
set(DWELKIN_APP_ID "${APP_ID}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)
