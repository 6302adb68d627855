# One test executable per framework folder and one for the game. Each folder of tests/
# is globbed, so adding a test file needs no edit here.
function(rc_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # googletest's EXPECT_ macros expand to an if/else of their own, so an expectation under a
  # plain `if` trips -Wdangling-else without being ambiguous.
  target_compile_options(${name} PRIVATE -Wno-dangling-else)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

rc_test(test_fw_core tests/framework/core fw_core)
rc_test(test_fw_scene tests/framework/scene fw_scene)
rc_test(test_fw_io tests/framework/io fw_io)
rc_test(test_fw_audio tests/framework/audio fw_audio)
rc_test(test_fw_app tests/framework/app fw_app)
rc_test(test_fw_render tests/framework/render fw_render)
rc_test(test_fw_ui tests/framework/ui fw_ui)
rc_test(test_game tests/game rc_game)
rc_test(test_main tests/main rc_main)

# Soaks: a bounded run in every test run; `RC_SOAK_LONG=1 ctest --preset release -L soak` runs
# them long. They take the time limit of their long form.
file(GLOB_RECURSE rc_soak_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/soak/*.cpp)
if(rc_soak_srcs)
  add_executable(test_soak ${rc_soak_srcs})
  target_link_libraries(test_soak PRIVATE rc_game GTest::gtest GTest::gtest_main)
  target_include_directories(test_soak PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(test_soak PRIVATE -Wno-dangling-else)
  gtest_discover_tests(test_soak DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 3600 LABELS soak)
endif()

# Tests that draw or play need the built resource folder (fonts, images, sounds).
foreach(t test_fw_render test_fw_app test_fw_audio test_fw_ui test_game test_soak)
  if(TARGET ${t})
    add_dependencies(${t} rc_assets)
  endif()
endforeach()

# Every image and sound the game's code names must exist in the built resource folder.
add_test(NAME asset_check COMMAND rc_asset_check ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/res)

# The smoke test starts the real executable.
if(TARGET test_fw_app AND TARGET ramen-counter)
  add_dependencies(test_fw_app ramen-counter)
  target_compile_definitions(test_fw_app PRIVATE RC_EXECUTABLE="$<TARGET_FILE:ramen-counter>")
endif()

# The story data files pass their own checker.
if(TARGET story-check)
  add_test(NAME story_check COMMAND story-check ${CMAKE_SOURCE_DIR}/game/engine/story/Story1.json
           ${CMAKE_SOURCE_DIR}/game/engine/story/Story1b.json ${CMAKE_SOURCE_DIR}/game/engine/story/Story2.json)
endif()
# The playthrough tests compare against golden files kept in the source tree.
if(TARGET test_game)
  target_compile_definitions(test_game PRIVATE RC_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
# The README's first command: scripts/play builds the release tree and starts the game. Run only
# from that tree, where the build is already done, so the test costs a no-op build and a few frames.
if(TARGET ramen-counter AND CMAKE_BINARY_DIR STREQUAL "${CMAKE_SOURCE_DIR}/build/release")
  add_test(NAME play_script COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/play_test.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(play_script PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
# The installed game and its Debian package: laid out, described and started from their own place.
if(TARGET ramen-counter)
  add_test(NAME install_and_package COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/install_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install_and_package PROPERTIES TIMEOUT 300)
endif()
