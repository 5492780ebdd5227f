/*
 * Serves what members see and change about themselves: profile, language, devices and the
 * destinations where they receive payments. Handlers look records up in the shared store and
 * compare the owner with the calling member, so an id of someone else's record is treated as
 * unknown. Input is read and checked before a record is written. Devices are registered first and
 * then kept alive by heartbeats, and a QR destination needs an image that the member has already
 * uploaded.
 */
#include "routes.h"

#include "market.h"

#include <algorithm>
#include <regex>

namespace quorvel::devserver {

namespace {

constexpr std::size_t maxDevicesPerMember = 10;

// Finds the device named in the path and returns a reference into the store, so what the caller
// changes is changed in place. A missing device and one of another member give the same error.
Device &ownDevice(Call &call) {
    auto found = call.store.devices.find(call.pathId());
    if (found == call.store.devices.end() || found->second.ownerAccountId != call.me().id)
        throw notFound("设备", "The device");
    return found->second;
}

Json devices(Call &call) {
    Json list = Json::array();
    // Walks the devices from the back, so the one with the last key is listed first.
    for (auto it = call.store.devices.rbegin(); it != call.store.devices.rend(); ++it)
        if (it->second.ownerAccountId == call.me().id)
            list.push_back(deviceJson(it->second, call.now));
    return list;
}

Json registerDevice(Call &call) {
    Fields f = call.fields();
    std::string fingerprint = f.text("fingerprint", 512);
    std::string type = toUpper(f.text("deviceType", 16));
    static const std::vector<std::string> types = {"WINDOWS", "ANDROID", "MACOS", "LINUX", "IOS"};
    if (std::find(types.begin(), types.end(), type) == types.end())
        throw invalidField("deviceType", "必须是 WINDOWS、ANDROID、MACOS、LINUX 或 IOS",
                           "must be WINDOWS, ANDROID, MACOS, LINUX or IOS");
    std::string osName = f.text("osName", 64);
    std::int64_t cores = f.integer("cpuCores", 1, 1024);
    std::int64_t memory = f.integer("memoryMb", 1, 16 * 1024 * 1024);

    // The same fingerprint registers the same device again instead of a copy.
    std::size_t owned = 0;
    // One pass both counts the member's devices and looks for the fingerprint. The count matters
    // only if no match was found, so a member who already has 10 devices can still register one of
    // them again.
    for (auto &[id, device] : call.store.devices) {
        if (device.ownerAccountId != call.me().id)
            continue;
        ++owned;
        if (device.fingerprint == fingerprint) {
            device.deviceType = type;
            device.osName = osName;
            device.cpuCores = cores;
            device.memoryMb = memory;
            // Registering again keeps the id, createdAt and stabilityScore, but it restarts the
            // silence that the next heartbeat measures.
            device.lastSeenAt = call.now;
            return deviceJson(device, call.now);
        }
    }
    if (owned >= maxDevicesPerMember)
        throw wrongState(codes::quotaReached, "最多可登记 10 台设备", "At most 10 devices can be registered");
    Device d;
    d.id = call.store.nextId("device");
    d.ownerAccountId = call.me().id;
    d.fingerprint = fingerprint;
    d.deviceType = type;
    d.osName = osName;
    d.cpuCores = cores;
    d.memoryMb = memory;
    d.lastSeenAt = call.now;
    d.createdAt = call.now;
    // The reply is built from the record in the store, which emplace returns through its iterator.
    return deviceJson(call.store.devices.emplace(d.id, d).first->second, call.now);
}

Json heartbeat(Call &call) {
    Device &device = ownDevice(call);
    Fields f = call.fields();
    std::int64_t cores = f.integer("cpuCores", 1, 1024);
    std::int64_t memory = f.integer("memoryMb", 1, 16 * 1024 * 1024);
    // Regular heartbeats raise the stability score; a long silence lowers it.
    bool regular = call.now - device.lastSeenAt <= minutes(10);
    // A score of 98 goes to 99 after a regular heartbeat and to 93 after a long silence; 100 stays
    // at 100, and 3 falls to 0 rather than to -2.
    device.stabilityScore = std::clamp<std::int64_t>(device.stabilityScore + (regular ? 1 : -5), 0, 100);
    device.cpuCores = cores;
    device.memoryMb = memory;
    // This has to follow the score step, which compares the present time with the previous value.
    device.lastSeenAt = call.now;
    return deviceJson(device, call.now);
}

Json paymentMethods(Call &call) {
    Json list = Json::array();
    for (const auto &[id, method] : call.store.paymentMethods)
        if (method.ownerAccountId == call.me().id)
            list.push_back(paymentMethodJson(method));
    return list;
}

// Builds the destination in a local record and puts it in the store only at the end, so a refused
// field leaves the saved destination as it was.
Json savePaymentMethod(Call &call) {
    Fields f = call.fields();
    std::string type = f.text("destinationType", 16);
    if (type != "ACCOUNT" && type != "QR")
        throw invalidField("destinationType", "必须是 ACCOUNT 或 QR", "must be ACCOUNT or QR");
    std::string channel = toUpper(f.text("paymentChannel", 32));
    // The pattern knows capitals only, which is why the channel goes through toUpper first.
    if (!std::regex_match(channel, std::regex("^[A-Z0-9_]+$")))
        throw invalidField("paymentChannel", "只能包含字母、数字和下划线",
                           "may hold only letters, digits and underscores");
    std::string currency = f.text("currency", 8);
    if (!isCurrency(currency))
        throw invalidField("currency", "必须是 VND、CNY 或 USD", "must be VND, CNY or USD");
    std::int64_t minAmount = f.integer("minAmountMinor", 1, 100'000'000'000'000);
    std::int64_t maxAmount = f.integer("maxAmountMinor", 1, 100'000'000'000'000);
    // Equal limits are allowed; the destination then takes exactly one amount.
    if (maxAmount < minAmount)
        throw invalidField("maxAmountMinor", "不能小于 minAmountMinor", "must not be below minAmountMinor");
    std::int64_t maxConcurrent = f.integer("maxConcurrentOrders", 1, 100);

    PaymentMethod m;
    m.ownerAccountId = call.me().id;
    m.destinationType = type;
    m.paymentChannel = channel;
    m.currency = currency;
    m.minAmountMinor = minAmount;
    m.maxAmountMinor = maxAmount;
    m.maxConcurrentOrders = maxConcurrent;
    m.updatedAt = call.now;
    // Only the fields of the chosen type are filled in. The others stay unset.
    if (type == "ACCOUNT") {
        m.accountHolder = f.text("accountHolder", 100);
        m.accountNumber = f.text("accountNumber", 64);
        if (m.accountNumber->size() < 4)
            throw invalidField("accountNumber", "至少需要 4 个字符", "must be at least 4 characters long");
        m.bankName = f.optText("bankName", 100);
        // An empty bank name is stored as no bank name.
        if (m.bankName && m.bankName->empty())
            m.bankName.reset();
    } else {
        Id asset = f.integer("qrAssetId", 1, INT64_MAX);
        // The QR code must be one of the member's own uploaded images; an unknown id and another
        // member's image give the same 404.
        auto found = call.store.media.find(asset);
        if (found == call.store.media.end() || found->second.ownerAccountId != call.me().id)
            throw ApiError(404, codes::notFound, "二维码图片不存在，请重新上传",
                           "The QR image was not found; please upload it again");
        m.qrAssetId = asset;
    }
    // One destination of each type: saving again replaces it.
    for (auto &[id, existing] : call.store.paymentMethods)
        if (existing.ownerAccountId == m.ownerAccountId && existing.destinationType == type) {
            // The new record takes over the old id before it overwrites the entry, so the map key
            // and the id inside still agree. Currency plays no part in the match: saving an
            // ACCOUNT in USD replaces an ACCOUNT in VND, while a QR destination stays beside it.
            m.id = id;
            existing = m;
            return paymentMethodJson(existing);
        }
    m.id = call.store.nextId("payment");
    return paymentMethodJson(call.store.paymentMethods.emplace(m.id, m).first->second);
}

Json updateLanguage(Call &call) {
    std::string language;
    // The normalised code is written to the second argument, and that form is stored, not the raw
    // input.
    if (!normaliseLanguage(call.fields().text("language", 16), language))
        throw invalidField("language", "必须是 zh、en、vi、th、hi 或 fil",
                           "must be zh, en, vi, th, hi or fil");
    call.me().language = language;
    return memberProfileJson(call.store, call.me());
}

} // namespace

void registerMemberRoutes(ApiRouter &router) {
    router.json("GET", "/api/v1/members/me", Access::member,
                [](Call &call) { return memberProfileJson(call.store, call.me()); });
    router.json("PUT", "/api/v1/members/me/preferences/language", Access::member, updateLanguage);
    router.json("GET", "/api/v1/members/me/devices", Access::member, devices);
    router.json("POST", "/api/v1/members/me/devices", Access::member, registerDevice);
    router.json("PUT", R"(/api/v1/members/me/devices/(\d+)/heartbeat)", Access::member, heartbeat);
    router.json("GET", "/api/v1/members/me/seller-qualification", Access::member,
                [](Call &call) { return sellerQualificationJson(call.store, call.me()); });
    router.json("GET", "/api/v1/members/me/payment-collection-codes", Access::member, paymentMethods);
    router.json("PUT", "/api/v1/members/me/payment-collection-codes", Access::member, savePaymentMethod);
}

} // namespace quorvel::devserver
