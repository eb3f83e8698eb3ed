# The install tree and the Debian package. A packager runs only
#   cmake -S . -B B && cmake --build B && cmake --install B --prefix P
# and gets P/bin/nal (with nal-solve and nal-stats), the generated sounds in
# P/share/nal, the desktop entry, the AppStream metainfo, the icons and the
# manual page in their standard places. `cpack -G DEB` in B makes the package.
include(GNUInstallDirs)
set(NAL_APP_ID net.nalgame.NAL)

install(TARGETS nal nal-solve nal-stats RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game looks for its data in ../share/nal from its executable.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/Sounds DESTINATION ${CMAKE_INSTALL_DATADIR}/nal)
install(FILES ${PROJECT_SOURCE_DIR}/data/screenshots/level16.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/nal/screenshots)

# Manual page, with the version and the date of the build.
string(TIMESTAMP NAL_MAN_DATE "%Y-%m-%d" UTC)
set(NAL_VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/man/nal.6.in ${CMAKE_BINARY_DIR}/man/nal.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/man/nal.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Desktop entry and metainfo; the metainfo's releases come from CHANGELOG.md.
# AppStream wants screenshots at web addresses: where the project publishes
# data/screenshots/, set NAL_SCREENSHOT_BASE_URL (https://...) and the
# metainfo lists them; the pictures themselves are installed either way.
set(NAL_SCREENSHOT_BASE_URL "" CACHE STRING "Web address of the published data/screenshots/ folder")
set(NAL_METAINFO_SCREENSHOTS "")
if(NAL_SCREENSHOT_BASE_URL)
    set(NAL_METAINFO_SCREENSHOTS
        "  <screenshots>\n    <screenshot type=\"default\">\n      <caption>A room of chapter 1: buttons, doors and lamps on numbered circuits</caption>\n      <image>${NAL_SCREENSHOT_BASE_URL}/level16.png</image>\n    </screenshot>\n  </screenshots>\n")
endif()
include(${PROJECT_SOURCE_DIR}/cmake/changelog_releases.cmake)
nal_changelog_releases(${PROJECT_SOURCE_DIR}/CHANGELOG.md NAL_METAINFO_RELEASES)
configure_file(${PROJECT_SOURCE_DIR}/data/${NAL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${NAL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/data/${NAL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${NAL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the SVG as drawn, and PNGs rendered from it at the usual sizes.
install(FILES ${PROJECT_SOURCE_DIR}/data/${NAL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(NAL_RSVG_CONVERT rsvg-convert)
if(NAL_RSVG_CONVERT)
    set(icon_pngs)
    foreach(size 16 24 32 48 64 128 256 512)
        set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${NAL_APP_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${NAL_RSVG_CONVERT} -w ${size} -h ${size}
                    ${PROJECT_SOURCE_DIR}/data/${NAL_APP_ID}.svg -o ${png}
            DEPENDS ${PROJECT_SOURCE_DIR}/data/${NAL_APP_ID}.svg VERBATIM)
        list(APPEND icon_pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(nal_icons ALL DEPENDS ${icon_pngs})
else()
    message(WARNING "rsvg-convert not found: only the scalable icon is installed")
endif()

# The Debian package: nal_<version>_<arch>.deb, its library dependencies
# computed from the binaries (dpkg-shlibdeps); the font is a data dependency.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzle game: push a black cube through test rooms")
set(CPACK_PACKAGE_DESCRIPTION
    "Every touch pushes the player's cube away from the touched point, harder the\nfarther the touch, and only while the cube touches something: 116 test rooms\nof walls, slopes, lava, water and circuits, with a voice and subtitles.")
set(NAL_PACKAGE_CONTACT "NAL developers <nal@localhost>" CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_CONTACT "${NAL_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
