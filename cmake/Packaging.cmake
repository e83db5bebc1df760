# Debian packages through CPack (`cpack -G DEB`, see scripts/package.sh): the client in
# "lanzetong", the platform simulator in "lanzetong-sim". Library dependencies are found by
# dpkg-shlibdeps; what the program loads at run time without linking it is named here.

set(LANZETONG_PACKAGE_MAINTAINER "澜泽通用户端开发组 <packages@lanzetong.cn>" CACHE STRING
    "Maintainer field of the Debian packages")

set(CPACK_PACKAGE_NAME lanzetong)
set(CPACK_PACKAGE_VENDOR "澜泽通")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${LANZETONG_PROJECT_URL})
set(CPACK_PACKAGE_CONTACT ${LANZETONG_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_COMPONENTS_ALL client simulator)
set(CPACK_COMPONENT_CLIENT_DISPLAY_NAME "澜泽通用户端")
string(CONCAT CPACK_COMPONENT_CLIENT_DESCRIPTION
    "desktop client of the 澜泽通 SMS verification-code platform\n"
    "Takes mobile numbers for a project and waits for their verification SMS:\n"
    "shows the SMS and its code, plays a sound, puts number and SMS on the\n"
    "clipboard and raises a desktop notification that copies the code.")
set(CPACK_COMPONENT_SIMULATOR_DISPLAY_NAME "澜泽通 platform simulator")
string(CONCAT CPACK_COMPONENT_SIMULATOR_DESCRIPTION
    "simulator of the 澜泽通 SMS verification-code platform\n"
    "Speaks the platform's protocol on loopback with demo data, for trying and\n"
    "testing the client.")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LANZETONG_PACKAGE_MAINTAINER})
# Both packages come from one source, whose changelog each carries.
set(CPACK_DEBIAN_PACKAGE_SOURCE lanzetong)
set(CPACK_DEBIAN_CLIENT_PACKAGE_NAME lanzetong)
set(CPACK_DEBIAN_CLIENT_PACKAGE_SECTION net)
# Loaded, not linked: every text of the window is Chinese, so a font with Chinese characters
# and Qt's Chinese texts are needed on any system; the Wayland plug-in only on Wayland.
set(CPACK_DEBIAN_CLIENT_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_DEBIAN_CLIENT_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_NAME lanzetong-sim)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_SECTION devel)

include(CPack)
