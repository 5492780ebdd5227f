#pragma once

#include "data/models/platform_models.h"
#include "data/network/api_client.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// The endpoint catalogue: every service operation as one ApiClient call with
// its method, path, query and body, and the conversion of its result. Record
// results need "data" to be an object and list results an array or null;
// anything else fails with FormatError. Transport and envelope failures are
// the client's ApiException, passed on unchanged.
class PlatformApi {
public:
    explicit PlatformApi(QString baseUrl, ApiTimeouts timeouts = {});
    explicit PlatformApi(std::unique_ptr<ApiClient> client);
    ~PlatformApi();

    PlatformApi(const PlatformApi &) = delete;
    PlatformApi &operator=(const PlatformApi &) = delete;

    ApiClient &client() { return *_client; }

    void applySession(const LoginSession &session);
    void clearSession();
    void close();

    // Source of the microseconds since the epoch used in request identifiers.
    void setMicrosecondClock(std::function<qint64()> clock);

    // Auth and member.
    QCoro::Task<void> sendEmailOtp(QString email, QString language);
    QCoro::Task<LoginSession> login(QString identifier, QString otpCode);
    QCoro::Task<AccountInfo> me();
    QCoro::Task<std::optional<Json>> logout();
    QCoro::Task<MemberProfile> memberProfile();
    QCoro::Task<MemberProfile> updatePreferredLanguage(QString language);
    QCoro::Task<QList<MemberDevice>> devices();
    QCoro::Task<MemberDevice> registerDevice(QString deviceType, QString fingerprint, QString osName);
    QCoro::Task<MemberDevice> heartbeatDevice(qint64 deviceId, qint64 cpuCores, qint64 memoryMb);
    QCoro::Task<SellerQualification> sellerQualification();
    QCoro::Task<QList<PaymentCollectionMethod>> paymentCollectionMethods();
    QCoro::Task<PaymentCollectionMethod> savePaymentAccount(QString accountHolder, QString accountNumber,
                                                            std::optional<QString> bankName, QString currency,
                                                            QString paymentChannel);
    QCoro::Task<PaymentCollectionMethod> savePaymentQr(QString currency, QString paymentChannel,
                                                       qint64 qrAssetId);

    // Tasks, trades and funds.
    QCoro::Task<CursorPage<TaskItem>> taskPool();
    QCoro::Task<CursorPage<TaskItem>> myTasks();
    // The page of the member's tasks that starts at `cursor` (the first page without one).
    QCoro::Task<CursorPage<TaskItem>> myTasks(std::optional<QString> cursor);
    // role: "buyer" or "seller".
    QCoro::Task<CursorPage<TradeOrder>> myTrades(QString role);
    QCoro::Task<TaskItem> createTask(CreateTaskInput input);
    QCoro::Task<FundedTask> publishTask(qint64 taskId);
    QCoro::Task<TaskItem> cancelTask(qint64 taskId);
    QCoro::Task<ClaimRequirement> claimRequirement(qint64 taskId);
    QCoro::Task<TradeOrder> claimTask(qint64 taskId);
    QCoro::Task<TradeOrder> deliver(qint64 tradeId, QString workUrl, QString notes);
    QCoro::Task<TradeOrder> accept(qint64 tradeId);
    QCoro::Task<TradeOrder> requestRework(qint64 tradeId, QString reason);
    QCoro::Task<TradeOrder> dispute(qint64 tradeId, QString reason);
    QCoro::Task<QByteArray> paymentCode(qint64 tradeId);
    QCoro::Task<TradeOrder> confirmPaymentReceipt(qint64 tradeId, qint64 confirmedAmountMinor);
    QCoro::Task<AutoClaimSettings> autoClaimSettings();
    QCoro::Task<AutoClaimSettings> updateAutoClaimSettings(QString currency, bool enabled,
                                                           qint64 maxAmountMinor, qint64 maxConcurrentOrders,
                                                           qint64 minAmountMinor, QStringList taskTypes);
    QCoro::Task<FundAccount> fundAccount();
    QCoro::Task<FundAccount> creditDemo();

    // Community, skills, notifications and media.
    QCoro::Task<CursorPage<CommunityPost>> communityPosts();
    QCoro::Task<CommunityPost> createCommunityPost(QString category, QString title, QString content);
    QCoro::Task<CommunityPost> likeCommunityPost(qint64 postId);
    QCoro::Task<CursorPage<CommunityComment>> communityComments(qint64 postId);
    QCoro::Task<CommunityComment> createCommunityComment(qint64 postId, QString content);
    QCoro::Task<QList<LeaderboardEntry>> leaderboard();
    QCoro::Task<InviteInfo> inviteInfo();
    QCoro::Task<SocialProfile> socialProfile();
    QCoro::Task<CursorPage<SkillItem>> skills();
    QCoro::Task<CursorPage<SkillExecution>> skillExecutions();
    QCoro::Task<SkillExecution> startSkill(qint64 skillId);
    QCoro::Task<SkillExecution> heartbeatSkill(qint64 executionId);
    QCoro::Task<SkillExecution> finishSkill(qint64 executionId);
    QCoro::Task<CursorPage<NotificationItem>> notifications(bool unreadOnly);
    QCoro::Task<qint64> unreadNotificationCount();
    QCoro::Task<NotificationItem> markNotificationRead(qint64 notificationId);
    QCoro::Task<NotificationEmailPreferences> notificationPreferences();
    QCoro::Task<NotificationEmailPreferences> updateNotificationPreferences(bool emailEnabled,
                                                                            QMap<QString, bool> typeEnabled);
    // Returns the new asset's number.
    QCoro::Task<qint64> uploadMedia(QByteArray bytes, QString contentType, QString fileName);
    QCoro::Task<QByteArray> paymentCollectionQr(qint64 assetId);

private:
    QString _requestId(const QString &prefix) const;

    std::unique_ptr<ApiClient> _client;
    std::function<qint64()> _microsecondClock;
};

} // namespace quorvel
