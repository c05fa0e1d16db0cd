# Profile feedback for the engine. An instrumented copy of the simulator plays a few seeded series
# (tools/sim/train_profile.cmake), and the engine is compiled with what that run counted: which
# branches are taken, which code is hot and which cold. The game plays exactly as without it; only
# its speed changes. GCC, optimised builds without sanitizers; DWELKIN_PROFILE_FEEDBACK=OFF turns it off.
option(DWELKIN_PROFILE_FEEDBACK "Compile the engine with profile feedback from seeded simulator runs" ON)

if(DWELKIN_PROFILE_FEEDBACK AND NOT DWELKIN_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU"
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  find_package(Threads REQUIRED)
  # Functions are told apart by their number in their source, not by a name that includes the
  # object's path: the instrumented objects lie in another folder than the engine's.
  set(dwelkin_profile_ids --param=profile-func-internal-id=1)
  # The instrumented engine and simulator: the same sources, built aside and never installed.
  add_library(dwelkin_engine_train STATIC EXCLUDE_FROM_ALL ${DWELKIN_ENGINE_SOURCES})
  target_include_directories(dwelkin_engine_train PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(dwelkin_engine_train PRIVATE -fprofile-generate -fprofile-update=single ${dwelkin_profile_ids})
  add_executable(dwelkin-sim-train EXCLUDE_FROM_ALL
    ${CMAKE_SOURCE_DIR}/tools/sim/main.cpp ${CMAKE_SOURCE_DIR}/tools/sim/observers.cpp
    ${CMAKE_SOURCE_DIR}/tools/sim/headless.cpp ${CMAKE_SOURCE_DIR}/tools/sim/duplicate.cpp)
  target_link_libraries(dwelkin-sim-train PRIVATE dwelkin_engine_train Threads::Threads)
  target_link_options(dwelkin-sim-train PRIVATE -fprofile-generate)
  set_target_properties(dwelkin-sim-train PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/profile)

  # The counts are written beside the instrumented objects; each engine object finds its own beside
  # itself, so they are copied from one object folder to the other.
  set(dwelkin_profile_stamp ${CMAKE_BINARY_DIR}/profile/engine.stamp)
  add_custom_command(OUTPUT ${dwelkin_profile_stamp}
    COMMAND ${CMAKE_COMMAND} -DTRAINER=$<TARGET_FILE:dwelkin-sim-train>
            -DFROM=${CMAKE_BINARY_DIR}/CMakeFiles/dwelkin_engine_train.dir
            -DTO=${CMAKE_BINARY_DIR}/CMakeFiles/dwelkin_engine.dir
            -DSTAMP=${dwelkin_profile_stamp} -P ${CMAKE_SOURCE_DIR}/tools/sim/train_profile.cmake
    DEPENDS dwelkin-sim-train ${CMAKE_SOURCE_DIR}/tools/sim/train_profile.cmake
    COMMENT "Counting the engine's branches in seeded simulator series"
    VERBATIM)
  add_custom_target(dwelkin_engine_profile DEPENDS ${dwelkin_profile_stamp})
  # The engine compiles after the count, so an engine source that changed is compiled with counts
  # of its new code; counts of an unchanged source stay valid when only the simulator changed.
  add_dependencies(dwelkin_engine dwelkin_engine_profile)
  target_compile_options(dwelkin_engine PRIVATE -fprofile-use -fprofile-partial-training -Wno-missing-profile ${dwelkin_profile_ids})
endif()
