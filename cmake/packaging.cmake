# Packages of the installed layout (cmake/install_layout.cmake).
# Linux: two Debian packages made by CPack, "quorvel" (the program with its desktop entry, icons,
# AppStream data and manual page) and "quorvel-devserver". Windows: the run-time the program
# needs is gathered beside quorvel.exe at install time, and the Inno Setup script turns that
# folder into the installer (cmake/windows_installer.cmake).
if(WIN32)
  include("${CMAKE_CURRENT_LIST_DIR}/windows_installer.cmake")
  return()
endif()
if(APPLE OR NOT TARGET quorvel)
  return()
endif()

set(packaging_dir "${CMAKE_SOURCE_DIR}/packaging")

# Desktop integration: the menu entry, its icons in the standard theme sizes (the frames of the
# Windows icon, so both platforms show the same picture) and the AppStream description.
set(QUORVEL_ICON_SIZES 16 24 32 48 64 256)
set(icon_theme_dir "${CMAKE_BINARY_DIR}/packaging/icons/hicolor")
set(icon_files "")
foreach(size IN LISTS QUORVEL_ICON_SIZES)
  list(APPEND icon_files "${icon_theme_dir}/${size}x${size}/apps/quorvel.png")
endforeach()
add_executable(quorvel_ico_frames "${packaging_dir}/linux/ico_frames.cpp")
quorvel_target_defaults(quorvel_ico_frames PLAIN_CXX)
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND quorvel_ico_frames "${CMAKE_SOURCE_DIR}/host/win/quorvel.ico" "${icon_theme_dir}" quorvel
          ${QUORVEL_ICON_SIZES}
  DEPENDS quorvel_ico_frames "${CMAKE_SOURCE_DIR}/host/win/quorvel.ico"
  COMMENT "Taking the Linux icons from quorvel.ico"
  VERBATIM)
add_custom_target(quorvel_linux_icons ALL DEPENDS ${icon_files})
install(DIRECTORY "${icon_theme_dir}" DESTINATION share/icons COMPONENT ${QUORVEL_CLIENT_COMPONENT})
install(FILES "${packaging_dir}/linux/quorvel.desktop" DESTINATION share/applications
        COMPONENT ${QUORVEL_CLIENT_COMPONENT})

# The AppStream data names the release; a version bump without its release entry stops here.
set(metainfo "${packaging_dir}/linux/com.lumora.quorvel.metainfo.xml")
file(READ "${metainfo}" metainfo_text)
if(NOT metainfo_text MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "${metainfo} has no <release> entry for version ${PROJECT_VERSION}")
endif()
install(FILES "${metainfo}" DESTINATION share/metainfo COMPONENT ${QUORVEL_CLIENT_COMPONENT})

# Manual pages, and each package's copyright and Debian changelog, compressed as Debian wants them
# (gzip -9n: best compression, no name or time stamp in the file).
find_program(QUORVEL_GZIP gzip REQUIRED)
set(docs_dir "${CMAKE_BINARY_DIR}/packaging/docs")
file(READ "${packaging_dir}/debian/changelog" changelog_text)
if(NOT changelog_text MATCHES "^quorvel \\(${PROJECT_VERSION}-1\\)")
  message(FATAL_ERROR "${packaging_dir}/debian/changelog does not start with an entry for ${PROJECT_VERSION}-1")
endif()
configure_file("${packaging_dir}/linux/quorvel.1.in" "${docs_dir}/quorvel.1" @ONLY)
set(compressed_docs "${docs_dir}/changelog.Debian.gz" "${docs_dir}/quorvel.1.gz")
add_custom_command(
  OUTPUT "${docs_dir}/changelog.Debian.gz"
  COMMAND "${QUORVEL_GZIP}" -9nc "${packaging_dir}/debian/changelog" > "${docs_dir}/changelog.Debian.gz"
  DEPENDS "${packaging_dir}/debian/changelog")
add_custom_command(
  OUTPUT "${docs_dir}/quorvel.1.gz"
  COMMAND "${QUORVEL_GZIP}" -9nc "${docs_dir}/quorvel.1" > "${docs_dir}/quorvel.1.gz"
  DEPENDS "${docs_dir}/quorvel.1")
install(FILES "${packaging_dir}/debian/quorvel.copyright" DESTINATION share/doc/quorvel
        RENAME copyright COMPONENT ${QUORVEL_CLIENT_COMPONENT})
