# Configures the release preset ("default") in a scratch folder and checks the update settings it
# compiles into the client: no route to a local server, the manifest and both update hosts on
# reserved ".example" names over https, the self-update off on Linux (a Linux package is updated
# by its package manager), the release date in its form, and no self-update built without a
# well-formed public key for the manifest's signature.
#
#   cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P check_release_configuration.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
# A Windows release updates itself and is given its public key on the command line.
set(key_argument "")
if(CMAKE_HOST_WIN32)
  set(key_argument "-DQUORVEL_UPDATE_PUBLIC_KEY=0000000000000000000000000000000000000000000000000000000000000000")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --preset default -S "${SOURCE_DIR}" -B "${WORK_DIR}"
          -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_BUILD_DEVSERVER=OFF ${key_argument}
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
setting(updatePublicKey public_key)
if(NOT CMAKE_HOST_WIN32 AND NOT public_key STREQUAL "")
  message(FATAL_ERROR "the release build for Linux carries an update key '${public_key}' it never uses")
endif()
setting(releaseDateUtc release_date)
if(NOT release_date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z$")
  message(FATAL_ERROR "the release date '${release_date}' is not an ISO 8601 UTC date and time")
endif()

# The self-update is never built with a missing or malformed key.
foreach(key IN ITEMS "" "4c6ad24b39a3d5cf18b270e7a8371882432c5b63d3e83e83632cdce26ed07e5"
                     "4c6ad24b39a3d5cf18b270e7a8371882432c5b63d3e83e83632cdce26ed07e5g")
  file(REMOVE_RECURSE "${WORK_DIR}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --preset default -S "${SOURCE_DIR}" -B "${WORK_DIR}"
            -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF -DQUORVEL_BUILD_DEVSERVER=OFF
            -DQUORVEL_SELF_UPDATE=ON "-DQUORVEL_UPDATE_PUBLIC_KEY=${key}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(result EQUAL 0 OR NOT errors MATCHES "QUORVEL_UPDATE_PUBLIC_KEY must be")
    message(FATAL_ERROR "the self-update configured with the key '${key}':\n${output}\n${errors}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "release configuration: no update route, manifest ${manifest}, hosts ${primary} and ${secondary}")
