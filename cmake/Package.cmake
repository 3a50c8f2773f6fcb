# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package (CPack's DEB generator).
#
# Installed layout under the prefix (/usr in the package):
#   lib/tallyfox/        the program with "ReadMe.htm" and the marker
#                        "DefSet.txt", which keeps each user's data in
#                        ~/.local/share/Corvanix/Tallyfox/
#   bin/tallyfox         the launcher (expects ../lib/tallyfox)
#   share/applications, share/metainfo, share/icons/hicolor
#                        desktop entry, AppStream metainfo and icons, all
#                        named by the id below
#   share/man/man1       the manual page
#   share/doc/tallyfox   copyright and changelog
# The package's dependencies are the shared libraries the program links
# (dpkg-shlibdeps) plus the Liberation fonts the drill screen is laid out for.
include(GNUInstallDirs)

set(TALLYFOX_APP_ID org.corvanix.Tallyfox)
set(TALLYFOX_PROGRAM_DIR lib/tallyfox)  # the launcher in bin/ expects ../lib/tallyfox
set(TALLYFOX_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS Tallyfox RUNTIME DESTINATION ${TALLYFOX_PROGRAM_DIR})
# The read-me and one page per shipped language (ReadMe.<code>.htm), which
# the program opens for a user of that language.
file(GLOB TALLYFOX_READMES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/ReadMe*.htm)
install(FILES ${TALLYFOX_READMES} res/DefSet.txt DESTINATION ${TALLYFOX_PROGRAM_DIR})
install(PROGRAMS res/tallyfox.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tallyfox)
install(FILES res/${TALLYFOX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/${TALLYFOX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES res/icons/app/${TALLYFOX_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS TALLYFOX_ICON_SIZES)
  install(FILES res/icons/app/tallyfox-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TALLYFOX_APP_ID}.png)
endforeach()

# The manual page and the changelog go in compressed, without a time stamp
# in the gzip header, so the package is the same from one build to the next.
set(TALLYFOX_GZIP_DIR ${CMAKE_BINARY_DIR}/gz)
add_custom_command(OUTPUT ${TALLYFOX_GZIP_DIR}/tallyfox.1.gz ${TALLYFOX_GZIP_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALLYFOX_GZIP_DIR}
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip
          ${CMAKE_SOURCE_DIR}/res/tallyfox.1 ${TALLYFOX_GZIP_DIR}/tallyfox.1.gz
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip
          ${CMAKE_SOURCE_DIR}/res/package/changelog ${TALLYFOX_GZIP_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/res/tallyfox.1 ${CMAKE_SOURCE_DIR}/res/package/changelog
  VERBATIM)
add_custom_target(tallyfox_compressed_docs ALL
  DEPENDS ${TALLYFOX_GZIP_DIR}/tallyfox.1.gz ${TALLYFOX_GZIP_DIR}/changelog.gz)
install(FILES ${TALLYFOX_GZIP_DIR}/tallyfox.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES res/package/copyright ${TALLYFOX_GZIP_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tallyfox)

# ---- The .deb: `cpack -G DEB` in the build tree (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyfox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvanix")
set(CPACK_PACKAGE_CONTACT "Tallyfox developers <support@tallyfox.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic tutor for children")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tallyfox drills addition, subtraction, multiplication, division and squares
in seven number ranges each. It shows one problem at a time in very large
type; the child types the answer and Tallyfox judges it at once, times it
and keeps lifetime statistics for each child, with a results report, levels
and grades for the tutor.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tallyfox.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
