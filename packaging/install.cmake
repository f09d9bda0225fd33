# What `cmake --install` puts where, and the Debian package made from it. The program finds its
# data at `../share/glacium` from its own folder, so these two destinations stay literal.
set(GLACIUM_APP_ID org.example.glacium)
set(GLACIUM_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/art/glacium_icon.svg)
set(GLACIUM_ICON_SIZES 16 24 32 48 64 128 256 512)

# `make install` and `cpack` install what the Makefile built (the program and its icons)
# without first building every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS glacium RUNTIME DESTINATION bin)
# The scripts that made the sounds and the notes for authors stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/content
        DESTINATION share/glacium
        PATTERN "*.py" EXCLUDE
        PATTERN "README.md" EXCLUDE)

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
        DESTINATION share/doc/glacium)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glacium)
set(CPACK_PACKAGE_VENDOR "The Glacium developers")
set(CPACK_PACKAGE_CONTACT "The Glacium developers <glacium@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "educational game about how ice sheets flow, melt and calve")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://glacium.example.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries the program links, read from the binary by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
