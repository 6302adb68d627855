# libFuzzer targets, for a build directory of their own configured with clang and
# -DRC_BUILD_FUZZ=ON (scripts/test does this). The framework libraries are instrumented for
# coverage and built with the address and undefined-behaviour sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "RC_BUILD_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

set(RC_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
foreach(lib fw_core fw_io)
  get_target_property(type ${lib} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${lib} PRIVATE ${RC_FUZZ_FLAGS})
  endif()
endforeach()

file(GLOB fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(src ${fuzz_srcs})
  get_filename_component(stem ${src} NAME_WE)
  add_executable(${stem} ${src})
  target_compile_options(${stem} PRIVATE -fsanitize=fuzzer,address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(${stem} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${stem} PRIVATE fw_io fw_core)
endforeach()

# The story data reader and its checker need nothing of the game beyond the framework, so the
# story target builds just those two files (instrumented with the target's own flags).
if(TARGET story_data_fuzz)
  target_sources(story_data_fuzz PRIVATE ${CMAKE_SOURCE_DIR}/game/engine/StoryData.cpp
                                         ${CMAKE_SOURCE_DIR}/game/engine/StoryCheck.cpp)
endif()
