// The executable's resources as the host links them from quorvel.rc: icon 101, manifest, version.
#include <string>

#include "win_tests.h"

namespace quorvel::test {

namespace {

void icon(Checker &check) {
    check.row("icon 101");
    check.that(::FindResourceW(nullptr, MAKEINTRESOURCEW(101), RT_GROUP_ICON) != nullptr,
               "icon group 101 exists");
    const HANDLE loaded =
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101), IMAGE_ICON, 32, 32, 0);
    check.that(loaded != nullptr, "icon 101 loads at 32 x 32");
    if (loaded != nullptr) {
        ::DestroyIcon(static_cast<HICON>(loaded));
    }
}

void manifest(Checker &check) {
    const HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    check.row("manifest");
    if (!check.that(found != nullptr, "manifest resource 1 exists")) {
        return;
    }
    const auto *data = static_cast<const char *>(::LockResource(::LoadResource(nullptr, found)));
    const std::string text(data, ::SizeofResource(nullptr, found));
    const char *const expected[] = {
        "level=\"asInvoker\"",
        "uiAccess=\"false\"",
        ">PerMonitorV2</dpiAwareness>",
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
    };
    for (const char *part : expected) {
        check.row(std::string("manifest: ") + part);
        check.that(text.find(part) != std::string::npos, "manifest holds it");
    }
}

void versionInformation(Checker &check) {
    const std::wstring path = ownPath();
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    check.row("version block");
    std::vector<BYTE> block(size);
    if (!check.that(size > 0 && ::GetFileVersionInfoW(path.c_str(), 0, size, block.data()),
                    "version block read")) {
        return;
    }

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    check.row("fixed part");
    if (check.that(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) && fixed,
                   "fixed part present")) {
        // The project's version and build number, given by CMake (tests/win/CMakeLists.txt).
        const DWORD high = (DWORD(QUORVEL_EXPECTED_MAJOR) << 16) | DWORD(QUORVEL_EXPECTED_MINOR);
        const DWORD low = (DWORD(QUORVEL_EXPECTED_PATCH) << 16) | DWORD(QUORVEL_EXPECTED_BUILD);
        check.equal(fixed->dwFileVersionMS, high, "file version: major, minor");
        check.equal(fixed->dwFileVersionLS, low, "file version: patch, build");
        check.equal(fixed->dwProductVersionMS, high, "product version: major, minor");
        check.equal(fixed->dwProductVersionLS, low, "product version: patch, build");
        check.equal(fixed->dwFileType, VFT_APP, "file type");
    }

    // Windows looks the texts up under the language and code page named in the translation table.
    WORD *translation = nullptr;
    check.row("translation");
    if (!check.that(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                                     reinterpret_cast<void **>(&translation), &length) &&
                        length >= 2 * sizeof(WORD),
                    "translation table present")) {
        return;
    }
    check.equal(translation[0], 0x0409, "language: English (United States)");
    check.equal(translation[1], 1252, "code page");
    wchar_t prefix[64];
    ::swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);

    const std::wstring versionText =
        std::to_wstring(QUORVEL_EXPECTED_MAJOR) + L"." + std::to_wstring(QUORVEL_EXPECTED_MINOR) + L"." +
        std::to_wstring(QUORVEL_EXPECTED_PATCH) + L"+" + std::to_wstring(QUORVEL_EXPECTED_BUILD);
    struct Row {
        const wchar_t *key;
        std::wstring expected;
    };
    const Row rows[] = {
        {L"FileDescription", L"quorvel Task Marketplace"},
        {L"FileVersion", versionText},
        {L"ProductVersion", versionText},
        {L"ProductName", L"quorvel"},
        {L"InternalName", L"quorvel"},
        {L"OriginalFilename", L"quorvel.exe"},
    };
    for (const Row &row : rows) {
        check.row(describe(row.key));
        wchar_t *value = nullptr;
        const std::wstring query = std::wstring(prefix) + row.key;
        const bool found =
            ::VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void **>(&value), &length);
        check.equal(found && value ? std::wstring(value) : std::wstring(L"(missing)"), row.expected, "text");
    }
}

} // namespace

void testResources(Checker &check) {
    check.group("resources");
    icon(check);
    manifest(check);
    versionInformation(check);
}

} // namespace quorvel::test
