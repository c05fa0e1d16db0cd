# Installs the build into a folder whose path has blanks and checks what a desktop install needs:
# the programs, the program folder where the program looks for it, the desktop entry, the
# metainfo, the icons and the manual pages.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DPROGRAMDIR_FROM_BINDIR=... -DDATADIR=...
#         -DMANDIR=... -DAPP_ID=... -DVERSION=... -DWITH_QT=ON|OFF [-DDESKTOP_FILE_VALIDATE=...]
#         -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(bin "${PREFIX}/${BINDIR}")
set(expected "${bin}/dwelkin-sim" "${PREFIX}/${MANDIR}/man6/dwelkin-sim.6.gz"
             "${PREFIX}/${DATADIR}/doc/dwelkin/copyright" "${PREFIX}/${DATADIR}/doc/dwelkin/changelog.gz")
if(WITH_QT)
  set(folder "${bin}/${PROGRAMDIR_FROM_BINDIR}")
  list(APPEND expected "${bin}/dwelkin" "${PREFIX}/${MANDIR}/man6/dwelkin.6.gz"
       "${folder}/カード.bmp" "${folder}/JOKER.bmp" "${folder}/カード裏.bmp" "${folder}/PON.WAV" "${folder}/SHU.WAV"
       "${folder}/THEME.MID" "${folder}/BGM.MID" "${folder}/WIN.MID" "${folder}/LOSE.MID" "${folder}/Vordane.HLP"
       "${folder}/pictures/cards@2x.png" "${folder}/pictures/character-11.png" "${folder}/icons/hicolor/48x48/apps/dwelkin.png"
       "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop" "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml"
       "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg")
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  endforeach()
endif()
set(missing "")
foreach(f ${expected})
  if(NOT EXISTS "${f}")
    string(APPEND missing "  ${f}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed:\n${missing}")
endif()

# The installed desktop entry starts the installed program, quoted in Exec when the path has
# blanks, and passes the validator.
if(WITH_QT)
  set(entry "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
  file(STRINGS "${entry}" try_exec REGEX "^TryExec=")
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  if(NOT try_exec STREQUAL "TryExec=${bin}/dwelkin")
    message(FATAL_ERROR "the desktop entry does not name the installed program: ${try_exec}")
  endif()
  if(bin MATCHES " " AND NOT exec STREQUAL "Exec=\"${bin}/dwelkin\"")
    message(FATAL_ERROR "the program's path is not quoted in Exec: ${exec}")
  endif()
  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR out)
      message(FATAL_ERROR "desktop-file-validate on the installed entry: ${out}")
    endif()
  endif()
endif()

# The installed programs run and tell their version.
set(programs dwelkin-sim)
if(WITH_QT)
  list(APPEND programs dwelkin)
endif()
foreach(program ${programs})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${bin}/${program}" --version
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(TOLOWER "${out}" out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${program} ${VERSION}\n$")
    message(FATAL_ERROR "${program} --version: ${rc} '${out}' ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
