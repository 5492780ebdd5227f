#pragma once

#include "data/models/json_convert.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// Records of the member's own data. Each fromJson reads every key of the
// service's object in order (dropped keys too, so a bad one fails the record)
// and keeps only the fields below.

// The signed-in account ("/api/v1/auth/me").
struct AccountInfo {
    qint64 accountId = 0;
    QStringList roles;
    QStringList permissions;

    static AccountInfo fromJson(const Json &object);
    bool operator==(const AccountInfo &) const = default;
};

struct MemberProfile {
    QString displayName;
    QString status;

    static MemberProfile fromJson(const Json &object);
    bool operator==(const MemberProfile &) const = default;
};

struct MemberDevice {
    qint64 id = 0;
    QString deviceType;
    QString osName;
    qint64 cpuCores = 0;
    qint64 memoryMb = 0;
    qint64 stabilityScore = 0;

    static MemberDevice fromJson(const Json &object);
    bool operator==(const MemberDevice &) const = default;
};

struct SellerQualification {
    QString sellerTier;
    qint64 creditScore = 0;
    qint64 completedTaskCount = 0;
    qint64 skillSuccessCount = 0;
    qint64 deviceStabilityScore = 0;

    static SellerQualification fromJson(const Json &object);
    bool operator==(const SellerQualification &) const = default;
};

// A destination buyers pay this member to: an account ("ACCOUNT") or a QR image ("QR").
struct PaymentCollectionMethod {
    QString destinationType;
    QString paymentChannel;
    QString currency;
    QString status;
    std::optional<qint64> qrAssetId;
    std::optional<QString> accountHolder;
    std::optional<QString> accountNumber;
    std::optional<QString> bankName;

    static PaymentCollectionMethod fromJson(const Json &object);
    bool operator==(const PaymentCollectionMethod &) const = default;
};

} // namespace quorvel
