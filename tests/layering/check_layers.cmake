# Fails when a file of core/ includes a header of a folder that stands on it: core/ is the ground,
# and the game cycle, the auction, the computer's play, the talk and the records are built on it.
file(GLOB_RECURSE core_files "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp")
set(faults "")
foreach(f ${core_files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(game|bidding|ai|talk|records|ui|media|tools)/")
  foreach(line ${lines})
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
    string(APPEND faults "${rel}: ${line}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "core/ includes what stands on it:\n${faults}")
endif()
