/*
 * Turns JSON objects into the member's records by one pattern: a JsonFields cursor walks the
 * object, the converters check each value, and the wanted results are stored. A converter whose
 * result is unused still runs its check and moves the cursor on. What an absent key does depends
 * on the converter: jsonInt throws FormatError, while the text, list, flag and date reads used
 * here accept it.
 */
#include "data/models/member_models.h"

namespace quorvel {

AccountInfo AccountInfo::fromJson(const Json &object) {
    JsonFields fields(object);
    AccountInfo info;
    info.accountId = jsonInt(fields["accountId"]);
    // Cannot fail on a missing key, which gives "null", but a hit moves the cursor on. With keys
    // in the listed order, "roles" is then found at the first comparison instead of the second.
    jsonText(fields["status"]);
    info.roles = jsonTextList(fields["roles"]);
    info.permissions = jsonTextList(fields["permissions"]);
    return info;
}

MemberProfile MemberProfile::fromJson(const Json &object) {
    JsonFields fields(object);
    MemberProfile profile;
    // Dropped, yet required: missing, null or "abc" throws, while "12" and 12.9 both pass as 12.
    jsonInt(fields["accountId"]);
    profile.displayName = jsonText(fields["displayName"]);
    jsonText(fields["preferredLanguage"]);
    profile.status = jsonText(fields["status"]);
    jsonText(fields["buyerStatus"]);
    jsonText(fields["sellerCertificationStatus"]);
    jsonInt(fields["sellerCreditScore"]);
    jsonText(fields["sellerTier"]);
    jsonInt(fields["completedTaskCount"]);
    jsonInt(fields["skillSuccessCount"]);
    jsonInt(fields["deviceStabilityScore"]);
    return profile;
}

MemberDevice MemberDevice::fromJson(const Json &object) {
    JsonFields fields(object);
    MemberDevice device;
    device.id = jsonInt(fields["id"]);
    device.deviceType = jsonText(fields["deviceType"]);
    device.osName = jsonText(fields["osName"]);
    device.cpuCores = jsonInt(fields["cpuCores"]);
    device.memoryMb = jsonInt(fields["memoryMb"]);
    device.stabilityScore = jsonInt(fields["stabilityScore"]);
    jsonText(fields["status"]);
    // An unparsable date gives nothing instead of throwing, so a device is kept whatever its dates
    // hold.
    jsonDate(fields["lastSeenAt"]);
    jsonDate(fields["createdAt"]);
    return device;
}

SellerQualification SellerQualification::fromJson(const Json &object) {
    JsonFields fields(object);
    SellerQualification qualification;
    jsonInt(fields["accountId"]);
    qualification.sellerTier = jsonText(fields["sellerTier"]);
    qualification.creditScore = jsonInt(fields["creditScore"]);
    qualification.completedTaskCount = jsonInt(fields["completedTaskCount"]);
    qualification.skillSuccessCount = jsonInt(fields["skillSuccessCount"]);
    qualification.deviceStabilityScore = jsonInt(fields["deviceStabilityScore"]);
    jsonBool(fields["premiumEligible"]);
    jsonInt(fields["requiredCompletedTasks"]);
    jsonInt(fields["requiredSkillSuccesses"]);
    jsonInt(fields["requiredStabilityScore"]);
    return qualification;
}

PaymentCollectionMethod PaymentCollectionMethod::fromJson(const Json &object) {
    JsonFields fields(object);
    PaymentCollectionMethod method;
    jsonInt(fields["id"]);
    method.destinationType = jsonText(fields["destinationType"]);
    method.paymentChannel = jsonText(fields["paymentChannel"]);
    method.currency = jsonText(fields["currency"]);
    jsonInt(fields["minAmountMinor"]);
    jsonInt(fields["maxAmountMinor"]);
    jsonInt(fields["maxConcurrentOrders"]);
    method.status = jsonText(fields["status"]);
    // Optional covers only a missing or null value; a present one that is no integer, such as
    // "abc", still throws.
    method.qrAssetId = jsonOptionalInt(fields["qrAssetId"]);
    method.accountHolder = jsonOptionalText(fields["accountHolder"]);
    method.accountNumber = jsonOptionalText(fields["accountNumber"]);
    method.bankName = jsonOptionalText(fields["bankName"]);
    return method;
}

} // namespace quorvel
