# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, brenvalo_<version>_<arch>.deb: cpack -G DEB in a build
# of the package preset (scripts/package), which installs to /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenvalo)
# Its version is the project's, which CPack takes by itself.
set(CPACK_PACKAGE_VENDOR "${BRENVALO_AUTORE}")
set(CPACK_PACKAGE_CONTACT "${BRENVALO_CONTATTO}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue and loan register of a school library")
set(CPACK_PACKAGE_DESCRIPTION [[
Brenvalo biblioteca keeps the catalogue of a school library together with
the state of each book's loan. The librarian browses and edits the records,
adds them in author order, deletes and searches them, prints the one on
display, and keeps the whole catalogue in one plain-text data file.

Catalogo e registro dei prestiti della biblioteca scolastica: consultare e
modificare le schede, inserirle in ordine di autore, eliminarle, cercarle,
stampare quella visualizzata e conservare l'intero archivio in un unico file
di testo.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
# Folders as Debian has them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The libraries the program and its web page helper link, from dpkg-shlibdeps, and
# what they load at run time that no library names: Qt's Italian catalogue
# and Liberation Sans, which stands in for the windows' classic faces and is
# the web page's and the guide's sans-serif. The menu entry's action Guida
# shows the guide in the web page helper, so no web browser is needed. The
# X11 platform plugin comes with libqt6gui6 (qt6-qpa-plugins holds
# only VNC and TUIO ones), the web engine's process, resources and locales
# with libqt6webenginewidgets6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")

include(CPack)
