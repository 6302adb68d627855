# Each bench/NAME.cpp is its own Google Benchmark program, bench_NAME.
file(GLOB bench_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${bench_srcs})
  get_filename_component(stem ${src} NAME_WE)
  add_executable(bench_${stem} ${src})
  target_link_libraries(bench_${stem} PRIVATE rc_all benchmark::benchmark benchmark::benchmark_main)
endforeach()

# The bare SDL2 program the launch figure is compared with (bench/launch.sh).
add_executable(bench_bare_window ${CMAKE_SOURCE_DIR}/bench/bare/bare_window.cpp)
target_link_libraries(bench_bare_window PRIVATE PkgConfig::SDL2)
