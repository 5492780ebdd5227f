/*
 * Fills a store with a demonstration world: members with money, payment destinations and devices,
 * past trades, open tasks, community posts and skills. seedStore drives it all, and members go in
 * first, since the later steps refer to their fixed ids and seedHistory dereferences the members
 * it looks up. Tasks and trades are not written as finished records; they go through Market, so
 * its rules apply to them as well. Times are counted back from the one `now` passed in, which
 * keeps the records consistent with each other.
 */
#include "seed.h"

#include "market.h"
#include "png_image.h"
#include "secure_random.h"

namespace quorvel::devserver {

namespace {

// Fixed ids, so the tables below can name authors, publishers and sellers before any member
// exists.
constexpr Id lan = 10001, chen = 10002, minh = 10003, lina = 10004, somchai = 10005, maria = 10006;

// Rows are filled by position, and the five counts at the end share one type, so the compiler does
// not notice if two are swapped. For Lan they mean 14 completed tasks, 31 collaborations, 780
// points, 6 skill successes and 3 invites.
struct SeedMember {
    Id id;
    const char *email;
    const char *name;
    const char *language;
    SeedPersona persona;
    std::int64_t pastCompleted, pastCollaborations, pastPoints, skillSuccesses, invites;
};

const std::vector<SeedMember> &seedMembers() {
    static const std::vector<SeedMember> list = {
        {lan, "lan.nguyen@seed.quorvel.example", "Lan Nguyễn", "vi", {true, false, false}, 14, 31, 780, 6, 3},
        {chen, "chen.wei@seed.quorvel.example", "陈伟", "zh", {true, true, false}, 9, 22, 540, 4, 5},
        {minh, "minh.tran@seed.quorvel.example", "Minh Trần", "vi", {true, false, true}, 27, 35, 1260, 12, 2},
        {lina, "li.na@seed.quorvel.example", "李娜", "zh", {true, false, true}, 21, 29, 990, 11, 7},
        {somchai,
         "somchai.p@seed.quorvel.example",
         "Somchai P.",
         "th",
         {false, false, false},
         3,
         8,
         160,
         1,
         0},
        {maria,
         "maria.santos@seed.quorvel.example",
         "Maria Santos",
         "fil",
         {true, false, true},
         17,
         24,
         830,
         9,
         4},
    };
    return list;
}

// Stores the picture first and returns its id, which the payment method keeps as its link to the
// image. The label decides the module pattern.
Id addQrImage(Store &store, Id owner, const std::string &label, Millis at) {
    MediaAsset asset;
    asset.id = store.nextId("media");
    asset.ownerAccountId = owner;
    asset.contentType = "image/png";
    asset.fileName = "payment-qr-" + std::to_string(owner) + ".png";
    asset.bytes = placeholderQrPng(label);
    asset.createdAt = at;
    store.media.emplace(asset.id, asset);
    return asset.id;
}

void addDestination(Store &store, Id owner, const std::string &type, const std::string &channel,
                    const std::string &currency, Millis at, const std::string &holder = {},
                    const std::string &number = {}, const std::string &bank = {}) {
    PaymentMethod m;
    m.id = store.nextId("payment");
    m.ownerAccountId = owner;
    m.destinationType = type;
    m.paymentChannel = channel;
    m.currency = currency;
    m.updatedAt = at;
    // The type picks one of two shapes. A QR destination gets an image and ignores holder, number
    // and bank; any other type stores the account fields and no image. An empty bank stays unset
    // and so reads as null in the JSON, whereas an empty holder or number would be sent as empty
    // text.
    if (type == "QR") {
        m.qrAssetId = addQrImage(store, owner, channel + "-" + std::to_string(owner), at);
    } else {
        m.accountHolder = holder;
        m.accountNumber = number;
        if (!bank.empty())
            m.bankName = bank;
    }
    store.paymentMethods.emplace(m.id, m);
}

void addDevice(Store &store, Id owner, const std::string &type, const std::string &os, std::int64_t cores,
               std::int64_t memory, std::int64_t score, Millis at) {
    Device d;
    d.id = store.nextId("device");
    d.ownerAccountId = owner;
    // Built from type and owner, for example ANDROID-10004-seed. Two devices of one type for the
    // same owner would share a fingerprint, so the calls in seedStore give each owner different
    // types.
    d.fingerprint = type + "-" + std::to_string(owner) + "-seed";
    d.deviceType = type;
    d.osName = os;
    d.cpuCores = cores;
    d.memoryMb = memory;
    d.stabilityScore = score;
    d.lastSeenAt = at;
    // Counted from the last sighting and not from now, so a device is never registered after it
    // was last seen.
    d.createdAt = at - days(40);
    store.devices.emplace(d.id, d);
}

// `ageHours` is the post's age at seeding time. Comments sit inside the row of their post because
// they need its id, which exists only once the post is created.
struct PostSeed {
    Id author;
    const char *category;
    const char *title;
    const char *content;
    int pastLikes;
    int ageHours;
    std::vector<std::pair<Id, const char *>> comments;
};

void seedCommunity(Store &store, Millis now) {
    const std::vector<PostSeed> posts = {
        {minh,
         "SHOWCASE",
         "30-second coffee ad made with AI video",
         "Storyboard in 20 minutes, three rendering passes, colour grade by hand. The client accepted the "
         "first "
         "cut.",
         42,
         30,
         {{lan, "The latte-art shot looks real. Which model did you use for the pour?"},
          {maria, "Love the pacing!"}}},
        {lina,
         "WORKFLOW",
         "我的抖音推广交付流程（附检查清单）",
         "接单后先确认收款，再出脚本和分镜；每次交付都附上数据截图和投放时间表，返工率明显下降。",
         57,
         52,
         {{chen, "检查清单很实用，已收藏。"},
          {minh, "Confirming the payment first saved me twice this month."}}},
        {maria,
         "HELP",
         "How do you price combined AI video + promotion jobs?",
         "I usually quote the video and the promotion separately and add 10 %. Is that common here?",
         8,
         9,
         {{lina, "我一般按投放天数另算推广费用。"}}},
        {chen,
         "SHOWCASE",
         "中秋节品牌祝福短片",
         "用 AI 生成的水墨风格转场，全片 45 秒，客户很满意。",
         35,
         80,
         {}},
        {lan,
         "WORKFLOW",
         "Checklist before you press deliver",
         "Export in 1080×1920, burn in subtitles, upload to a link that does not expire, write what changed.",
         23,
         120,
         {{somchai, "Useful, thanks!"}}},
    };
    for (const auto &seed : posts) {
        Post p;
        p.id = store.nextId("post");
        p.authorAccountId = seed.author;
        p.category = seed.category;
        p.title = seed.title;
        p.content = seed.content;
        p.pastLikes = seed.pastLikes;
        p.createdAt = now - hours(seed.ageHours);
        p.updatedAt = p.createdAt;
        // The store receives a copy, so the post must be complete by now; afterwards `p` only
        // lends its id and date to the comments.
        store.posts.emplace(p.id, p);
        // Comments follow their post after 15, 55, 95 minutes and so on. The youngest post is 9
        // hours old, so its comments still lie in the past; a much younger post could end up with
        // comments in the future.
        int minutesLater = 15;
        for (const auto &[author, text] : seed.comments) {
            Comment c;
            c.id = store.nextId("comment");
            c.postId = p.id;
            c.authorAccountId = author;
            c.content = text;
            c.createdAt = p.createdAt + minutes(minutesLater);
            minutesLater += 40;
            store.comments.emplace(c.id, c);
        }
    }
}

// Each skill gets exactly one version; release notes, minimum client version and publishing date
// are the same for all of them.
void seedSkills(Store &store, Millis now) {
    struct SkillSeed {
        const char *code, *name, *description, *category, *version;
    };
    const std::vector<SkillSeed> skills = {
        {"storyboard-gen", "Storyboard generator", "Turns a brief into a shot list with timings and prompts.",
         "VIDEO", "2.3.1"},
        {"subtitle-burner", "字幕压制", "自动识别语音并把双语字幕压制进成片。", "VIDEO", "1.8.0"},
        {"douyin-title-lab", "抖音标题实验室", "为同一条视频生成 10 个标题并预估点击率。", "PROMOTION",
         "1.2.4"},
        {"hashtag-planner", "Hashtag planner",
         "Suggests trending hashtags for short-video promotion by region.", "PROMOTION", "0.9.7"},
        {"script-polisher", "Script polisher", "Rewrites a voice-over script to a target length and tone.",
         "COPYWRITING", "3.0.0"},
        {"batch-renderer", "Batch renderer", "Queues several renders overnight and reports the results.",
         "AUTOMATION", "1.0.2"},
    };
    for (const auto &seed : skills) {
        Skill s;
        s.id = store.nextId("skill");
        s.code = seed.code;
        s.name = seed.name;
        s.description = seed.description;
        s.category = seed.category;
        SkillVersion v;
        v.id = store.nextId("version");
        v.versionNo = seed.version;
        // The path is made of code and version, so batch-renderer at 1.0.2 ends in
        // batch-renderer/1.0.2.zip.
        v.packageUrl =
            std::string("https://cdn.quorvel.example/skills/") + seed.code + "/" + seed.version + ".zip";
        v.releaseNotes = "Faster start-up and clearer progress reports.";
        v.minClientVersion = "1.5.0";
        v.publishedAt = now - days(12);
        // Has to be set before the skill is copied into the store, or skillJson would report no
        // version.
        s.latestVersion = v;
        store.skills.emplace(s.id, s);
    }
}

// Past trades between seeded members, run through the ordinary rules so that
// they leave the same records and notifications a live trade would.
void seedHistory(ServerContext &ctx, Millis now) {
    Market market(ctx);
    Store &store = ctx.store;
    // Plays one trade from publishing to acceptance on a made-up clock: claimed after 2 h, paid at
    // 2 h 03, receipt confirmed at 2 h 04, delivered at 30 h, accepted at 34 h. `start` must lie
    // more than 34 hours back, or the trade would end in the future; the two calls use 6 and 4
    // days.
    auto completed = [&](const TaskTemplate &t, Id seller, Millis start) {
        Task &task = publishSeedTask(ctx, t, start);
        // The seller must already be in the store, because the looked-up pointer is dereferenced.
        Trade &trade = market.claim(task, *store.memberById(seller), start + hours(2));
        market.markPaid(trade, start + hours(2) + minutes(3));
        market.confirmReceipt(trade, trade.amountMinor, start + hours(2) + minutes(4));
        market.deliver(trade, "https://works.quorvel.example/deliveries/" + std::to_string(trade.id) + "/1",
                       "Final cut with subtitles.", "seed-" + std::to_string(trade.id), start + hours(30));
        market.accept(trade, start + hours(34));
    };
    completed({lan, "AI_VIDEO", "Product teaser for a rice-noodle brand",
               "15-second teaser, vertical, Vietnamese voice-over.", 900'000, "VND", 7},
              minh, now - days(6));
    completed(
        {chen, "DOUYIN_PROMOTION", "抖音探店推广：火锅店开业", "三条探店视频，投放三天。", 80'000, "CNY", 7},
        lina, now - days(4));

    // One trade still delivered and waiting for its seeded buyer's review.
    Task &task = publishSeedTask(ctx,
                                 {maria, "AI_VIDEO", "AI-animated recipe clips (series of 3)",
                                  "Three 20-second recipe clips in a hand-drawn style.", 1'200'000, "VND", 6},
                                 now - hours(20));
    Trade &trade = market.claim(task, *store.memberById(minh), now - hours(19));
    market.markPaid(trade, now - hours(19) + minutes(2));
    market.confirmReceipt(trade, trade.amountMinor, now - hours(19) + minutes(3));
}

} // namespace

// Rows are filled by position: publisher, type, title, description, amount, currency and days to
// the deadline. The publishers are seeded members. The list is built once and kept, so the
// returned reference stays valid.
const std::vector<TaskTemplate> &seedTaskTemplates() {
    static const std::vector<TaskTemplate> list = {
        {lan, "AI_VIDEO", "Short product video for a coffee brand",
         "A 30-second vertical video introducing our new cold brew. Vietnamese subtitles, upbeat music.",
         1'500'000, "VND", 7},
        {chen, "AI_VIDEO", "AI 动画短片：中秋节品牌祝福",
         "45 秒水墨风格动画，需包含品牌标志和祝福语，竖屏 1080×1920。", 120'000, "CNY", 10},
        {lan, "DOUYIN_PROMOTION", "Promote a new milk tea shop on Douyin",
         "Three posts over one week with location tags; report views and visits.", 800'000, "VND", 5},
        {somchai, "COMBINED", "AI video + Douyin campaign for a skincare launch",
         "Produce a 20-second hero video and run a two-week promotion with weekly reports.", 4'500'000, "VND",
         14},
        {chen, "DOUYIN_PROMOTION", "抖音达人探店推广", "邀请本地达人拍摄探店视频一条，并投放 3 天。", 60'000,
         "CNY", 6},
        {maria, "COMBINED", "Travel vlog teaser with promotion",
         "Edit a 40-second teaser from our footage with AI transitions and promote it for three days.",
         1'800'000, "VND", 9},
        {chen, "COMBINED", "AI 视频 + 抖音投放：新品耳机",
         "制作 30 秒产品视频并完成两周投放，附每周数据报告。", 250'000, "CNY", 14},
        {somchai, "AI_VIDEO", "Explainer video for a delivery app", "", 600'000, "VND", 4},
        {maria, "AI_VIDEO", "Wedding highlight reel with AI effects",
         "Two-minute highlight reel from raw footage; soft colour grade, slow-motion effects.", 2'500'000,
         "VND", 12},
    };
    return list;
}

Task &publishSeedTask(ServerContext &ctx, const TaskTemplate &t, Millis at) {
    Store &store = ctx.store;
    Task task;
    task.id = store.nextId("task");
    task.publisherAccountId = t.publisher;
    task.type = t.type;
    task.title = t.title;
    task.description = t.description;
    task.amountMinor = t.amountMinor;
    task.currency = t.currency;
    // The deadline runs from the publishing time, not from now: the first template goes out 27
    // hours back with 7 days, which leaves 5 days and 21 hours.
    task.deadlineAt = at + days(t.deadlineDays);
    task.createdAt = at;
    // Publishing works on the element inside the store and not on the local `task`, so whatever it
    // changes is kept and the returned reference shows it.
    Task &stored = store.tasks.emplace(task.id, task).first->second;
    Market(ctx).publish(stored, at);
    return stored;
}

// Meant for one call on a fresh store: `emplace` would keep a member that is already there, but
// destinations, devices and posts are added without a check for earlier ones, and the balances are
// set again.
void seedStore(ServerContext &ctx, Millis now) {
    Store &store = ctx.store;
    for (const auto &seed : seedMembers()) {
        Member m;
        m.id = seed.id;
        m.email = seed.email;
        m.displayName = seed.name;
        m.language = seed.language;
        m.createdAt = now - days(90);
        m.seeded = true;
        m.persona = seed.persona;
        // Drawn at random, so the seeded members' codes change from one seeding to the next.
        m.inviteCode = randomInviteCode(8);
        m.pastCompletedTasks = seed.pastCompleted;
        m.pastCollaborations = seed.pastCollaborations;
        m.pastRewardPoints = seed.pastPoints;
        m.skillSuccessCount = seed.skillSuccesses;
        m.inviteCount = seed.invites;
        m.inviteAcceptedShown = m.teamJoinShown = true;
        // Seeded sellers keep their deposit prepaid, so they may claim any task.
        m.autoClaim.currency = "VND";
        m.autoClaim.maxAmountMinor = 50'000'000;
        m.autoClaim.updatedAt = m.createdAt;
        // The store receives a copy, so a field set on `m` after this line would be lost.
        store.members.emplace(m.id, m);
        for (const char *currency : {"VND", "CNY", "USD"}) {
            FundAccount &fund = store.fund(seed.id, currency);
            // The std::string makes this a comparison of text; two plain pointers would be
            // compared by address. `fund` refers to the account inside the store, so the
            // assignment is the write itself.
            fund.availableMinor = std::string(currency) == "VND" ? 80'000'000 : 8'000'000;
        }
    }
    // paymentInstructionJson finds a destination by seller and currency, so these must match the
    // trades: Minh is paid in VND in the history and has a VND account, Lina is paid in CNY and
    // has two CNY destinations.
    addDestination(store, lan, "QR", "MOMO", "VND", now - days(60));
    addDestination(store, chen, "QR", "WECHAT_PAY", "CNY", now - days(60));
    addDestination(store, minh, "ACCOUNT", "BANK_TRANSFER", "VND", now - days(60), "TRAN VAN MINH",
                   "0071000123456", "Vietcombank");
    addDestination(store, lina, "QR", "ALIPAY", "CNY", now - days(60));
    addDestination(store, lina, "ACCOUNT", "BANK_TRANSFER", "CNY", now - days(50), "李娜",
                   "6222020200112233445", "中国工商银行");
    addDestination(store, somchai, "ACCOUNT", "BANK_TRANSFER", "VND", now - days(30), "SOMCHAI PRASERT",
                   "19034567890", "Techcombank");
    addDestination(store, maria, "QR", "ZALOPAY", "VND", now - days(45));

    // The sightings lie on both sides of deviceJson's 10-minute limit: right after seeding Minh's
    // device reads ONLINE, and the other three, last seen 20 minutes to 5 hours ago, read OFFLINE.
    addDevice(store, minh, "WINDOWS", "windows", 8, 16384, 92, now - minutes(3));
    addDevice(store, lina, "WINDOWS", "windows", 12, 32768, 88, now - hours(2));
    addDevice(store, lina, "ANDROID", "android", 8, 8192, 75, now - minutes(20));
    addDevice(store, maria, "ANDROID", "android", 8, 6144, 81, now - hours(5));

    seedHistory(ctx, now);
    const auto &templates = seedTaskTemplates();
    // The nine templates go out three hours apart, the first 27 hours ago and the last 3 hours
    // ago. `i` stays below the size, so the unsigned subtraction cannot wrap.
    for (std::size_t i = 0; i < templates.size(); ++i)
        publishSeedTask(ctx, templates[i], now - hours(static_cast<std::int64_t>(templates.size() - i) * 3));
    store.lastReplenishAt = now;
    seedCommunity(store, now);
    seedSkills(store, now);
}

// Returns lines for display, the address followed by the name in brackets, not bare addresses.
// Members without the `seeded` flag are skipped.
std::vector<std::string> seedMemberEmails(const Store &store) {
    std::vector<std::string> emails;
    for (const auto &[id, member] : store.members)
        if (member.seeded)
            emails.push_back(member.email + " (" + member.displayName + ")");
    return emails;
}

} // namespace quorvel::devserver
