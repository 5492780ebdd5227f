#include "routes.h"

#include "market.h"

namespace quorvel::devserver {

namespace {

Task &findTask(Call &call) {
    auto found = call.store.tasks.find(call.pathId());
    if (found == call.store.tasks.end())
        throw notFound("任务", "The task");
    return found->second;
}

Task &ownTask(Call &call) {
    Task &task = findTask(call);
    if (task.publisherAccountId != call.me().id)
        throw ApiError(403, codes::forbidden, "只能操作自己发布的任务",
                       "Only the task's publisher can do this");
    return task;
}

// Tasks newest first.
std::vector<Json> taskList(Call &call, const std::function<bool(const Task &)> &keep) {
    std::vector<Json> list;
    for (auto it = call.store.tasks.rbegin(); it != call.store.tasks.rend(); ++it)
        if (keep(it->second))
            list.push_back(taskJson(it->second));
    return list;
}

Json pool(Call &call) {
    auto type = call.query("type");
    if (type && !type->empty() && !isTaskType(*type))
        throw invalidField("type", "必须是 AI_VIDEO、DOUYIN_PROMOTION 或 COMBINED",
                           "must be AI_VIDEO, DOUYIN_PROMOTION or COMBINED");
    Id me = call.me().id;
    auto list = taskList(call, [&](const Task &t) {
        return t.status == "PUBLISHED" && t.publisherAccountId != me && t.deadlineAt > call.now &&
               (!type || type->empty() || t.type == *type);
    });
    return cursorPage(list, call.query("cursor"), call.pageSize(20, 100));
}

Json mine(Call &call) {
    Id me = call.me().id;
    auto list = taskList(call, [&](const Task &t) { return t.publisherAccountId == me; });
    return cursorPage(list, call.query("cursor"), call.pageSize(20, 100));
}

Json create(Call &call) {
    Fields f = call.fields();
    Task task;
    task.type = f.text("type", 32);
    if (!isTaskType(task.type))
        throw invalidField("type", "必须是 AI_VIDEO、DOUYIN_PROMOTION 或 COMBINED",
                           "must be AI_VIDEO, DOUYIN_PROMOTION or COMBINED");
    task.title = f.text("title", 120);
    task.description = f.optText("description", 4000).value_or("");
    task.amountMinor = f.integer("amountMinor", 1, 100'000'000'000'000);
    task.currency = f.text("currency", 8);
    if (!isCurrency(task.currency))
        throw invalidField("currency", "必须是 VND、CNY 或 USD", "must be VND, CNY or USD");
    auto deadline = parseIso(f.text("deadlineAt", 40));
    if (!deadline)
        throw invalidField("deadlineAt", "必须是 ISO-8601 日期时间，例如 2025-03-01T18:00:00",
                           "must be an ISO-8601 date-time such as 2025-03-01T18:00:00");
    if (*deadline <= call.now)
        throw invalidField("deadlineAt", "必须晚于当前时间", "must lie in the future");
    if (*deadline > call.now + days(366))
        throw invalidField("deadlineAt", "不能晚于一年以后", "must lie within one year");
    task.deadlineAt = *deadline;
    task.id = call.store.nextId("task");
    task.publisherAccountId = call.me().id;
    task.createdAt = call.now;
    return taskJson(call.store.tasks.emplace(task.id, task).first->second);
}

Json submit(Call &call) {
    Task &task = ownTask(call);
    FundHold &hold = Market(call.ctx).publish(task, call.now);
    return {{"task", taskJson(task)}, {"fundHold", fundHoldJson(hold)}};
}

Json cancel(Call &call) {
    Task &task = ownTask(call);
    Market(call.ctx).cancelTask(task, call.now);
    return taskJson(task);
}

void checkClaimable(Call &call, const Task &task) {
    if (task.publisherAccountId == call.me().id)
        throw wrongState(codes::ownTask, "不能接取自己发布的任务",
                         "You cannot claim a task you published yourself");
    if (task.status != "PUBLISHED" || task.deadlineAt <= call.now)
        throw wrongState(codes::taskNotClaimable, "该任务当前不可接单（状态 " + task.status + "）",
                         "This task cannot be claimed now (status " + task.status + ")");
}

Json claimRequirement(Call &call) {
    Task &task = findTask(call);
    checkClaimable(call, task);
    Member &me = call.me();
    std::int64_t deposit = depositFor(task.amountMinor);
    std::int64_t available = call.store.fund(me.id, task.currency).availableMinor;
    const PaymentMethod *destination = payoutDestination(call.store, me.id, task.currency);
    bool allowed = manualClaimAllowed(call.store, me, task);
    Json j;
    j["taskId"] = task.id;
    j["taskAmountMinor"] = task.amountMinor;
    j["currency"] = task.currency;
    j["depositBps"] = depositBps;
    j["depositAmountMinor"] = deposit;
    j["availableBalanceMinor"] = available;
    j["sufficientBalance"] = available >= deposit;
    j["prepaidDeposit"] = prepaidDepositReady(call.store, me);
    j["manualClaimAllowed"] = allowed;
    j["automaticClaimAllowed"] = me.autoClaim.enabled && prepaidDepositReady(call.store, me);
    j["accessReason"] = !destination ? Json("PAYMENT_DESTINATION_REQUIRED")
                        : !allowed   ? Json("PREPAID_DEPOSIT_REQUIRED")
                                     : Json(nullptr);
    j["unfundedMaxAmountMinor"] = unfundedMaxAmount(task.currency);
    j["unfundedAllowedTaskTypes"] = unfundedAllowedTaskTypes();
    j["paymentDestinationType"] = destination ? destination->destinationType : "NONE";
    j["paymentChannel"] = destination ? destination->paymentChannel : "NONE";
    return j;
}

Json claim(Call &call) {
    Task &task = findTask(call);
    Trade &trade = Market(call.ctx).claim(task, call.me(), call.now);
    return tradeJson(call.store, trade, call.now);
}

} // namespace

void registerTaskRoutes(ApiRouter &router) {
    router.json("GET", "/api/v1/tasks/pool/cursor", Access::member, pool);
    router.json("GET", "/api/v1/tasks/mine", Access::member, mine);
    router.json("POST", "/api/v1/tasks", Access::member, create);
    router.json("POST", R"(/api/v1/tasks/(\d+)/submit)", Access::member, submit);
    router.json("POST", R"(/api/v1/tasks/(\d+)/cancel)", Access::member, cancel);
    router.json("GET", R"(/api/v1/tasks/(\d+)/claim-requirement)", Access::member, claimRequirement);
    router.json("POST", R"(/api/v1/tasks/(\d+)/claim)", Access::member, claim);
}

} // namespace quorvel::devserver
