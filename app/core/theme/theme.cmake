# The ui area: the display-formatting helpers (core/format) and the icon set.
# Included by app/CMakeLists.txt after the area libraries exist.
file(GLOB QUORVEL_UI_FORMAT_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/core/format/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/core/format/*.h")
target_sources(quorvel_ui PRIVATE ${QUORVEL_UI_FORMAT_SOURCES})

# Material Symbols SVGs (Apache-2.0, see icons/LICENSE), served as ":/quorvel/icons/<name>.svg".
file(GLOB QUORVEL_UI_ICONS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/core/theme/icons/*.svg")
qt_add_resources(quorvel_ui quorvel_icons
  PREFIX "/quorvel/icons"
  BASE "${CMAKE_CURRENT_SOURCE_DIR}/core/theme/icons"
  FILES ${QUORVEL_UI_ICONS})
