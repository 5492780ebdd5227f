# Where `cmake --install` (and so the packages and the installer) put the program.
#
# Linux: a private folder, lib/quorvel, holds the quorvel executable, the embedding library in its
# lib/ subfolder (found through the binaries' run paths, out of the system's library search) and
# the application library in its data/ subfolder, where the host looks for it at start (and for the
# keyring module when it first needs it);
# bin/quorvel is a link to the executable, so the program is on the PATH.
# Windows: one folder holds quorvel.exe and every DLL, with the application library in data\.
if(WIN32)
  set(QUORVEL_INSTALL_PROGRAM_DIR ".")
  set(QUORVEL_INSTALL_LIBRARY_DIR ".")
else()
  set(QUORVEL_INSTALL_PROGRAM_DIR "lib/quorvel")
  set(QUORVEL_INSTALL_LIBRARY_DIR "lib/quorvel/lib")
endif()
set(QUORVEL_INSTALL_DATA_DIR "${QUORVEL_INSTALL_PROGRAM_DIR}/data")

# Components: "client" is the program, "devserver" the local development service. Each becomes a
# Debian package of its own.
set(QUORVEL_CLIENT_COMPONENT client)
set(QUORVEL_DEVSERVER_COMPONENT devserver)