install(FILES "${docs_dir}/changelog.Debian.gz" DESTINATION share/doc/quorvel COMPONENT ${QUORVEL_CLIENT_COMPONENT})
install(FILES "${docs_dir}/quorvel.1.gz" DESTINATION share/man/man1 COMPONENT ${QUORVEL_CLIENT_COMPONENT})
if(TARGET quorvel-devserver)
  # The devserver's page is made from its own --help when the package is put together, so it lists
  # the options the devserver has (and the tests' builds never run help2man).
  find_program(QUORVEL_HELP2MAN help2man)
  install(CODE "
if(NOT EXISTS \"${QUORVEL_HELP2MAN}\")
  message(FATAL_ERROR \"help2man is missing (scripts/install-deps.sh installs it)\")
endif()
execute_process(
  COMMAND \"${QUORVEL_HELP2MAN}\" --no-info --section=1 \"--version-string=${PROJECT_VERSION}\"
          \"--name=local quorvel marketplace service for development and demos\"
          --output \"${docs_dir}/quorvel-devserver.1\" \"$<TARGET_FILE:quorvel-devserver>\"
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND \"${QUORVEL_GZIP}\" -9nf \"${docs_dir}/quorvel-devserver.1\" COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL \"${docs_dir}/quorvel-devserver.1.gz\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/man/man1\")
" COMPONENT ${QUORVEL_DEVSERVER_COMPONENT})
  install(FILES "${packaging_dir}/debian/quorvel-devserver.copyright" DESTINATION share/doc/quorvel-devserver
          RENAME copyright COMPONENT ${QUORVEL_DEVSERVER_COMPONENT})
  install(FILES "${docs_dir}/changelog.Debian.gz" DESTINATION share/doc/quorvel-devserver
          COMPONENT ${QUORVEL_DEVSERVER_COMPONENT})
endif()
add_custom_target(quorvel_package_docs ALL DEPENDS ${compressed_docs})

# Debian packages: `cpack --preset release` after building the release preset. The first line
# of each description is the package's summary; the lines after it become its long description.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR quorvel)
set(CPACK_PACKAGE_CONTACT "quorvel maintainers <maintainers@quorvel.example>")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${QUORVEL_CLIENT_COMPONENT})
if(TARGET quorvel-devserver)
  list(APPEND CPACK_COMPONENTS_ALL ${QUORVEL_DEVSERVER_COMPONENT})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quorvel.example/")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the binaries (dpkg-shlibdeps); the embedding library is found
# beside the executable through its $ORIGIN run path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_CLIENT_PACKAGE_NAME quorvel)
set(CPACK_DEBIAN_CLIENT_PACKAGE_SECTION net)
# What the binaries do not name but the program needs to start and to draw its screens: the X11
# platform plugin, the WebP image plugin and the SVG plugins (icons), and fonts for all six
# interface languages (Noto: Latin with Vietnamese, Thai, Devanagari; CJK for Chinese). The fonts
# are dependencies, not recommendations: the language menu on the very first screen names every
# language in its own script, so without them the first screen already shows empty boxes.
set(CPACK_DEBIAN_CLIENT_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, fonts-noto-core, fonts-noto-cjk")
# A Secret Service keeps the member signed in across restarts (without one the program works but
# asks for a sign-in at every start); the toolkit's own texts in the interface languages.
set(CPACK_DEBIAN_CLIENT_PACKAGE_RECOMMENDS "gnome-keyring, qt6-translations-l10n")
set(CPACK_COMPONENT_CLIENT_DESCRIPTION
    "desktop client of the quorvel AI content task marketplace
Sign in with an e-mail code, claim paid tasks after a deposit check, publish
and fund tasks, and carry trades through delivery, acceptance, rework or
dispute with a two-step payment confirmation. Skill store, creator community,
message centre and profile included. The interface speaks Simplified Chinese,
English, Vietnamese, Thai, Hindi and Filipino.")

set(CPACK_DEBIAN_DEVSERVER_PACKAGE_NAME quorvel-devserver)
set(CPACK_DEBIAN_DEVSERVER_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_DEVSERVER_DESCRIPTION
    "local quorvel marketplace service for development and demos
quorvel-devserver answers the whole /api/v1/ interface of the marketplace on
127.0.0.1 with seeded members, tasks and trades, time-driven peers and update
files, for developing and demonstrating the quorvel client without the real
service.")

include(CPack)
