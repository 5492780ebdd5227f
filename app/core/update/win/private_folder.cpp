/*
 * Makes a folder that only the current user, SYSTEM and the Administrators may change, or checks
 * that an existing one is like that. ensurePrivateFolder creates the folder or accepts what is
 * there, rules out links and plain files, then passes the owner and access list read through an
 * open handle to checkFolderSecurity. That function judges a bare security descriptor and does not
 * touch the file system. Both stop at the first condition that fails and return its FolderCheck
 * value. The SID helpers report failure as an empty vector, which their callers must test.
 */
#include "core/update/win/private_folder.h"

#include <windows.h>

#include <aclapi.h>

#include <array>
#include <memory>
#include <vector>

namespace quorvel::win {

namespace {

// Every right that changes the folder, its entries, or what is made inside it (through an
// inherited entry), generic forms included: an inheritable entry may keep them unmapped.
constexpr ACCESS_MASK writeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_DELETE_CHILD |
                                    FILE_WRITE_ATTRIBUTES | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE |
                                    GENERIC_ALL;

// unique_ptr skips only null, so a handle from CreateFileW has to be compared with
// INVALID_HANDLE_VALUE before it is wrapped.
struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// For memory that Windows allocates and the caller must give back with LocalFree: the list from
// SetEntriesInAclW and the descriptor from GetSecurityInfo.
struct LocalFreer {
    void operator()(void *memory) const { ::LocalFree(memory); }
};

// The SID of the account this process runs as, copied out of its token.
std::vector<BYTE> currentUserSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    const UniqueHandle tokenOwner(token);
    // The first call is expected to fail and only reports the size needed, because the SID behind
    // TOKEN_USER varies in length.
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        return {};
    const PSID sid = reinterpret_cast<const TOKEN_USER *>(buffer.data())->User.Sid;
    if (!::IsValidSid(sid))
        return {};
    // User.Sid points into the local buffer, so the bytes are copied before that buffer goes away.
    const DWORD length = ::GetLengthSid(sid);
    std::vector<BYTE> copy(length);
    if (!::CopySid(length, copy.data(), sid))
        return {};
    return copy;
}

// The buffer starts at the largest size a SID can have; the call writes the real length back into
// size, and the vector is cut to it.
std::vector<BYTE> wellKnownSid(WELL_KNOWN_SID_TYPE type) {
    DWORD size = SECURITY_MAX_SID_SIZE;
    std::vector<BYTE> sid(size);
    if (!::CreateWellKnownSid(type, nullptr, sid.data(), &size))
        return {};
    sid.resize(size);
    return sid;
}

// Covers the rarer allowing types too, so that checkFolderSecurity does not skip them as if they
// granted nothing. Deny entries give false, as they only take rights away.
bool isAllowingAce(BYTE type) {
    switch (type) {
    case ACCESS_ALLOWED_ACE_TYPE:
    case ACCESS_ALLOWED_COMPOUND_ACE_TYPE:
    case ACCESS_ALLOWED_OBJECT_ACE_TYPE:
    case ACCESS_ALLOWED_CALLBACK_ACE_TYPE:
    case ACCESS_ALLOWED_CALLBACK_OBJECT_ACE_TYPE:
        return true;
    default:
        return false;
    }
}

// Full access for the user, SYSTEM and the Administrators, handed on to everything made inside;
// protected, so nothing of the parent's access list is inherited.
bool makeFolder(const std::wstring &path, PSID user, PSID system, PSID administrators) {
    std::array<EXPLICIT_ACCESSW, 3> entries{};
    const std::array<PSID, 3> sids{user, system, administrators};
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].grfAccessPermissions = FILE_ALL_ACCESS;
        entries[i].grfAccessMode = SET_ACCESS;
        entries[i].grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
        entries[i].Trustee.TrusteeForm = TRUSTEE_IS_SID;
        entries[i].Trustee.TrusteeType = TRUSTEE_IS_UNKNOWN;
        // With TRUSTEE_IS_SID the name field carries a SID pointer, hence the cast. The entries
        // borrow the caller's SIDs, which must live until the list is built.
        entries[i].Trustee.ptstrName = static_cast<LPWSTR>(sids[i]);
    }
    PACL acl = nullptr;
    // No old list is passed in, so the new one holds just these three entries.
    if (::SetEntriesInAclW(static_cast<ULONG>(entries.size()), entries.data(), nullptr, &acl) !=
        ERROR_SUCCESS)
        return false;
    const std::unique_ptr<void, LocalFreer> aclOwner(acl);
    SECURITY_DESCRIPTOR descriptor;
    // The descriptor only points at the list and the user's SID, so both must outlive
    // CreateDirectoryW. The owner is set explicitly because a token's default owner can be a
    // group, which checkFolderSecurity would report as foreignOwner.
    if (!::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !::SetSecurityDescriptorOwner(&descriptor, user, FALSE) ||
        !::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
        !::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
        return false;
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), &descriptor, FALSE};
    // Something already at the path counts as success but keeps its own owner and access list,
    // since the attributes apply only to a new folder. It may even be a plain file, so the caller
    // has to check what is there.
    return ::CreateDirectoryW(path.c_str(), &attributes) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

} // namespace

