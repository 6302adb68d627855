# The resource folder <build>/res: every SVG under assets/ rendered to PNG at the same path,
# other files under assets/ copied as they are, the sound effects synthesised by tools/, and
# the UI font copied from the system's font packages. The executable finds it beside itself.
set(RC_RES_DIR ${CMAKE_BINARY_DIR}/res)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(rc_asset_outputs)
file(GLOB_RECURSE rc_svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
foreach(svg ${rc_svgs})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" png_rel ${rel})
  set(out ${RC_RES_DIR}/${png_rel})
  get_filename_component(out_dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${RSVG_CONVERT} --format=png -o ${out} ${svg}
    DEPENDS ${svg} COMMENT "Rendering ${rel}" VERBATIM)
  list(APPEND rc_asset_outputs ${out})
endforeach()

# Ready-made files (sounds, data) are copied; an SVG's own PNG wins over a file of that name.
file(GLOB_RECURSE rc_raw_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
foreach(file ${rc_raw_assets})
  if(file MATCHES "\\.(svg|md)$")
    continue()
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
  set(out ${RC_RES_DIR}/${rel})
  list(FIND rc_asset_outputs ${out} already)
  if(NOT already EQUAL -1)
    continue()
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${out}
    DEPENDS ${file} COMMENT "Copying ${rel}" VERBATIM)
  list(APPEND rc_asset_outputs ${out})
endforeach()

# The story's data files, read at run time from the same resource paths.
file(GLOB rc_story_data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/engine/story/*.json)
foreach(file ${rc_story_data})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
  add_custom_command(OUTPUT ${RC_RES_DIR}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${RC_RES_DIR}/${rel}
    DEPENDS ${file} COMMENT "Copying ${rel}" VERBATIM)
  list(APPEND rc_asset_outputs ${RC_RES_DIR}/${rel})
endforeach()

# Sound effects, synthesised by our own tool.
add_executable(rc_sfx tools/sfx_synth.cpp)
set(rc_sounds click hum angry pot serve pour tap eat)
set(rc_sound_outputs)
foreach(s ${rc_sounds})
  list(APPEND rc_sound_outputs ${RC_RES_DIR}/assets/sounds/${s}.wav)
endforeach()
add_custom_command(OUTPUT ${rc_sound_outputs}
  COMMAND rc_sfx ${RC_RES_DIR}/assets/sounds
  DEPENDS rc_sfx COMMENT "Synthesising the sound effects" VERBATIM)
list(APPEND rc_asset_outputs ${rc_sound_outputs})

# The music loops, composed by our own tool and played through a General MIDI soundfont from
# the Debian packages (timgm6mb-soundfont, else the system's default one).
pkg_check_modules(MUSIC_LIBS REQUIRED IMPORTED_TARGET fluidsynth vorbisenc vorbis ogg)
find_file(RC_SOUNDFONT NAMES TimGM6mb.sf2 default-GM.sf2 FluidR3_GM.sf2
  PATHS /usr/share/sounds/sf2 /usr/share/soundfonts NO_DEFAULT_PATH)
if(NOT RC_SOUNDFONT)
  message(FATAL_ERROR "No General MIDI soundfont found: install timgm6mb-soundfont")
endif()
add_executable(rc_music tools/music_render.cpp)
target_link_libraries(rc_music PRIVATE PkgConfig::MUSIC_LIBS)
set(rc_music_outputs ${RC_RES_DIR}/assets/music/menu.ogg ${RC_RES_DIR}/assets/music/shop.ogg)
add_custom_command(OUTPUT ${rc_music_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RC_RES_DIR}/assets/music
  COMMAND rc_music ${RC_SOUNDFONT} ${RC_RES_DIR}/assets/music
  DEPENDS rc_music ${RC_SOUNDFONT} COMMENT "Rendering the music" VERBATIM)
list(APPEND rc_asset_outputs ${rc_music_outputs})

# The UI font: Quicksand, else Comfortaa, else DejaVu Sans, from the Debian font packages.
set(rc_font_dirs /usr/share/fonts/truetype /usr/local/share/fonts)
find_file(RC_FONT_REGULAR NAMES Quicksand-Medium.ttf Quicksand-Regular.ttf Comfortaa-Regular.ttf DejaVuSans.ttf
  PATHS ${rc_font_dirs} PATH_SUFFIXES quicksand comfortaa dejavu NO_DEFAULT_PATH)
find_file(RC_FONT_BOLD NAMES Quicksand-Bold.ttf Comfortaa-Bold.ttf DejaVuSans-Bold.ttf
  PATHS ${rc_font_dirs} PATH_SUFFIXES quicksand comfortaa dejavu NO_DEFAULT_PATH)
if(NOT RC_FONT_REGULAR OR NOT RC_FONT_BOLD)
  message(FATAL_ERROR "No UI font found: install fonts-quicksand (or fonts-comfortaa, fonts-dejavu-core)")
endif()
message(STATUS "UI font: ${RC_FONT_REGULAR}, ${RC_FONT_BOLD}")
foreach(pair "${RC_FONT_REGULAR};ui-regular.ttf" "${RC_FONT_BOLD};ui-bold.ttf")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${RC_RES_DIR}/fonts/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${RC_RES_DIR}/fonts/${to}
    DEPENDS ${from} COMMENT "Copying the UI font ${to}" VERBATIM)
  list(APPEND rc_asset_outputs ${RC_RES_DIR}/fonts/${to})
endforeach()

# The ending's font: Comfortaa's bold, rounder than the UI face, else the bold UI face.
find_file(RC_FONT_END NAMES Comfortaa-Bold.ttf PATHS ${rc_font_dirs} PATH_SUFFIXES comfortaa NO_DEFAULT_PATH)
if(NOT RC_FONT_END)
  set(RC_FONT_END ${RC_FONT_BOLD})
endif()
add_custom_command(OUTPUT ${RC_RES_DIR}/assets/ui/font/end_dynamicfont.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${RC_FONT_END} ${RC_RES_DIR}/assets/ui/font/end_dynamicfont.ttf
  DEPENDS ${RC_FONT_END} COMMENT "Copying the ending font" VERBATIM)
list(APPEND rc_asset_outputs ${RC_RES_DIR}/assets/ui/font/end_dynamicfont.ttf)

add_custom_target(rc_assets ALL DEPENDS ${rc_asset_outputs})

# Checks that every image and sound the game's code names was built.
add_executable(rc_asset_check tools/asset_check.cpp)

# The story data checker (run by the tests, and by hand on a data file).
add_executable(story-check tools/story_check.cpp)
target_link_libraries(story-check PRIVATE rc_game)

# Halves a picture: the slide tutorial's photographs, made by scripts/tutorial-pictures.
add_executable(picture-shrink tools/picture_shrink.cpp)
target_link_libraries(picture-shrink PRIVATE fw_io)
