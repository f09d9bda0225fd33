# What `cmake --install` puts where, and the Debian package made from it. The program finds its
# data at `../share/glacium` from its own folder, so these two destinations stay literal.
#
# Three install components: `game` (everything both need), `bundled` (the fonts and licence
# files a copied prefix or the portable folder carries) and `debian` (left out of a plain
# install: links to the system's DejaVu fonts, the copyright file, changelog and manual page).
set(GLACIUM_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/art/glacium_icon.svg)
set(GLACIUM_ICON_SIZES 16 24 32 48 64 128 256 512)

# `make install` and `cpack` install what the Makefile built (the program and its icons)
# without first building every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

install(TARGETS glacium RUNTIME DESTINATION bin)
# The scripts that made the sounds and the notes for authors stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/content
        DESTINATION share/glacium
        PATTERN "*.py" EXCLUDE
        PATTERN "README.md" EXCLUDE
        PATTERN "fonts/*" EXCLUDE)

set(GLACIUM_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)
foreach(font ${GLACIUM_FONTS})
  install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts/${font} DESTINATION share/glacium/assets/fonts
          COMPONENT bundled)
  # A distribution keeps one copy of a font: the package links to the one fonts-dejavu-core has.
  install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/glacium/assets/fonts\")
    file(CREATE_LINK ../../../fonts/truetype/dejavu/${font}
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/glacium/assets/fonts/${font}\" SYMBOLIC)"
          COMPONENT debian EXCLUDE_FROM_ALL)
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/glacium.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${GLACIUM_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/glacium.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${GLACIUM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GLACIUM_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GLACIUM_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Icons drawn from the SVG the way the game draws its art.
set(icon_files)
foreach(size ${GLACIUM_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/packaging/icons/${size}/${GLACIUM_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}
    COMMAND glacium-icon --svg ${GLACIUM_ICON_SVG} --size ${size} --output ${icon}
    DEPENDS glacium-icon ${GLACIUM_ICON_SVG}
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_files})
install(FILES ${GLACIUM_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${GLACIUM_APP_ID}.svg)

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-DejaVu.txt
        DESTINATION share/doc/glacium COMPONENT bundled)

# Debian wants the changelog and the manual page compressed, and the same bytes on every build.
find_program(GZIP gzip REQUIRED)
set(debian_files)
foreach(pair "changelog;changelog.gz" "glacium.6;glacium.6.gz")
  list(GET pair 0 source)
  list(GET pair 1 packed)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${packed}
    COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_LIST_DIR}/${source} > ${CMAKE_BINARY_DIR}/packaging/${packed}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${source}
    COMMENT "Compressing ${source}")
  list(APPEND debian_files ${CMAKE_BINARY_DIR}/packaging/${packed})
endforeach()
add_custom_target(debian-files ALL DEPENDS ${debian_files})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/glacium COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/packaging/glacium.6.gz DESTINATION share/man/man6
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glacium)
set(CPACK_PACKAGE_VENDOR "The Glacium developers")
set(CPACK_PACKAGE_CONTACT "The Glacium developers <glacium@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "educational game about how ice sheets flow, melt and calve")
# The extended description under the summary line, which CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Glacium shows an ice sheet from the side as it flows from its divide to the
sea. Children steer the snowfall, the ocean temperature and the surface melt,
watch the grounding line advance or retreat and icebergs calve, while penguins
(seals in Greenland) ride the ice and collect coins and fish.
.
Around it are a level map with stars, classroom levels for teachers, quizzes,
a meltwater-pond mini-game, a skin shop and tutorials, in English, German,
French, Spanish and Danish. It plays with a mouse or on a touch screen and
sends nothing over the internet.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# One package of the components a distribution takes: its own font links and documents instead
# of the bundled copies.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An educational game whose program lives in /usr/bin, as Debian's education section has it.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The runtime libraries the program links are read from the binary by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# Voicing speaks through the desktop's speech daemon and its usual voice.
if(SPEECHD_FOUND)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", speech-dispatcher, speech-dispatcher-espeak-ng, espeak-ng")
endif()
include(CPack)
