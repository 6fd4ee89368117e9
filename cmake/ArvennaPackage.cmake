# `cpack -G DEB` in the build folder makes arvenna-mapeditor_<version>_<arch>.deb
# from the install rules; dpkg-shlibdeps finds the Qt 6 and library packages
# it depends on.

set(CPACK_PACKAGE_NAME arvenna-mapeditor)
set(CPACK_PACKAGE_VENDOR "Arvenna MapEditor developers")
set(CPACK_PACKAGE_CONTACT "Arvenna MapEditor developers <arvenna-mapeditor@users.noreply.localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "map editor for the strategy game Arvenna")
set(CPACK_PACKAGE_DESCRIPTION
    "Creates and edits the .mp map files of the DOS strategy game Arvenna: paint land, forests, hills, mountains, rivers and the sea, and place the villages of eight tribes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menu entry, the icon cache and the file type database are refreshed
# by the triggers of these packages when they are installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info, hicolor-icon-theme")

include(CPack)
