/*
 * Plays the scheduled part of the simulation: seeded members pay, deliver and review, deadlines
 * pass, notices appear and the task pool is refilled. catchUp asks Timeline for the earliest due
 * event, applies it at its own due time and asks again until nothing is due. There is no stored
 * queue: each round scans the store and derives the events from the state it finds. An applied
 * event must therefore change the state that offered it, or the next round would offer it again.
 */
#include "timeline.h"

#include "api_error.h"
#include "api_router.h"
#include "auto_claim.h"
#include "market.h"
#include "notifier.h"
#include "seed.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace quorvel::devserver {

namespace {

// One thing that becomes due at a moment on the server's clock.
struct Due {
    // The moment the event was due, which may lie well before now; it is also the time handed to
    // apply.
    Millis at = 0;
    // The closures hold references to tasks, trades and members in the store, so they are meant to
    // run at once, before anything could remove those entries.
    std::function<void(Millis)> apply;
};

class Timeline {
public:
    Timeline(ServerContext &ctx, Millis now) : _ctx(ctx), _store(ctx.store), _market(ctx), _now(now) {}

    // The earliest event due at or before now, if any.
    std::optional<Due> next() {
        // Every call starts afresh, because the event applied last may have created, moved or
        // cancelled others.
        _best.reset();
        for (auto &[id, task] : _store.tasks)
            taskEvents(task);
        for (auto &[id, trade] : _store.trades)
            tradeEvents(trade);
        for (auto &[id, member] : _store.members)
            memberEvents(member);
        poolEvent();
        return _best;
    }

private:
    // Keeps only the earliest offer that is not in the future. On a tie the first one offered
    // stays, so tasks go before trades, trades before members, and the pool comes last. With now
    // at 100, offers at 90, 70 and 70 leave the first 70.
    void offer(Millis at, std::function<void(Millis)> apply) {
        if (at > _now || (_best && _best->at <= at))
            return;
        _best = Due{at, std::move(apply)};
    }

    Member *member(Id id) { return _store.memberById(id); }

    void taskEvents(Task &task) {
        if (task.status != "PUBLISHED")
            return;
        offer(task.deadlineAt, [this, &task](Millis at) { _market.expireTask(task, at); });
        const Member *publisher = member(task.publisherAccountId);
        // Only tasks of signed-in members qualify, and only until one attempt has been made.
        if (publisher && !publisher->seeded && !task.seededClaimTried && task.publishedAt)
            offer(*task.publishedAt + timing::sellerClaimsMemberTask,
                  [this, &task](Millis at) { seededClaim(task, at); });
    }

    // A seeded seller takes a task that a signed-in member published, so the
    // member sees the buyer's side of a trade too.
    void seededClaim(Task &task, Millis at) {
        // Set before anything can go wrong: with no seller or a refused claim the task stays
        // published, and without the flag it would be offered again in every round.
        task.seededClaimTried = true;
        std::vector<Member *> sellers;
        for (auto &[id, m] : _store.members)
            if (m.seeded && m.persona.claimsMemberTasks && payoutDestination(_store, m.id, task.currency))
                sellers.push_back(&m);
        if (sellers.empty())
            return;
        // The task id picks the seller, so the choice is repeatable: id 7 among 3 sellers gives
        // index 1.
        Member &seller = *sellers[static_cast<std::size_t>(task.id) % sellers.size()];
        FundAccount &fund = _store.fund(seller.id, task.currency);
        // Raises the fund to the deposit but never lowers it: with a deposit of 500, a balance of
        // 300 becomes 500 and one of 800 stays.
        fund.availableMinor = std::max(fund.availableMinor, depositFor(task.amountMinor));
        try {
            _market.claim(task, seller, at);
        } catch (const ApiError &) {
            // The task stays in the pool for the members.
        }
    }

