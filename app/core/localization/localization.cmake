# The six interface languages: compile the id-based .ts tables to .qm and embed
# them in quorvel_localization under ":/i18n" (read by StringCatalogue).
set(QUORVEL_TS_FILES
  "${CMAKE_CURRENT_LIST_DIR}/translations/quorvel_zh_CN.ts"
  "${CMAKE_CURRENT_LIST_DIR}/translations/quorvel_en.ts"
  "${CMAKE_CURRENT_LIST_DIR}/translations/quorvel_vi.ts"
  "${CMAKE_CURRENT_LIST_DIR}/translations/quorvel_th.ts"
  "${CMAKE_CURRENT_LIST_DIR}/translations/quorvel_hi.ts"
  "${CMAKE_CURRENT_LIST_DIR}/translations/quorvel_fil.ts")
set(QUORVEL_QM_DIR "${CMAKE_CURRENT_BINARY_DIR}/translations")
set_source_files_properties(${QUORVEL_TS_FILES} PROPERTIES OUTPUT_LOCATION "${QUORVEL_QM_DIR}")
qt_add_lrelease(quorvel_localization
  TS_FILES ${QUORVEL_TS_FILES}
  OPTIONS -idbased
  QM_FILES_OUTPUT_VARIABLE QUORVEL_QM_FILES)
qt_add_resources(quorvel_localization "translations"
  PREFIX "/i18n"
  BASE "${QUORVEL_QM_DIR}"
  FILES ${QUORVEL_QM_FILES})
