# Configures the release preset ("default") in a scratch folder and checks the update settings it
# compiles into the client: no route to a local server, the manifest and both update hosts on
# reserved ".example" names over https, and the self-update off on Linux (a Linux package is updated
# by its package manager).
#
#   cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P check_release_configuration.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --preset default -S "${SOURCE_DIR}" -B "${WORK_DIR}"
          -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_BUILD_DEVSERVER=OFF
  WORKING_DIRECTORY "${SOURCE_DIR}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the release preset failed:\n${output}\n${errors}")
endif()

set(header "${WORK_DIR}/generated/config/build_config.h")
file(READ "${header}" config)
function(setting name out)
  if(NOT config MATCHES "${name} = \"([^\"]*)\";")
    message(FATAL_ERROR "${name} is missing from ${header}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

setting(updateRoute route)
if(NOT route STREQUAL "")
  message(FATAL_ERROR "the release build routes the update hosts to '${route}'")
endif()
setting(updateManifestUrl manifest)
if(NOT manifest MATCHES "^https://[a-z0-9.-]+\\.example/downloads/windows-update\\.json$")
  message(FATAL_ERROR "the release manifest URL is '${manifest}'")
endif()
setting(updateHostPrimary primary)
setting(updateHostSecondary secondary)
foreach(host IN ITEMS "${primary}" "${secondary}")
  if(NOT host MATCHES "^[a-z0-9.-]+\\.example$")
    message(FATAL_ERROR "the release update host '${host}' is not a reserved .example name")
  endif()
endforeach()
string(REGEX REPLACE "^https://([^/]+)/.*$" "\\1" manifest_host "${manifest}")
if(NOT manifest_host STREQUAL primary AND NOT manifest_host STREQUAL secondary)
  message(FATAL_ERROR "the manifest host '${manifest_host}' is not one of the update hosts")
endif()
if(NOT config MATCHES "selfUpdateEnabled = (true|false);")
  message(FATAL_ERROR "selfUpdateEnabled is missing from ${header}")
endif()
if(CMAKE_HOST_WIN32 AND NOT CMAKE_MATCH_1 STREQUAL "true")
  message(FATAL_ERROR "the release build for Windows lacks the self-update")
elseif(NOT CMAKE_HOST_WIN32 AND NOT CMAKE_MATCH_1 STREQUAL "false")
  message(FATAL_ERROR "the release build for Linux updates itself")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "release configuration: no update route, manifest ${manifest}, hosts ${primary} and ${secondary}")
