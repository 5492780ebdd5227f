# Windows: everything quorvel.exe needs at run time is gathered beside it when the program is
# installed, and the Inno Setup script (installer/quorvel.iss) packs that folder:
#
#   cmake --preset windows-release
#   cmake --build --preset windows-release
#   cmake --build --preset windows-release --target installer
#
# The folder holds quorvel.exe, quorvel_engine.dll, data\quorvel_app.dll, the Qt DLLs with their
# plugins and translations (windeployqt), the other DLLs from vcpkg (QCoro, OpenSSL, ...) and the
# compiler's run-time DLLs.
if(NOT TARGET quorvel OR NOT TARGET quorvel_app)
  return()
endif()

# Qt: windeployqt reads the executable and the application library (which the host loads at run
# time, so its plugins would otherwise be missed: TLS, image formats, SVG icons), and puts the Qt
# DLLs and plugin folders beside quorvel.exe, where Qt looks first.
qt_generate_deploy_script(
  TARGET quorvel
  OUTPUT_SCRIPT quorvel_qt_deploy_script
  CONTENT "
qt_deploy_runtime_dependencies(
  EXECUTABLE \"$<TARGET_FILE_NAME:quorvel>\"
  ADDITIONAL_LIBRARIES \"${QUORVEL_INSTALL_DATA_DIR}/$<TARGET_FILE_NAME:quorvel_app>\"
  BIN_DIR .
  PLUGINS_DIR .
  NO_COMPILER_RUNTIME)
")
install(SCRIPT "${quorvel_qt_deploy_script}" COMPONENT ${QUORVEL_CLIENT_COMPONENT})

# The DLLs the binaries load that are neither Qt's nor Windows' own, found in vcpkg's folder.
get_filename_component(quorvel_msvc_bin "${CMAKE_CXX_COMPILER}" DIRECTORY)
set(quorvel_vcpkg_bin "${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}/bin")
install(CODE "
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL dumpbin)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${quorvel_msvc_bin}/dumpbin.exe\")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES \"$<TARGET_FILE:quorvel>\"
  LIBRARIES \"$<TARGET_FILE:quorvel_app>\" \"$<TARGET_FILE:quorvel_engine>\"
  DIRECTORIES \"${quorvel_vcpkg_bin}\" \"$<TARGET_FILE_DIR:quorvel_engine>\"
  PRE_EXCLUDE_REGEXES \"^[Aa][Pp][Ii]-[Mm][Ss]-\" \"^[Ee][Xx][Tt]-[Mm][Ss]-\"
  POST_EXCLUDE_REGEXES \"[Ss][Yy][Ss][Tt][Ee][Mm]32\" \"quorvel_\"
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(dll IN LISTS resolved)
  file(INSTALL \"\${dll}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
endforeach()
" COMPONENT ${QUORVEL_CLIENT_COMPONENT})

# The compiler's run-time DLLs beside the program (an application-local copy needs no separate
# redistributable and no administrator rights, as a per-user installation must).
set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
set(CMAKE_INSTALL_SYSTEM_RUNTIME_COMPONENT ${QUORVEL_CLIENT_COMPONENT})
include(InstallRequiredSystemLibraries)

# The installer: install the program into a staging folder, then compile the Inno Setup script.
set(quorvel_program_files_x86 "ProgramFiles(x86)")
find_program(QUORVEL_ISCC iscc
  PATHS "$ENV{${quorvel_program_files_x86}}/Inno Setup 6" "$ENV{ProgramFiles}/Inno Setup 6"
        "$ENV{LOCALAPPDATA}/Programs/Inno Setup 6")
if(QUORVEL_ISCC)
  set(stage "${CMAKE_BINARY_DIR}/installer/stage")
  # The version and build number (CMakeLists.txt): the script has none of its own.
  list(TRANSFORM QUORVEL_INSTALLER_DEFINES PREPEND "/D" OUTPUT_VARIABLE version_defines)
  add_custom_target(installer
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${stage}"
    COMMAND "${CMAKE_COMMAND}" --install "${CMAKE_BINARY_DIR}" --config $<CONFIG>
            --component ${QUORVEL_CLIENT_COMPONENT} --prefix "${stage}"
    COMMAND "${QUORVEL_ISCC}" /Qp "/DStageDir=${stage}" ${version_defines}
            "/O${CMAKE_BINARY_DIR}/installer" "${CMAKE_SOURCE_DIR}/installer/quorvel.iss"
    DEPENDS quorvel quorvel_app
    COMMENT "Making installer/quorvel-windows-x64-${PROJECT_VERSION}.exe"
    VERBATIM)
else()
  message(STATUS "Inno Setup 6 (iscc) not found: the installer target is left out")
endif()
