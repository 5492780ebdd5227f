#pragma once
// The per-user download folder on Windows: created private to the current user and refused when
// something another user could have placed or could change has its name. Plain Win32 and the
// standard library, so this part builds and is tested without Qt.

#include <string>

namespace quorvel::win {

enum class FolderCheck {
    ok,
    cannotCreate, // the folder is missing and cannot be made
    unreadable,   // it cannot be opened, or its owner and access list cannot be read
    notAFolder,   // a file has its name
    reparsePoint, // a symbolic link, a junction or another reparse point has its name
    foreignOwner, // another account owns it
    openToOthers, // its access list lets an account other than the user, SYSTEM and the
                  // Administrators write to it or to what is made inside it
};

// Makes `path` (its parent must exist) when it is missing, owned by the current user and with an
// access list of its own (nothing inherited) that grants full access to the user, SYSTEM and the
// Administrators only. Then checks what is at `path`, whether just made or found: a folder itself
// (not followed through a reparse point), owned by the current user, and writable by no one but
// those three. A folder that fails the check is left as it is.
FolderCheck ensurePrivateFolder(const std::wstring &path);

// The check of the owner and the access list alone, for a security descriptor given as opaque
// bytes (a PSECURITY_DESCRIPTOR) and the SID of the current user (a PSID): ok, foreignOwner or
// openToOthers. An access list that is missing (which grants everyone everything) counts as open;
// an allowing entry of a kind other than the plain one counts as open when it names write rights,
// whatever account it names.
FolderCheck checkFolderSecurity(const void *securityDescriptor, const void *userSid);

} // namespace quorvel::win
