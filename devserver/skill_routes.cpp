#include "routes.h"

namespace quorvel::devserver {

namespace {

SkillExecution &ownExecution(Call &call) {
    auto found = call.store.executions.find(call.pathId());
    if (found == call.store.executions.end() || found->second.ownerAccountId != call.me().id)
        throw notFound("技能运行记录", "The skill run");
    return found->second;
}

void requireRunning(const SkillExecution &e) {
    if (e.status != "RUNNING")
        throw wrongState(codes::wrongState, "该技能运行已结束（" + e.status + "）",
                         "This skill run has already finished (" + e.status + ")");
}

Json skills(Call &call) {
    auto category = call.query("category");
    std::vector<Json> items;
    for (const auto &[id, skill] : call.store.skills)
        if (!category || category->empty() || skill.category == *category)
            items.push_back(skillJson(skill));
    return cursorPage(items, call.query("cursor"), call.pageSize(20, 100));
}

Json executions(Call &call) {
    std::vector<Json> items;
    for (auto it = call.store.executions.rbegin(); it != call.store.executions.rend(); ++it)
        if (it->second.ownerAccountId == call.me().id)
            items.push_back(executionJson(it->second));
    return cursorPage(items, call.query("cursor"), call.pageSize(20, 100));
}

Json start(Call &call) {
    auto skill = call.store.skills.find(call.pathId());
    if (skill == call.store.skills.end())
        throw notFound("技能", "The skill");
    std::string requestId = call.fields().optText("clientRequestId", 100).value_or("");
    Id me = call.me().id;
    for (auto &[id, e] : call.store.executions) {
        if (e.ownerAccountId != me || e.skillId != skill->first)
            continue;
        if (!requestId.empty() && e.clientRequestId == requestId)
            return executionJson(e); // the same start request again
        if (e.status == "RUNNING")
            throw wrongState(codes::alreadyRunning, "该技能已有一个正在运行的任务，请先完成它",
                             "This skill is already running for you; finish that run first");
    }
    SkillExecution e;
    e.id = call.store.nextId("execution");
    e.ownerAccountId = me;
    e.skillId = skill->first;
    e.skillVersionId = skill->second.latestVersion ? skill->second.latestVersion->id : 0;
    e.clientRequestId = requestId;
    e.startedAt = e.heartbeatAt = call.now;
    return executionJson(call.store.executions.emplace(e.id, e).first->second);
}

Json heartbeat(Call &call) {
    SkillExecution &e = ownExecution(call);
    Fields f = call.fields();
    std::int64_t progress = f.integer("progressPercent", 0, 100);
    auto cpu = f.optNumber("cpuPercent", 0, 100000);
    auto memory = f.optInteger("memoryMb", 0, 16 * 1024 * 1024);
    auto completed = f.optInteger("completedCount", 0, 1'000'000);
    requireRunning(e);
    e.progressPercent = progress;
    e.cpuPercent = cpu;
    if (memory)
        e.memoryMb = memory;
    if (completed)
        e.completedCount = *completed;
    e.heartbeatAt = call.now;
    return executionJson(e);
}

Json finish(Call &call) {
    SkillExecution &e = ownExecution(call);
    Fields f = call.fields();
    bool success = f.boolean("success");
    auto completed = f.optInteger("completedCount", 0, 1'000'000);
    auto error = f.optText("errorMessage", 1000);
    requireRunning(e);
    e.status = success ? "SUCCEEDED" : "FAILED";
    if (success)
        e.progressPercent = 100;
    if (completed)
        e.completedCount = *completed;
    e.errorMessage = success ? std::nullopt : error;
    e.heartbeatAt = call.now;
    e.finishedAt = call.now;
    if (success)
        ++call.me().skillSuccessCount;
    return executionJson(e);
}

} // namespace

void registerSkillRoutes(ApiRouter &router) {
    router.json("GET", "/api/v1/skills", Access::member, skills);
    router.json("GET", "/api/v1/skills/executions/mine", Access::member, executions);
    router.json("POST", R"(/api/v1/skills/(\d+)/executions)", Access::member, start);
    router.json("PUT", R"(/api/v1/skills/executions/(\d+)/heartbeat)", Access::member, heartbeat);
    router.json("POST", R"(/api/v1/skills/executions/(\d+)/finish)", Access::member, finish);
}

} // namespace quorvel::devserver
