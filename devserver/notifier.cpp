/*
 * Turns an event into a notification: it picks the text for the type, fills in the subject, stores
 * the record and, for members who are not seeded, may print a mail line through the console
 * callback. The text language follows the member's setting, with Chinese and English as the two
 * choices. Preferences decide about the mail line only; the stored record is made either way.
 */
#include "notifier.h"

#include <map>
#include <stdexcept>

namespace quorvel::devserver {

std::string formatMoney(std::int64_t amountMinor, const std::string &currency) {
    bool negative = amountMinor < 0;
    // The sign is removed in unsigned arithmetic, because negating the smallest 64-bit value as a
    // signed number would overflow.
    std::uint64_t value =
        negative ? 0 - static_cast<std::uint64_t>(amountMinor) : static_cast<std::uint64_t>(amountMinor);
    // For VND the amount is taken as whole units; otherwise the last two digits are the decimals,
    // so -5 in USD becomes "-0.05 USD".
    bool decimals = currency != "VND";
    std::uint64_t whole = decimals ? value / 100 : value;
    std::string digits = std::to_string(whole);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits left is a multiple of three: 1234567 has 6
        // left at index 1 and 3 left at index 4, which gives 1,234,567. The test for i > 0 keeps
        // 300000 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    if (decimals) {
        std::uint64_t cents = value % 100;
        // A single digit needs the extra zero, or 5 cents would read as .5.
        grouped += (cents < 10 ? ".0" : ".") + std::to_string(cents);
    }
    return (negative ? "-" : "") + grouped + " " + currency;
}

namespace {

// The table below fills these by position, so their order must not change.
struct Template {
    const char *zhTitle;
    const char *zhContent;
    const char *enTitle;
    const char *enContent;
};

// {task}, {amount} and {other} are replaced from the subject.
const std::map<std::string, Template> &templates() {
    // Built once, on the first call. A type without an entry here makes notify throw. The texts
    // spell out 24 hours and 2 minutes, which are disputeDecisionDelay and receiptWindow in
    // market.h, so a change there needs a change here.
    static const std::map<std::string, Template> t = {
        {"TASK_CANCELLED",
         {"任务已取消", "任务「{task}」已取消，不再接受接单。", "Task cancelled",
          "The task \"{task}\" was cancelled and can no longer be claimed."}},
        {"TASK_EXPIRED",
         {"任务已过期", "任务「{task}」在截止时间前无人接单，已自动关闭。", "Task expired",
          "Nobody claimed \"{task}\" before its deadline, so it was closed."}},
        {"TASK_CLAIMED",
         {"任务已被接单", "{other} 接下了你的任务「{task}」，请按成交付款指引支付 {amount}。",
          "Your task was claimed",
          "{other} claimed your task \"{task}\". Please pay {amount} as the payment instruction says."}},
        {"TASK_CLAIM_SUCCESS",
         {"接单成功", "你已接下任务「{task}」，平台已冻结押金 {amount}。", "Task claimed",
          "You claimed \"{task}\"; a deposit of {amount} is now held by the platform."}},
        {"TRADE_DELIVERED",
         {"卖家已交付作品", "{other} 已提交任务「{task}」的作品，请及时验收。", "Work delivered",
          "{other} delivered the work for \"{task}\". Please review it."}},
        {"TRADE_REWORK",
         {"买家要求返工", "任务「{task}」的买家要求返工，请查看原因后重新提交。", "Rework requested",
          "The buyer of \"{task}\" asked for rework. Please read the reason and deliver again."}},
        {"TRADE_DISPUTED",
         {"交易发起争议", "任务「{task}」的交易已进入争议处理，平台将在 24 小时内处理。", "Trade disputed",
          "The trade for \"{task}\" is in dispute; the platform will decide within 24 hours."}},
        {"TRADE_DISPUTE_RESOLVED",
         {"争议已处理", "任务「{task}」的争议已处理完毕，交易已关闭，押金已退回卖家。", "Dispute resolved",
          "The dispute about \"{task}\" was resolved; the trade is closed and the "
          "deposit returned to the seller."}},
        {"MERCHANT_PAYMENT_TIMEOUT",
         {"买家付款超时", "任务「{task}」的买家未在期限内付款，交易已取消，押金已退回。",
          "Buyer payment timed out",
          "The buyer of \"{task}\" did not pay in time; the trade was cancelled and "
          "your deposit returned."}},
        {"MERCHANT_MARKED_PAID",
         {"买家已付款", "任务「{task}」的买家已标记付款 {amount}，请在 2 分钟内核对并确认收款。",
          "Buyer marked as paid",
          "The buyer of \"{task}\" marked {amount} as paid. Check and confirm the receipt "
          "within 2 minutes."}},
        {"SELLER_CONFIRMED_RECEIPT",
         {"卖家已确认收款", "{other} 已确认收到任务「{task}」的款项 {amount}。", "Receipt confirmed",
          "{other} confirmed receiving {amount} for \"{task}\"."}},
        {"RECEIPT_CONFIRMATION_OVERDUE",
         {"收款确认已超时", "任务「{task}」的收款未在 2 分钟内确认，平台不会自动判定已收款，请联系平台处理。",
          "Receipt confirmation overdue",
          "The receipt for \"{task}\" was not confirmed within 2 minutes. The "
          "platform will not assume payment; please contact support."}},
        {"TRADE_COMPLETED",
         {"交易已完成", "任务「{task}」已验收完成，押金已退回卖家。", "Trade completed",
          "\"{task}\" was accepted; the deposit was returned to the seller."}},
        {"INVITE_ACCEPTED",
         {"邀请已被接受", "{other} 通过你的邀请码加入了平台。", "Invitation accepted",
          "{other} joined the platform with your invitation code."}},
        {"TEAM_MEMBER_JOINED",
         {"新成员加入团队", "{other} 加入了你的创作者团队。", "New team member",
          "{other} joined your creator team."}},
    };
    return t;
}

// Takes the text by value, so the template itself stays intact for the next notification.
std::string fill(std::string text, const NoticeSubject &subject) {
    auto replace = [&](const std::string &key, const std::string &value) {
        // The search goes on behind the inserted value. A task title that itself contains "{task}"
        // would otherwise be found again and again without end.
        for (std::size_t pos = text.find(key); pos != std::string::npos;
             pos = text.find(key, pos + value.size()))
            text.replace(pos, key.size(), value);
    };
    replace("{task}", subject.taskTitle);
    replace("{amount}", subject.amount);
    replace("{other}", subject.otherName);
    return text;
}

} // namespace