    void tradeEvents(Trade &trade) {
        const Member *buyer = member(trade.buyerAccountId);
        const Member *seller = member(trade.sellerAccountId);
        // A trade with a missing party gets no events at all.
        if (!buyer || !seller)
            return;
        // Before a checkout exists, the buyer decides which single step is scheduled: a signed-in
        // buyer is marked paid after 10 seconds, a prompt seeded one after 5, and any other seeded
        // buyer runs into the payment deadline.
        if (isOpenTrade(trade) && !trade.checkout) {
            if (!buyer->seeded)
                offer(trade.claimedAt + timing::memberPaymentMarked,
                      [this, &trade](Millis at) { _market.markPaid(trade, at); });
            else if (buyer->persona.paysPromptly)
                offer(trade.claimedAt + timing::buyerMarksPaid,
                      [this, &trade](Millis at) { _market.markPaid(trade, at); });
            else
                offer(trade.paymentDeadlineAt,
                      [this, &trade](Millis at) { _market.paymentTimedOut(trade, at); });
        }
        if (isOpenTrade(trade) && trade.checkout && trade.checkout->status == "MERCHANT_MARKED_PAID") {
            const CheckoutPayment &c = *trade.checkout;
            // A seeded seller confirms exactly the checkout's amount. The overdue step below is
            // offered as well, and the earlier of the two wins.
            if (seller->seeded)
                offer(*c.merchantMarkedPaidAt + timing::sellerConfirmsReceipt, [this, &trade](Millis at) {
                    _market.confirmReceipt(trade, trade.checkout->amountMinor, at);
                });
            // The extra millisecond makes the receipt overdue only after the deadline has passed,
            // not at the deadline itself.
            offer(*c.receiptConfirmationDeadlineAt + 1,
                  [this, &trade](Millis at) { _market.receiptOverdue(trade, at); });
        }
        bool paymentConfirmed = trade.checkout && trade.checkout->status == "SELLER_CONFIRMED";
        if (seller->seeded && paymentConfirmed &&
            (trade.status == "CLAIMED" || trade.status == "REWORK_REQUIRED")) {
            // Counts from the later of the two moments. If payment was confirmed at 50 s and
            // rework requested at 200 s, the delivery is due at 215 s, not before the request.
            Millis since = std::max(trade.statusChangedAt, *trade.checkout->sellerConfirmedAt);
            offer(since + timing::sellerDelivers, [this, &trade](Millis at) { seededDelivery(trade, at); });
        }
        if (trade.status == "DELIVERED" && paymentConfirmed) {
            Millis since = std::max(*trade.deliveredAt, *trade.checkout->sellerConfirmedAt);
            // A picky buyer asks for rework once, while reworkCount is still 0, and accepts the
            // next delivery. The flag is copied into the closure because buyer is a local pointer.
            if (buyer->seeded)
                offer(since + timing::buyerReviews, [this, &trade, picky = buyer->persona.picky](Millis at) {
                    if (picky && trade.reworkCount == 0)
                        _market.requestRework(
                            trade, "请把片头缩短到 3 秒以内。 Please keep the intro under 3 seconds.", at);
                    else
                        _market.accept(trade, at);
                });
            else
                offer(*trade.deliveredAt + autoAcceptDelay,
                      [this, &trade](Millis at) { _market.accept(trade, at); });
        }
        if (trade.status == "DISPUTED" && trade.disputedAt)
            offer(*trade.disputedAt + disputeDecisionDelay,
                  [this, &trade](Millis at) { _market.resolveDispute(trade, at); });
    }

    void seededDelivery(Trade &trade, Millis at) {
        // Numbers the delivery for the link, the text and the request id: the second delivery of
        // trade 12 gets the id "seeded-12-2", so each delivery has its own.
        auto n = std::to_string(trade.deliveries.size() + 1);
        _market.deliver(trade,
                        "https://works.quorvel.example/deliveries/" + std::to_string(trade.id) + "/" + n,
                        n == "1" ? "第 1 版成片，请查收。 First cut, ready for review."
                                 : "已按要求修改。 Revised as requested.",
                        "seeded-" + std::to_string(trade.id) + "-" + n, at);
    }

