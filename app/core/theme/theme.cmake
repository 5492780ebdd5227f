# The ui area's icon set. Included by app/CMakeLists.txt after the area libraries exist.

# Material Symbols SVGs (Apache-2.0, see icons/LICENSE), served as ":/quorvel/icons/<name>.svg".
file(GLOB QUORVEL_UI_ICONS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/core/theme/icons/*.svg")
qt_add_resources(quorvel_ui quorvel_icons
  PREFIX "/quorvel/icons"
  BASE "${CMAKE_CURRENT_SOURCE_DIR}/core/theme/icons"
  FILES ${QUORVEL_UI_ICONS})
