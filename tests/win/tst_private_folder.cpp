// The self-update's download folder check (app/core/update/win): the owner and access-list rules on
// descriptors made in memory, and the folder itself on the file system.
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <cstdlib>
#include <string>

#include "core/update/win/private_folder.h"
#include "win_tests.h"

namespace quorvel::test {

namespace {

using win::FolderCheck;

std::string describeCheck(FolderCheck result) {
    switch (result) {
    case FolderCheck::ok:
        return "ok";
    case FolderCheck::cannotCreate:
        return "cannotCreate";
    case FolderCheck::unreadable:
        return "unreadable";
    case FolderCheck::notAFolder:
        return "notAFolder";
    case FolderCheck::reparsePoint:
        return "reparsePoint";
    case FolderCheck::foreignOwner:
        return "foreignOwner";
    case FolderCheck::openToOthers:
        return "openToOthers";
    }
    return "unknown";
}

// The current user's SID as text ("S-1-5-21-...").
std::wstring currentUserSidText() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    BYTE buffer[256];
    DWORD size = 0;
    std::wstring text;
    if (::GetTokenInformation(token, TokenUser, buffer, sizeof(buffer), &size)) {
        LPWSTR converted = nullptr;
        if (::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer)->User.Sid, &converted)) {
            text = converted;
            ::LocalFree(converted);
        }
    }
    ::CloseHandle(token);
    return text;
}

// Replaces every "{U}" with the user's SID.
std::wstring withUser(std::wstring sddl, const std::wstring &user) {
    for (size_t at = sddl.find(L"{U}"); at != std::wstring::npos; at = sddl.find(L"{U}", at)) {
        sddl.replace(at, 3, user);
    }
    return sddl;
}

void descriptorRules(Checker &check) {
    const std::wstring user = currentUserSidText();
    if (!check.that(!user.empty(), "user SID read")) {
        return;
    }
    PSID userSid = nullptr;
    ::ConvertStringSidToSidW(user.c_str(), &userSid);
    // The three full-access entries the folder is made with.
    const std::wstring own = L"(A;OICI;FA;;;{U})(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
    struct Row {
        const char *name;
        std::wstring sddl;
        FolderCheck expected;
    };
    const Row rows[] = {
        {"as made: the user, SYSTEM and the Administrators", L"O:{U}D:P" + own, FolderCheck::ok},
        {"an empty access list", L"O:{U}D:P", FolderCheck::ok},
        {"Everyone may read and list", L"O:{U}D:P" + own + L"(A;OICI;FR;;;WD)", FolderCheck::ok},
        {"Everyone denied everything", L"O:{U}D:P(D;OICI;FA;;;WD)" + own, FolderCheck::ok},
        {"owned by the Administrators", L"O:BAD:P" + own, FolderCheck::foreignOwner},
        {"owned by SYSTEM", L"O:SYD:P" + own, FolderCheck::foreignOwner},
        {"owned by another user", L"O:S-1-5-21-1-2-3-1001D:P" + own, FolderCheck::foreignOwner},
        {"Everyone may add files", L"O:{U}D:P" + own + L"(A;;0x2;;;WD)", FolderCheck::openToOthers},
        {"the Users may add folders", L"O:{U}D:P" + own + L"(A;;0x4;;;BU)", FolderCheck::openToOthers},
        {"another user may delete entries", L"O:{U}D:P" + own + L"(A;;0x40;;;S-1-5-21-1-2-3-1001)",
         FolderCheck::openToOthers},
        {"Everyone may change the access list", L"O:{U}D:P" + own + L"(A;;WD;;;WD)",
         FolderCheck::openToOthers},
        {"Everyone may take ownership", L"O:{U}D:P" + own + L"(A;;WO;;;WD)", FolderCheck::openToOthers},
        {"Everyone may delete the folder", L"O:{U}D:P" + own + L"(A;;SD;;;WD)", FolderCheck::openToOthers},
        {"the Authenticated Users get generic write on what is made inside",
         L"O:{U}D:P" + own + L"(A;OICIIO;GW;;;AU)", FolderCheck::openToOthers},
        {"Everyone gets generic all", L"O:{U}D:P" + own + L"(A;;GA;;;WD)", FolderCheck::openToOthers},
        {"no access list", L"O:{U}", FolderCheck::openToOthers},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        const std::wstring sddl = withUser(row.sddl, user);
        if (!check.that(::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                               &descriptor, nullptr) != 0,
                        "descriptor made from SDDL")) {
            continue;
        }
        check.equal(describeCheck(win::checkFolderSecurity(descriptor, userSid)), describeCheck(row.expected),
                    "checkFolderSecurity");
        ::LocalFree(descriptor);
    }

    // Made by hand: Wine reads "D:NO_ACCESS_CONTROL" as an empty list rather than a null one.
    check.row("a null access list");
    SECURITY_DESCRIPTOR nullList;
    ::InitializeSecurityDescriptor(&nullList, SECURITY_DESCRIPTOR_REVISION);
    ::SetSecurityDescriptorOwner(&nullList, userSid, FALSE);
    ::SetSecurityDescriptorDacl(&nullList, TRUE, nullptr, FALSE);
    check.equal(describeCheck(win::checkFolderSecurity(&nullList, userSid)), std::string("openToOthers"),
                "checkFolderSecurity");
    ::LocalFree(userSid);
}

