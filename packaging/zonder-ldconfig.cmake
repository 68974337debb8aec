# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the Debian package it made: CPack adds a postinst and a postrm that run ldconfig
# for every shared object one folder below /usr/lib, as the desktop module is. ldconfig has nothing
# to do with a private module loaded by its path, so the package is built again without them.
foreach(pakket IN LISTS CPACK_PACKAGE_FILES)
  if(NOT pakket MATCHES "\\.deb$")
    continue()
  endif()
  set(inhoud ${pakket}.inhoud)
  file(REMOVE_RECURSE ${inhoud})
  execute_process(COMMAND dpkg-deb --raw-extract ${pakket} ${inhoud} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${inhoud}/DEBIAN/postinst ${inhoud}/DEBIAN/postrm)
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${inhoud} ${pakket}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${inhoud})
endforeach()