Notification &notify(Store &store, const std::function<void(const std::string &)> &console, Id accountId,
                     const std::string &type, const NoticeSubject &subject, Millis at) {
    auto found = templates().find(type);
    // Thrown before an id is drawn or anything is stored.
    if (found == templates().end())
        throw std::logic_error("unknown notification type " + type);
    const Member *member = store.memberById(accountId);
    // The rfind call tests for a prefix, so a code such as "zh-CN" would count as Chinese too. An
    // account without a member record gets Chinese; members with other languages, such as vi or
    // th, get English.
    bool zh = !member || member->language.rfind("zh", 0) == 0;
    const Template &t = found->second;

    Notification n;
    n.id = store.nextId("notice");
    n.accountId = accountId;
    n.type = type;
    n.title = zh ? t.zhTitle : t.enTitle;
    n.content = fill(zh ? t.zhContent : t.enContent, subject);
    // Empty business fields are left unset instead of being stored as empty strings.
    if (!subject.businessType.empty())
        n.businessType = subject.businessType;
    if (!subject.businessId.empty())
        n.businessId = subject.businessId;
    n.createdAt = at;
    // The caller receives a reference to this stored entry, not to the local one.
    auto &stored = store.notifications.emplace(n.id, n).first->second;

    if (member && !member->seeded) {
        const auto &prefs = member->notificationPreferences;
        auto typeSwitch = prefs.typeEnabled.find(type);
        // A type without a switch counts as on, so only an explicit false silences its mail.
        bool typeOn = typeSwitch == prefs.typeEnabled.end() || typeSwitch->second;
        if (prefs.emailEnabled && typeOn)
            console("[mail] to " + member->email + ": " + stored.title + " - " + stored.content);
    }
    return stored;
}

} // namespace quorvel::devserver
