#include "store.h"

namespace quorvel::devserver {

Id Store::nextId(const char *kind) {
    // Each kind counts in its own range, so ids in a log or a screenshot say what they are.
    static const std::map<std::string, Id> bases = {
        {"member", 20001}, {"task", 5001},      {"hold", 7001},    {"trade", 8001},   {"delivery", 9001},
        {"payment", 3001}, {"device", 4001},    {"post", 601},     {"comment", 1201}, {"skill", 301},
        {"version", 351},  {"execution", 2001}, {"notice", 50001}, {"media", 900001}};
    auto found = _counters.find(kind);
    if (found == _counters.end()) {
        auto base = bases.find(kind);
        found = _counters.emplace(kind, base == bases.end() ? 1 : base->second).first;
    }
    return found->second++;
}

Member *Store::memberById(Id id) {
    auto it = members.find(id);
    return it == members.end() ? nullptr : &it->second;
}

Member *Store::memberByEmail(const std::string &email) {
    for (auto &[id, member] : members)
        if (member.email == email)
            return &member;
    return nullptr;
}

FundAccount &Store::fund(Id owner, const std::string &currency) {
    auto key = std::make_pair(owner, currency);
    auto it = funds.find(key);
    if (it == funds.end()) {
        FundAccount account;
        account.ownerAccountId = owner;
        account.currency = currency;
        it = funds.emplace(key, account).first;
    }
    return it->second;
}

} // namespace quorvel::devserver
