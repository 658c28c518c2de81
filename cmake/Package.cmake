# The Debian package: `cpack -G DEB` in a release build makes one
# expedicao_<version>_<architecture>.deb of everything the install rules put
# in the tree. Its library dependencies are read from the binaries
# (dpkg-shlibdeps); the fonts are named by hand, because the report's
# templates ask for Arial by name and only the metric-compatible Liberation
# fonts keep its columns where the layout puts them.
set(EXPEDICAO_PACKAGE_MAINTAINER "Shipping-check module team <expedicao@erp.invalid>"
  CACHE STRING "Maintainer of the Debian package: the team's role address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME expedicao)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${EXPEDICAO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "shipping-check report module of the plant's ERP")
# One paragraph per block, its lines as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION [=[
The "Conferência de Expedição" report module of a meat-processing plant's
ERP: a shared library that the ERP host loads, with its layer libraries in
a folder of their own, Qt windows and a banded report engine that preview,
print and save the shipping-check report (analytic or synthetic, with the
slaughter-lot traceability summary).

The command expedicao creates an embedded ERP server on SQLite with a
generated plant, runs the module's Oracle SQL on it and renders the report
without a screen; expedicao-host is the ERP host stand-in that loads the
module. A real Oracle server is reached through ODBC.]=])
# The description's quotes reach the package as they are written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${EXPEDICAO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

include(CPack)