// A folder in the temporary directory, emptied of what an earlier run left.
std::wstring scratch(const wchar_t *name) {
    wchar_t temp[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + name;
    ::DeleteFileW(path.c_str());
    ::RemoveDirectoryW(path.c_str());
    return path;
}

bool grantEveryoneFullAccess(const std::wstring &path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;WD)",
                                                                SDDL_REVISION_1, &descriptor, nullptr)) {
        return false;
    }
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted);
    const bool set =
        ::SetNamedSecurityInfoW(const_cast<LPWSTR>(path.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, acl, nullptr) == ERROR_SUCCESS;
    ::LocalFree(descriptor);
    return set;
}

void foldersOnDisk(Checker &check) {
    check.row("missing: made and accepted");
    const std::wstring fresh = scratch(L"quorvel-folder-fresh");
    check.equal(describeCheck(win::ensurePrivateFolder(fresh)), std::string("ok"), "first call");
    const DWORD attributes = ::GetFileAttributesW(fresh.c_str());
    check.that(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
               "a folder is there");
    check.equal(describeCheck(win::ensurePrivateFolder(fresh)), std::string("ok"), "found again");
    const std::wstring inside = fresh + L"\\quorvel-windows-x64-1.6.0.exe.partial";
    HANDLE file =
        ::CreateFileW(inside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    check.that(file != INVALID_HANDLE_VALUE, "the user can make a file inside");
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        ::DeleteFileW(inside.c_str());
    }
    ::RemoveDirectoryW(fresh.c_str());

    check.row("a file in its place");
    const std::wstring plainFile = scratch(L"quorvel-folder-file");
    file = ::CreateFileW(plainFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    if (check.that(file != INVALID_HANDLE_VALUE, "file made")) {
        ::CloseHandle(file);
        check.equal(describeCheck(win::ensurePrivateFolder(plainFile)), std::string("notAFolder"), "check");
        ::DeleteFileW(plainFile.c_str());
    }

    check.row("a folder everyone may write to");
    const std::wstring open = scratch(L"quorvel-folder-open");
    if (check.that(::CreateDirectoryW(open.c_str(), nullptr) != 0 && grantEveryoneFullAccess(open),
                   "folder made and opened to everyone")) {
        check.equal(describeCheck(win::ensurePrivateFolder(open)), std::string("openToOthers"), "check");
    }
    ::RemoveDirectoryW(open.c_str());

    // A link to a folder, made by the test runner (Wine cannot make one itself): QUORVEL_TEST_FOLDER_LINK
    // names it.
    check.row("a link to a folder in its place");
    const char *link = std::getenv("QUORVEL_TEST_FOLDER_LINK");
    if (check.that(link != nullptr && *link != '\0', "QUORVEL_TEST_FOLDER_LINK is set")) {
        const std::wstring path(link, link + std::char_traits<char>::length(link));
        check.equal(describeCheck(win::ensurePrivateFolder(path)), std::string("reparsePoint"), "check");
    }

    check.row("parent missing");
    const std::wstring orphan = scratch(L"quorvel-folder-no-parent") + L"\\update";
    check.equal(describeCheck(win::ensurePrivateFolder(orphan)), std::string("cannotCreate"), "check");
}

} // namespace

void testPrivateFolder(Checker &check) {
    check.group("download folder security");
    descriptorRules(check);
    check.group("download folder");
    foldersOnDisk(check);
}

} // namespace quorvel::test
