# Where the program lands when installed. It reads its pictures and
# kelvor.txt from the folder its executable lies in, so that folder is kept
# whole under PREFIX/lib (Debian's place for a package's private files), and
# the commands are put on the path as links into it.

include(GNUInstallDirs)

set(ARVENNA_INSTALL_APPDIR "lib/arvenna-mapeditor" CACHE STRING
    "The program's folder, relative to the install prefix: executables, kelvor.txt and every picture")

# arvenna_install_program(TARGET): installs an executable target into the
# program folder and puts a link to it into PREFIX/bin under the same name.
function(arvenna_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${ARVENNA_INSTALL_APPDIR})
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  if(IS_ABSOLUTE "${ARVENNA_INSTALL_APPDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(points_to "${ARVENNA_INSTALL_APPDIR}/${name}")
    if(NOT IS_ABSOLUTE "${points_to}")
      set(points_to "${CMAKE_INSTALL_PREFIX}/${points_to}")
    endif()
  else()
    # Relative, so the link holds wherever the prefix is (a package, a
    # staging root).
    file(RELATIVE_PATH points_to "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ARVENNA_INSTALL_APPDIR}/${name}")
  endif()
  set(link_dir ${CMAKE_BINARY_DIR}/install-links)
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ${points_to} ${link_dir}/${name} SYMBOLIC)
  install(FILES ${link_dir}/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
