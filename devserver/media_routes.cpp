/*
 * Lets a member store images and read them back. An upload passes the form check, the check of its
 * leading bytes, the size limit and the member's quota before an asset is put in the store, so a
 * refusal leaves the store unchanged. The reply carries a path that leads to the second route,
 * which hands out the bytes with the detected type to the owner alone.
 */
#include "routes.h"

#include <algorithm>

namespace quorvel::devserver {

namespace {

// The limit is also written into the error text in upload, as is the asset limit below; change
// them together.
constexpr std::size_t maxImageBytes = 10 * 1024 * 1024;
constexpr std::size_t maxAssetsPerMember = 50;

// The image type from the file's first bytes; the declared type and name are not trusted.
std::string detectImageType(const std::string &bytes) {
    // compare throws when the start lies beyond the end of the string, so the size test has to
    // come before the look at offset 8.
    auto starts = [&](std::size_t at, const std::string &sig) {
        return bytes.compare(at, sig.size(), sig) == 0;
    };
    if (bytes.size() >= 8 && starts(0, "\x89PNG\r\n\x1a\n"))
        return "image/png";
    if (bytes.size() >= 3 && starts(0, "\xff\xd8\xff"))
        return "image/jpeg";
    // Bytes 4 to 7 hold the RIFF chunk size, which differs from file to file, so they are skipped.
    if (bytes.size() >= 12 && starts(0, "RIFF") && starts(8, "WEBP"))
        return "image/webp";
    return {};
}

// Only the last path segment, printable, at most 120 bytes.
std::string safeFileName(const std::string &raw) {
    std::string name =
        raw.substr(raw.find_last_of("/\\") == std::string::npos ? 0 : raw.find_last_of("/\\") + 1);
    // Control characters go before the emptiness test, so a name made of nothing else also becomes
    // "upload".
    name.erase(
        std::remove_if(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }),
        name.end());
    if (!isValidUtf8(name) || name.empty())
        name = "upload";
    return name.substr(0, 120);
}

Json upload(Call &call) {
    if (!call.req.is_multipart_form_data() || !call.req.has_file("file"))
        throw ApiError(400, codes::invalidField, "请以 multipart/form-data 上传图片，文件字段名为 file",
                       "Upload the image as multipart/form-data in a part named \"file\"");
    const auto part = call.req.get_file_value("file");
    if (part.content.empty())
        throw ApiError(400, codes::invalidField, "上传的文件是空的", "The uploaded file is empty");
    std::string type = detectImageType(part.content);
    if (type.empty())
        throw ApiError(415, codes::unsupportedMedia, "图片格式无效，仅支持 JPEG、PNG 或 WebP",
                       "Unsupported image; only JPEG, PNG and WebP are accepted");
    // The type was checked first, so an oversized file of an unknown type is answered with 415,
    // not 413.
    if (part.content.size() > maxImageBytes)
        throw ApiError(413, codes::payloadTooLarge, "图片不能超过 10 MB", "Images may be at most 10 MB");
    Id me = call.me().id;
    auto owned = std::count_if(call.store.media.begin(), call.store.media.end(),
                               [&](const auto &e) { return e.second.ownerAccountId == me; });
    if (static_cast<std::size_t>(owned) >= maxAssetsPerMember)
        throw wrongState(codes::quotaReached, "上传的图片已达 50 张上限",
                         "You have reached the limit of 50 uploaded images");

    MediaAsset asset;
    asset.id = call.store.nextId("media");
    asset.ownerAccountId = me;
    asset.contentType = type;
    asset.fileName = safeFileName(part.filename);
    asset.bytes = part.content;
    asset.createdAt = call.now;
    call.store.media.emplace(asset.id, asset);
    Json j;
    j["id"] = asset.id;
    j["contentType"] = asset.contentType;
    j["fileName"] = asset.fileName;
    j["sizeBytes"] = static_cast<std::int64_t>(asset.bytes.size());
    // This must keep matching the pattern of the content route registered below.
    j["contentPath"] = "/api/v1/media/assets/" + std::to_string(asset.id) + "/content";
    j["createdAt"] = formatIso(asset.createdAt);
    return j;
}

BinaryReply content(Call &call) {
    auto found = call.store.media.find(call.pathId());
    // Another member's image gets the same answer as an id that does not exist.
    if (found == call.store.media.end() || found->second.ownerAccountId != call.me().id)
        throw notFound("图片", "The image");
    return {found->second.bytes, found->second.contentType};
}

} // namespace

void registerMediaRoutes(ApiRouter &router) {
    router.json("POST", "/api/v1/media/assets", Access::member, upload);
    router.binary("GET", R"(/api/v1/media/assets/(\d+)/content)", Access::member, content);
}

} // namespace quorvel::devserver
