# Runs the instrumented simulator on seeded series of both modes and several rule sets, then puts
# each object's counts beside the engine's object of the same source.
#   cmake -DTRAINER=... -DFROM=<instrumented object folder> -DTO=<engine object folder> -DSTAMP=... -P train_profile.cmake
file(GLOB_RECURSE stale "${FROM}/*.gcda")
if(stale)
  file(REMOVE ${stale})
endif()
# One run a line, its arguments separated by blanks.
set(runs
  "--series 400 --seed 7"
  "--series 100 --seed 8 --mode chat --revoke-rate 0.1"
  "--series 100 --seed 9 --rules Joker=1,JokerPass=15,Same2=3,DISABLERequest=15,Restand=True,CutGame=True"
  "--series 100 --seed 10 --rules Yoromeki=True,UraJackHiden=True,HideCards=True,Same2=2,Joker=2"
  "--duplicate --deals 4 --seed 11 --fair --expert-seats 1 --expert-worlds 10")
foreach(run IN LISTS runs)
  separate_arguments(args UNIX_COMMAND "${run}")
  execute_process(COMMAND ${TRAINER} ${args} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the instrumented simulator failed (${rc}): ${run}")
  endif()
endforeach()
file(GLOB_RECURSE counts RELATIVE "${FROM}" "${FROM}/*.gcda")
if(NOT counts)
  message(FATAL_ERROR "the instrumented simulator wrote no counts in ${FROM}")
endif()
foreach(count IN LISTS counts)
  get_filename_component(dir "${TO}/${count}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${FROM}/${count}" "${TO}/${count}")
endforeach()
file(TOUCH "${STAMP}")
