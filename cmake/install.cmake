# Installing the game (cmake --install BUILD --prefix PREFIX) and its Debian package (scripts/package).
# PREFIX/bin/ramen-counter finds its resources in PREFIX/share/ramen-counter, so an installed game
# runs from any prefix. Desktop integration: the menu entry, the icon in the hicolor theme at
# every size a desktop asks for, the software-centre description and a man page made from the
# executable's own --help.
include(GNUInstallDirs)

set(rc_app_id io.github.ramen_counter.RamenCounter)
set(rc_dist ${CMAKE_SOURCE_DIR}/dist)
set(rc_gen ${CMAKE_BINARY_DIR}/dist)

install(TARGETS ramen-counter RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${RC_RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ramen-counter)
install(FILES ${rc_dist}/ramen-counter.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${rc_dist}/${rc_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon, rendered from its drawing at each size, and the drawing itself as the scalable one.
set(rc_icon_outputs)
foreach(size 48 64 128 256 512)
  set(out ${rc_gen}/icons/${size}x${size}/ramen-counter.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${rc_gen}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --format=png -w ${size} -h ${size} -o ${out} ${CMAKE_SOURCE_DIR}/assets/icon.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/icon.svg COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND rc_icon_outputs ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ramen-counter.svg)

# The man page, written by help2man from what `ramen-counter --help` and `--version` print, so
# the two never disagree; compressed as Debian keeps man pages.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(rc_man ${rc_gen}/ramen-counter.6)
add_custom_command(OUTPUT ${rc_man}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${rc_gen}
  COMMAND ${HELP2MAN} --no-info --section=6 --name=${CMAKE_PROJECT_DESCRIPTION}
          --include=${rc_dist}/ramen-counter.h2m --output=${rc_man} $<TARGET_FILE:ramen-counter>
  COMMAND ${GZIP} -n -9 -f ${rc_man}
  DEPENDS ramen-counter ${rc_dist}/ramen-counter.h2m COMMENT "Writing the man page" VERBATIM)
install(FILES ${rc_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

add_custom_target(rc_dist ALL DEPENDS ${rc_icon_outputs} ${rc_man}.gz)

# The Debian package. Its dependencies are worked out from the libraries the executable links
# (dpkg-shlibdeps); the fonts are inside the resource folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ramen-counter)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Ramen Counter team")
set(CPACK_PACKAGE_CONTACT "The Ramen Counter team <team@ramen-counter.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Customers come to your ramen counter one after another, each with an order: a noodle, a soup mix, toppings, perhaps a condiment, and a drink. Cook and serve each bowl before their patience runs out.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
