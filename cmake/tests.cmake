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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

rc_test(test_fw_core tests/framework/core fw_core)
rc_test(test_fw_scene tests/framework/scene fw_scene)
rc_test(test_fw_io tests/framework/io fw_io)
rc_test(test_fw_audio tests/framework/audio fw_audio)
rc_test(test_fw_app tests/framework/app fw_app)
