# `cpack -G DEB` in the build folder makes arvenna-mapeditor_<version>_<arch>.deb
# from the install rules; dpkg-shlibdeps finds the Qt 6 and library packages
# it depends on.

set(CPACK_PACKAGE_NAME arvenna-mapeditor)
set(CPACK_PACKAGE_VENDOR "Arvenna MapEditor developers")
set(CPACK_PACKAGE_CONTACT "Arvenna MapEditor developers <arvenna-mapeditor@users.noreply.localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "map editor for the strategy game Arvenna")
# The extended description, wrapped as Debian wants it (lines under 80
# characters); CPack indents each line by one blank.
set(CPACK_PACKAGE_DESCRIPTION
    "Arvenna MapEditor creates and edits the .mp map files of the DOS strategy
game Arvenna: paint land, forests, hills, mountains, rivers and the sea with
brushes, place the villages of eight tribes, check a map for what the game
does not accept, and generate random worlds to start from.

The package also holds arvenna-map, which shows, checks, renders to PNG or
BMP and generates maps on the command line, without a display.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ARVENNA_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A map editor is an editor, and Debian keeps Tiled, the general tile map
# editor, there too; the package holds no game.
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menu entry, the icon cache and the file type database are refreshed
# by the triggers of these packages when they are installed; Qt's own
# translations give the standard buttons and dialogs the editor's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info, hicolor-icon-theme, qt6-translations-l10n")

# Debian wants the licence as a machine-readable copyright file, and a
# changelog, in the package's documentation folder. The copyright file takes
# the licence's text from LICENSE, so the two never differ.
set(ARVENNA_DOC_DIR ${CMAKE_BINARY_DIR}/share/doc/arvenna-mapeditor)
file(READ ${PROJECT_SOURCE_DIR}/packaging/copyright.head copyright_head)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" licence_start)
string(SUBSTRING "${licence}" ${licence_start} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
file(WRITE ${ARVENNA_DOC_DIR}/copyright "${copyright_head} ${licence_text}\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
                                                               ${PROJECT_SOURCE_DIR}/packaging/copyright.head)
find_program(ARVENNA_GZIP gzip)
add_custom_command(
  OUTPUT ${ARVENNA_DOC_DIR}/changelog.gz
  COMMAND ${ARVENNA_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${ARVENNA_DOC_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(arvenna_changelog ALL DEPENDS ${ARVENNA_DOC_DIR}/changelog.gz)
install(FILES ${ARVENNA_DOC_DIR}/copyright ${ARVENNA_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/arvenna-mapeditor)

include(CPack)
