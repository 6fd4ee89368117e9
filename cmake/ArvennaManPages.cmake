# Manual pages of the two programs, made at build time by help2man from each
# program's own --help and --version, so that every command and option the
# programs know is in them. docs/man/<program>.h2m adds what --help does not
# say: exit statuses, the files read, see also. The pages land gzipped in
# build/share/man/man1 and are installed with the programs.

find_program(ARVENNA_HELP2MAN help2man)
find_program(ARVENNA_GZIP gzip)
set(ARVENNA_MAN_DIR ${CMAKE_BINARY_DIR}/share/man/man1)

# arvenna_man_page(TARGET): section 1 page of an executable target.
function(arvenna_man_page target)
  if(NOT ARVENNA_HELP2MAN OR NOT ARVENNA_GZIP)
    message(WARNING "help2man or gzip not found: no manual page for ${target}")
    return()
  endif()
  set(include ${PROJECT_SOURCE_DIR}/docs/man/${target}.h2m)
  set(page ${ARVENNA_MAN_DIR}/${target}.1)
  # Run by its name from its folder, so that the page's synopsis names the
  # program and not the build folder; without a display, as on a build
  # machine, where the editor too answers --help and --version.
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ARVENNA_MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --modify PATH=path_list_prepend:$<TARGET_FILE_DIR:${target}>
            ${ARVENNA_HELP2MAN} --no-info --section=1 --include=${include} --output=${page} ${target}
    # -n: no time stamp in the gzip header, so the same page gives the same file.
    COMMAND ${ARVENNA_GZIP} -9nf ${page}
    DEPENDS ${target} ${include}
    COMMENT "Writing the manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}_man ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

arvenna_man_page(arvenna-mapeditor)
arvenna_man_page(arvenna-map)