FolderCheck checkFolderSecurity(const void *securityDescriptor, const void *userSid) {
    const auto descriptor = const_cast<PSECURITY_DESCRIPTOR>(securityDescriptor);
    const auto user = const_cast<PSID>(userSid);
    if (descriptor == nullptr || user == nullptr || !::IsValidSecurityDescriptor(descriptor) ||
        !::IsValidSid(user))
        return FolderCheck::unreadable;

    // The owner can rewrite the access list whatever it says, so a folder owned by another account
    // fails even when its entries look right.
    PSID owner = nullptr;
    BOOL ownerDefaulted = FALSE;
    if (!::GetSecurityDescriptorOwner(descriptor, &owner, &ownerDefaulted))
        return FolderCheck::unreadable;
    if (owner == nullptr || !::IsValidSid(owner) || !::EqualSid(owner, user))
        return FolderCheck::foreignOwner;

    BOOL present = FALSE;
    BOOL daclDefaulted = FALSE;
    PACL dacl = nullptr;
    if (!::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &daclDefaulted))
        return FolderCheck::unreadable;
    // A missing or null list grants everyone full access. An empty list is different: it grants
    // nothing, and passes the loop below.
    if (!present || dacl == nullptr)
        return FolderCheck::openToOthers;

    std::vector<BYTE> system = wellKnownSid(WinLocalSystemSid);
    std::vector<BYTE> administrators = wellKnownSid(WinBuiltinAdministratorsSid);
    if (system.empty() || administrators.empty())
        return FolderCheck::unreadable;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void *entry = nullptr;
        if (!::GetAce(dacl, i, &entry))
            return FolderCheck::unreadable;
        const auto *header = static_cast<const ACE_HEADER *>(entry);
        if (!isAllowingAce(header->AceType))
            continue;
        // Every allowing entry starts with its access mask after the header.
        const ACCESS_MASK mask = *reinterpret_cast<const ACCESS_MASK *>(header + 1);
        // Others may keep entries that only read: FILE_GENERIC_READ shares no bit with
        // writeRights, so such an entry passes whoever it names.
        if ((mask & writeRights) == 0)
            continue;
        // Only the plain type is known here to have its SID right after the mask; object entries
        // can put flags and GUIDs between. Any other allowing type with a write right is therefore
        // refused without looking at whom it names.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            return FolderCheck::openToOthers;
        const auto *allowed = static_cast<const ACCESS_ALLOWED_ACE *>(entry);
        const auto sid = const_cast<PSID>(static_cast<const void *>(&allowed->SidStart));
        if (!::IsValidSid(sid))
            return FolderCheck::unreadable;
        if (!::EqualSid(sid, user) && !::EqualSid(sid, system.data()) &&
            !::EqualSid(sid, administrators.data()))
            return FolderCheck::openToOthers;
    }
    return FolderCheck::ok;
}

FolderCheck ensurePrivateFolder(const std::wstring &path) {
    std::vector<BYTE> user = currentUserSid();
    std::vector<BYTE> system = wellKnownSid(WinLocalSystemSid);
    std::vector<BYTE> administrators = wellKnownSid(WinBuiltinAdministratorsSid);
    if (path.empty() || user.empty() || system.empty() || administrators.empty())
        return FolderCheck::unreadable;
    if (!makeFolder(path, user.data(), system.data(), administrators.data()))
        return FolderCheck::cannotCreate;

    // The name itself, not what a reparse point there leads to: asked by name and again of the
    // handle, so a link put in place between the two is seen as well. (Wine reports a link by name
    // only.)
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FolderCheck::unreadable;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return FolderCheck::reparsePoint;
    // Backup semantics are required to open a directory at all, and the reparse flag opens a link
    // itself instead of its target. READ_CONTROL is what lets GetSecurityInfo read the owner and
    // the list below.
    const HANDLE opened =
        ::CreateFileW(path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return FolderCheck::unreadable;
    const UniqueHandle folder(opened);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(folder.get(), &information))
        return FolderCheck::unreadable;
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return FolderCheck::reparsePoint;
    // Catches a plain file of that name, which makeFolder lets through as already existing.
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return FolderCheck::notAFolder;

    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Asked of the handle, not the path, so the descriptor belongs to the same object whose
    // attributes were just checked, even if the name is given to another one meanwhile.
    if (::GetSecurityInfo(folder.get(), SE_FILE_OBJECT,
                          OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                          nullptr, &descriptor) != ERROR_SUCCESS)
        return FolderCheck::unreadable;
    const std::unique_ptr<void, LocalFreer> descriptorOwner(descriptor);
    return checkFolderSecurity(descriptor, user.data());
}

} // namespace quorvel::win