    void memberEvents(Member &m) {
        if (!m.seeded && !m.inviteAcceptedShown)
            offer(m.createdAt + timing::inviteAccepted, [this, &m](Millis at) {
                // The due time is fixed by createdAt and never moves, so only this flag stops the
                // event from returning. The team notice below works the same way.
                m.inviteAcceptedShown = true;
                ++m.inviteCount;
                notifyAbout(m, "INVITE_ACCEPTED", "INVITE", "Ngọc Anh", at);
            });
        if (!m.seeded && !m.teamJoinShown)
            offer(m.createdAt + timing::teamMemberJoined, [this, &m](Millis at) {
                m.teamJoinShown = true;
                notifyAbout(m, "TEAM_MEMBER_JOINED", "TEAM", "Ngọc Anh", at);
            });
        if (m.autoClaim.enabled) {
            // The first attempt is due at updatedAt, and later ones 15 seconds after the previous
            // attempt.
            Millis due = m.autoClaim.lastAttemptAt ? *m.autoClaim.lastAttemptAt + timing::autoClaimInterval
                                                   : m.autoClaim.updatedAt;
            offer(due, [this, &m](Millis at) {
                attemptAutoClaim(_market, _store, m, at);
                // After a long jump of the clock, skip the rounds nobody would have seen.
                m.autoClaim.lastAttemptAt = std::max(at, _now - timing::autoClaimInterval);
            });
        }
    }

    void notifyAbout(Member &m, const std::string &type, const std::string &businessType,
                     const std::string &other, Millis at) {
        NoticeSubject subject;
        subject.businessType = businessType;
        subject.businessId = m.inviteCode;
        subject.otherName = other;
        notify(_store, _ctx.console, m.id, type, subject, at);
    }

    // The seeded buyers keep the pool from running dry during a long session.
    void poolEvent() {
        // Tasks published by signed-in members do not count towards the minimum of 6.
        int open = 0;
        for (const auto &[id, task] : _store.tasks) {
            const Member *publisher = _store.memberById(task.publisherAccountId);
            if (task.status == "PUBLISHED" && publisher && publisher->seeded)
                ++open;
        }
        if (open >= timing::minimumSeededPool)
            return;
        offer(_store.lastReplenishAt + timing::replenishInterval, [this](Millis at) {
            const auto &templates = seedTaskTemplates();
            // The counter walks through the templates in turn and wraps round: count 7 with 5
            // templates uses index 2. The template list must not be empty, or the remainder would
            // divide by zero.
            publishSeedTask(_ctx, templates[_store.replenishCount++ % templates.size()], at);
            // Capped like the auto-claim rounds, so a long jump adds a task or two and not one for
            // every minute skipped.
            _store.lastReplenishAt = std::max(at, _now - timing::replenishInterval);
        });
    }

    ServerContext &_ctx;
    Store &_store;
    Market _market;
    Millis _now;
    std::optional<Due> _best;
};

} // namespace

void catchUp(ServerContext &ctx, Millis now) {
    Timeline timeline(ctx, now);
    // Bounded, so a very long jump of the clock cannot hold the lock for long.
    for (int i = 0; i < 5000; ++i) {
        auto due = timeline.next();
        if (!due)
            return;
        try {
            // The step gets its own due time, not now, so follow-up delays count from when it
            // should have happened.
            due->apply(due->at);
        } catch (const ApiError &error) {
            // A refused step ends the whole pass, because its state may be unchanged and it would
            // then be offered again at once. Other due events wait for the next call. Refused
            // seeded claims do not get here, as seededClaim catches them.
            ctx.console(std::string("a scheduled step was refused: ") + error.en);
            return;
        }
    }
}

} // namespace quorvel::devserver
