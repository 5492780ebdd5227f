# Precompiled headers: Qt, QCoro, nlohmann/json and the standard library headers in
# cmake/precompiled/precompiled.h are compiled once per build, and every target of the project's
# own code reuses that one result. Parsing those headers took most of the compile time of a typical
# source file, which is most of a build.
#
# GCC only. The precompiled file is valid for a source when the macros it was made with are defined
# alike there, so it is made with no more than every Qt-using target of ours defines: the include
# paths of the libraries, our own definitions (quorvel_target_defaults) and QT_NO_DEBUG outside
# Debug builds, as Qt's targets set it. A target of plain C++ without Qt (the devserver, the icon
# tool) defines neither and is built without -fPIC; quorvel_target_defaults(<target> PLAIN_CXX)
# leaves it off the shared precompiled headers (and PRECOMPILE gives it its own). GCC says so
# (-Winvalid-pch, an error with our presets) when a source cannot use them.
option(QUORVEL_PRECOMPILED_HEADERS "Compile the common library headers once per build (GCC)" ON)

# quorvel_precompiled_headers(<target> [PLAIN_CXX] [PRECOMPILE <header>...]): the target's sources
# start from the shared precompiled headers. The include paths come along, so a source that does
# not use the precompiled file (a build without warnings as errors still compiles one that cannot)
# still finds the headers it names. A PLAIN_CXX target (no Qt) does not; PRECOMPILE headers are
# compiled once for it instead.
function(quorvel_precompiled_headers target)
  cmake_parse_arguments(ARG "PLAIN_CXX" "" "PRECOMPILE" ${ARGN})
  if(NOT QUORVEL_PCH_ENABLED)
    return()
  endif()
  if(ARG_PLAIN_CXX)
    if(ARG_PRECOMPILE)
      target_precompile_headers(${target} PRIVATE ${ARG_PRECOMPILE})
    endif()
  elseif(NOT target STREQUAL "quorvel_precompiled")
    target_precompile_headers(${target} REUSE_FROM quorvel_precompiled)
    target_include_directories(${target} SYSTEM PRIVATE ${QUORVEL_PCH_INCLUDE_DIRS})
    target_compile_options(${target} PRIVATE -pthread)
    # Most targets' moc file is empty (their sources include their own moc output); compiling it
    # from the precompiled headers would cost seconds where it costs nothing.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

set(QUORVEL_PCH_ENABLED OFF)
if(QUORVEL_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QUORVEL_PCH_ENABLED ON)
  set(QUORVEL_PCH_INCLUDE_DIRS "")
  foreach(library IN ITEMS Qt6::Core Qt6::Platform Qt6::Gui Qt6::Widgets Qt6::Network
                           QCoro6::Core QCoro6::Network nlohmann_json::nlohmann_json)
    if(TARGET ${library})
      list(APPEND QUORVEL_PCH_INCLUDE_DIRS "$<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>")
    endif()
  endforeach()

  add_library(quorvel_precompiled OBJECT "${CMAKE_CURRENT_LIST_DIR}/precompiled/precompiled.cpp")
  set_target_properties(quorvel_precompiled PROPERTIES AUTOMOC OFF)
  quorvel_target_defaults(quorvel_precompiled)
  target_compile_definitions(quorvel_precompiled PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
  # The keyring's libraries compile their users with -pthread (it defines _REENTRANT); every user of
  # the precompiled file does the same, so they all agree with it.
  target_compile_options(quorvel_precompiled PRIVATE -pthread)
  target_include_directories(quorvel_precompiled SYSTEM PRIVATE ${QUORVEL_PCH_INCLUDE_DIRS})
  target_compile_features(quorvel_precompiled PRIVATE cxx_std_20)
  target_precompile_headers(quorvel_precompiled PRIVATE "${CMAKE_CURRENT_LIST_DIR}/precompiled/precompiled.h")
endif()
