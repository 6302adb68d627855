# The framework, folder by folder, then the game and the executable.
rc_module(fw_core framework/core)
target_link_libraries(fw_core PUBLIC nlohmann_json::nlohmann_json Threads::Threads)

rc_module(fw_scene framework/scene)
target_link_libraries(fw_scene PUBLIC fw_core)

rc_module(fw_io framework/io)
target_link_libraries(fw_io PUBLIC fw_core)

# Everything, for benchmarks and the executable.
add_library(rc_all INTERFACE)
target_link_libraries(rc_all INTERFACE fw_core fw_scene fw_io)

rc_module(fw_audio framework/audio)
target_link_libraries(fw_audio PUBLIC fw_scene)

rc_module(fw_app framework/app)
target_link_libraries(fw_app PUBLIC fw_scene fw_audio fw_io)
target_link_libraries(rc_all INTERFACE fw_audio fw_app)

rc_module(fw_render framework/render)
target_link_libraries(fw_render PUBLIC fw_scene)

rc_module(fw_ui framework/ui)
target_link_libraries(fw_ui PUBLIC fw_scene fw_render fw_audio)
target_link_libraries(rc_all INTERFACE fw_render fw_ui)

# The game: services, scripts and screen builders.
rc_module(rc_game game)
target_link_libraries(rc_game PUBLIC fw_core fw_scene fw_io fw_audio fw_app fw_render fw_ui)
target_link_libraries(rc_all INTERFACE rc_game)
# The outside pages the menus link to. An empty address hides its button (and, for the
# patronage page, the support popup).
set(RC_ITCH_LINK "" CACHE STRING "Address of the game's store page")
set(RC_PATREON_LINK "" CACHE STRING "Address of the maker's patronage page")
set(RC_DISCORD_LINK "" CACHE STRING "Invitation to the community chat")
set(RC_TWITTER_LINK "" CACHE STRING "Address of the maker's social feed")
configure_file(${CMAKE_SOURCE_DIR}/game/system/LinksConfig.h.in
               ${CMAKE_BINARY_DIR}/generated/game/system/LinksConfig.h @ONLY)
target_include_directories(rc_game PRIVATE ${CMAKE_BINARY_DIR}/generated)

# Platform: SDL2 (window, renderer, input), SDL_image (PNG), SDL_ttf (text), SDL_mixer
# (sound) and GIO (the system trash, the default browser).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
target_link_libraries(fw_io PUBLIC PkgConfig::SDL2 PkgConfig::GIO)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
find_package(Threads REQUIRED)
target_link_libraries(fw_render PUBLIC fw_io PkgConfig::SDL2 PRIVATE PkgConfig::PNG Threads::Threads)
target_link_libraries(fw_audio PUBLIC fw_io PkgConfig::SDL2)
target_link_libraries(fw_app PUBLIC fw_render)
# The sound service lives in its own top-level folder, as the game names it.
file(GLOB_RECURSE rc_sound_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sound/*.cpp)
target_sources(rc_game PRIVATE ${rc_sound_srcs})
# The guided walkthrough screen lives under walkthrough/, as its identifier names it.
file(GLOB_RECURSE rc_walkthrough_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/walkthrough/*.cpp)
target_sources(rc_game PRIVATE ${rc_walkthrough_srcs})

# The resource folder (art, sounds, font) and the tools that build and check it.
include(cmake/assets.cmake)

# The game's executable, with the resource folder beside it. What it is made of besides its
# `main` (the command line, ...) is a library of its own, so the tests reach it.
file(GLOB rc_main_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/main/*.cpp)
list(REMOVE_ITEM rc_main_srcs ${CMAKE_SOURCE_DIR}/main/main.cpp)
add_library(rc_main STATIC ${rc_main_srcs})
target_link_libraries(rc_main PUBLIC rc_game)
add_executable(ramen-counter main/main.cpp)
target_link_libraries(ramen-counter PRIVATE rc_main rc_game fw_app fw_render fw_audio fw_ui fw_io)
target_compile_definitions(ramen-counter PRIVATE RC_VERSION="${PROJECT_VERSION}"
                           RC_DEVELOPER_DEFAULT=$<BOOL:${RC_DEVELOPER}>)
add_dependencies(ramen-counter rc_assets)
