<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>quorvel</source>
        <translation>quorvel</translation>
    </message>
    <message id="marketplace">
        <source>Marketplace</source>
        <translation>任务市场</translation>
    </message>
    <message id="workbench">
        <source>Workbench</source>
        <translation>工作台</translation>
    </message>
    <message id="myTasks">
        <source>My tasks</source>
        <translation>我的任务</translation>
    </message>
    <message id="skillStore">
        <source>Skill store</source>
        <translation>技能商店</translation>
    </message>
    <message id="community">
        <source>Creator community</source>
        <translation>创作者社区</translation>
    </message>
    <message id="messages">
        <source>Messages</source>
        <translation>消息中心</translation>
    </message>
    <message id="profile">
        <source>Account &amp; settings</source>
        <translation>账户与设置</translation>
    </message>
    <message id="navigation">
        <source>Workspace</source>
        <translation>工作空间</translation>
    </message>
    <message id="globalSearch">
        <source>Search tasks, creators, or orders</source>
        <translation>搜索任务、创作者或订单</translation>
    </message>
    <message id="newTask">
        <source>Post a task</source>
        <translation>发布新任务</translation>
    </message>
    <message id="greeting">
        <source>Good morning, Zarel</source>
        <translation>早上好，Zarel</translation>
    </message>
    <message id="discoverTitle">
        <source>Find the right AI creator</source>
        <translation>找到合适的 AI 创作者</translation>
    </message>
    <message id="discoverSubtitle">
        <source>From video production to TikTok promotion, collaborate through one clear and trusted workflow.</source>
        <translation>从视频制作到抖音投放，在一个清晰、可信的工作流中完成协作。</translation>
    </message>
    <message id="searchTask">
        <source>Search tasks, skills, or keywords</source>
        <translation>搜索任务名称、技能或关键词</translation>
    </message>
    <message id="all">
        <source>All tasks</source>
        <translation>全部任务</translation>
    </message>
    <message id="videoProduction">
        <source>AI video</source>
        <translation>AI 视频</translation>
    </message>
    <message id="promotion">
        <source>TikTok ads</source>
        <translation>抖音推广</translation>
    </message>
    <message id="script">
        <source>Scriptwriting</source>
        <translation>脚本策划</translation>
    </message>
    <message id="aiImage">
        <source>AI imagery</source>
        <translation>AI 图片</translation>
    </message>
    <message id="recommended">
        <source>Recommended for you</source>
        <translation>为你推荐</translation>
    </message>
    <message id="urgent">
        <source>Urgent</source>
        <translation>急单</translation>
    </message>
    <message id="verified">
        <source>Verified brief</source>
        <translation>已认证需求</translation>
    </message>
    <message id="budget">
        <source>Budget</source>
        <translation>任务预算</translation>
    </message>
    <message id="delivery">
        <source>Delivery</source>
        <translation>交付周期</translation>
    </message>
    <message id="proposals">
        <source>Accepted</source>
        <translation>已接单</translation>
    </message>
    <message id="viewTask">
        <source>View task</source>
        <translation>查看任务</translation>
    </message>
    <message id="openTasks">
        <source>Open tasks</source>
        <translation>开放任务</translation>
    </message>
    <message id="inProgress">
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message id="completedWeek">
        <source>Completed this week</source>
        <translation>本周完成</translation>
    </message>
    <message id="successRate">
        <source>Approval rate</source>
        <translation>验收通过率</translation>
    </message>
    <message id="weeklySnapshot">
        <source>Weekly snapshot</source>
        <translation>本周概览</translation>
    </message>
    <message id="snapshotSubtitle">
        <source>Your task and collaboration performance</source>
        <translation>你的任务与协作表现</translation>
    </message>
    <message id="activeDelivery">
        <source>Active delivery</source>
        <translation>当前交付</translation>
    </message>
    <message id="progress">
        <source>Project progress</source>
        <translation>项目进度</translation>
    </message>
    <message id="dueTomorrow">
        <source>Due tomorrow at 18:00</source>
        <translation>明天 18:00 前交付</translation>
    </message>
    <message id="viewWorkspace">
        <source>Open workspace</source>
        <translation>进入协作空间</translation>
    </message>
    <message id="wallet">
        <source>Funds account</source>
        <translation>资金账户</translation>
    </message>
    <message id="demoBalance">
        <source>Available balance</source>
        <translation>可用余额</translation>
    </message>
    <message id="frozen">
        <source>Frozen for tasks</source>
        <translation>任务冻结</translation>
    </message>
    <message id="recentActivity">
        <source>Recent activity</source>
        <translation>最近动态</translation>
    </message>
    <message id="activity1">
        <source>Creator submitted the first video draft</source>
        <translation>卖家已提交第一版视频</translation>
    </message>
    <message id="activity2">
        <source>Coffee launch task was accepted</source>
        <translation>任务「咖啡新品推广」已接单</translation>
    </message>
    <message id="activity3">
        <source>Review passed and the deposit was released</source>
        <translation>验收完成，押金已退回</translation>
    </message>
    <message id="minutesAgo">
        <source>12 minutes ago</source>
        <translation>12 分钟前</translation>
    </message>
    <message id="hoursAgo">
        <source>2 hours ago</source>
        <translation>2 小时前</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message id="workbenchTitle">
        <source>Your collaboration workbench</source>
        <translation>你的协作工作台</translation>
    </message>
    <message id="workbenchSubtitle">
        <source>Track active projects, delivery milestones, and next actions.</source>
        <translation>跟踪正在执行的项目、交付节点与待办事项。</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>正在执行</translation>
    </message>
    <message id="awaitingReview">
        <source>Awaiting review</source>
        <translation>等待验收</translation>
    </message>
    <message id="delivered">
        <source>Delivered</source>
        <translation>已交付</translation>
    </message>
    <message id="priorityTask">
        <source>Priority task</source>
        <translation>优先处理</translation>
    </message>
    <message id="taskTimeline">
        <source>Task timeline</source>
        <translation>任务时间线</translation>
    </message>
    <message id="requirementConfirmed">
        <source>Brief and budget confirmed</source>
        <translation>需求与预算已确认</translation>
    </message>
    <message id="creatorMatched">
        <source>Creator accepted the task</source>
        <translation>创作者已接单</translation>
    </message>
    <message id="firstDraft">
        <source>First draft submitted</source>
        <translation>第一版作品已提交</translation>
    </message>
    <message id="finalDelivery">
        <source>Final delivery and approval</source>
        <translation>最终交付与验收</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>当前节点</translation>
    </message>
    <message id="myTasksTitle">
        <source>Manage all your tasks</source>
        <translation>管理你的全部任务</translation>
    </message>
    <message id="myTasksSubtitle">
        <source>See posting, acceptance, delivery, and approval states at a glance.</source>
        <translation>清晰查看发布、接单、交付和验收状态。</translation>
    </message>
    <message id="skillStoreTitle">
        <source>Discover professional AI skills</source>
        <translation>发现专业 AI 技能</translation>
    </message>
    <message id="skillStoreSubtitle">
        <source>Find better-matched creators by skills and proven work.</source>
        <translation>按技能和案例找到更匹配的创作者。</translation>
    </message>
    <message id="communityTitle">
        <source>Connect with standout creators</source>
        <translation>与优秀创作者连接</translation>
    </message>
    <message id="communitySubtitle">
        <source>Share work, exchange workflows, and build long-term partnerships.</source>
        <translation>分享案例、交流工作流，并建立长期合作。</translation>
    </message>
    <message id="messagesTitle">
        <source>All collaboration messages in one place</source>
        <translation>协作消息集中处理</translation>
    </message>
    <message id="messagesSubtitle">
        <source>Keep task notices, delivery feedback, and system alerts in view.</source>
        <translation>任务通知、交付反馈和系统提醒不会遗漏。</translation>
    </message>
    <message id="profileTitle">
        <source>Account and preferences</source>
        <translation>账户与偏好设置</translation>
    </message>
    <message id="profileSubtitle">
        <source>Manage your profile, language, security, and notifications.</source>
        <translation>管理个人资料、语言、安全与通知偏好。</translation>
    </message>
    <message id="matching">
        <source>matching results</source>
        <translation>个匹配结果</translation>
    </message>
    <message id="buyer">
        <source>Buyer</source>
        <translation>买家</translation>
    </message>
    <message id="seller">
        <source>Seller</source>
        <translation>卖家</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="loginWelcome">
        <source>Welcome back to quorvel</source>
        <translation>欢迎回到 quorvel</translation>
    </message>
    <message id="loginSubtitle">
        <source>Sign in with an email code. Your account is created after the first successful verification.</source>
        <translation>使用邮箱验证码登录；首次验证成功将自动创建账户。</translation>
    </message>
    <message id="accountIdentifier">
        <source>Email address</source>
        <translation>邮箱地址</translation>
    </message>
    <message id="identifierHint">
        <source>For example, name@example.com</source>
        <translation>例如 name@example.com</translation>
    </message>
    <message id="emailRequired">
        <source>Enter your email address</source>
        <translation>请输入邮箱地址</translation>
    </message>
    <message id="emailInvalid">
        <source>Enter a valid email address</source>
        <translation>请输入有效的邮箱地址</translation>
    </message>
    <message id="otpCode">
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message id="otpHint">
        <source>Enter your verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message id="otpInvalidFormat">
        <source>Enter the 6-digit verification code</source>
        <translation>请输入 6 位数字验证码</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>发送验证码</translation>
    </message>
    <message id="sendingCode">
        <source>Sending…</source>
        <translation>发送中…</translation>
    </message>
    <message id="resendCodeIn">
        <source>Resend in {seconds}s</source>
        <translation>{seconds} 秒后重发</translation>
    </message>
    <message id="emailCodeSent">
        <source>Code sent. Check your inbox and spam folder.</source>
        <translation>验证码已发送，请检查收件箱和垃圾邮件目录</translation>
    </message>
    <message id="emailOtpActive">
        <source>Secure email verification</source>
        <translation>安全邮箱验证</translation>
    </message>
    <message id="emailOtpNotice">
        <source>The code is valid for 10 minutes and can be used once. Your account is created after the first successful verification.</source>
        <translation>验证码 10 分钟内有效且只能使用一次。首次验证成功会自动注册账户。</translation>
    </message>
    <message id="signIn">
        <source>Sign in / Register</source>
        <translation>登录 / 注册</translation>
    </message>
    <message id="signingIn">
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="sessionNotRemembered">
        <source>This sign-in will not be remembered on this computer because no keyring is available.</source>
        <translation>此电脑没有可用的密钥环，本次登录不会被记住。</translation>
    </message>
    <message id="refresh">
        <source>Refresh data</source>
        <translation>刷新数据</translation>
    </message>
    <message id="liveData">
        <source>Live API</source>
        <translation>真实接口</translation>
    </message>
    <message id="noOpenTasks">
        <source>No open tasks right now</source>
        <translation>当前没有开放任务</translation>
    </message>
    <message id="claimTask">
        <source>Claim task</source>
        <translation>立即接单</translation>
    </message>
    <message id="claiming">
        <source>Claiming…</source>
        <translation>接单中…</translation>
    </message>
    <message id="ownTask">
        <source>Posted by me</source>
        <translation>我发布的</translation>
    </message>
    <message id="publishAndFreeze">
        <source>Publish with no deposit</source>
        <translation>免押金发布</translation>
    </message>
    <message id="taskTitle">
        <source>Task title</source>
        <translation>任务标题</translation>
    </message>
    <message id="taskDescription">
        <source>Task brief</source>
        <translation>任务需求说明</translation>
    </message>
    <message id="amount">
        <source>Budget amount</source>
        <translation>预算金额</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message id="deadlineDays">
        <source>Delivery days</source>
        <translation>交付天数</translation>
    </message>
    <message id="taskType">
        <source>Task type</source>
        <translation>任务类型</translation>
    </message>
    <message id="publishSuccess">
        <source>Task published with no publisher deposit</source>
        <translation>任务已发布，无需支付发布押金</translation>
    </message>
    <message id="creditSuccess">
        <source>Test funds credited</source>
        <translation>测试资金已入账</translation>
    </message>
    <message id="availableBalance">
        <source>Available</source>
        <translation>可用余额</translation>
    </message>
    <message id="frozenBalance">
        <source>Frozen</source>
        <translation>冻结余额</translation>
    </message>
    <message id="taskNumber">
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message id="tradeNumber">
        <source>Trade</source>
        <translation>交易</translation>
    </message>
    <message id="submitDelivery">
        <source>Submit delivery</source>
        <translation>提交作品</translation>
    </message>
    <message id="workUrl">
        <source>Work URL</source>
        <translation>作品链接</translation>
    </message>
    <message id="deliveryNotes">
        <source>Delivery notes</source>
        <translation>交付说明</translation>
    </message>
    <message id="acceptAndSettle">
        <source>Accept &amp; release deposit</source>
        <translation>验收并退回押金</translation>
    </message>
    <message id="requestRework">
        <source>Request rework</source>
        <translation>要求返工</translation>
    </message>
    <message id="reworkReason">
        <source>Describe what needs to change</source>
        <translation>请说明需要修改的内容</translation>
    </message>
    <message id="operationSuccess">
        <source>Operation completed</source>
        <translation>操作成功</translation>
    </message>
    <message id="noTrades">
        <source>No active trades yet</source>
        <translation>目前没有进行中的交易</translation>
    </message>
    <message id="statusClaimed">
        <source>Claimed</source>
        <translation>已接单</translation>
    </message>
    <message id="statusDelivered">
        <source>Awaiting review</source>
        <translation>待验收</translation>
    </message>
    <message id="statusRework">
        <source>Rework needed</source>
        <translation>待返工</translation>
    </message>
    <message id="statusCompleted">
        <source>Settled</source>
        <translation>已结算</translation>
    </message>
    <message id="statusDisputed">
        <source>Disputed</source>
        <translation>争议中</translation>
    </message>
    <message id="statusCancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="deliverySuccess">
        <source>Work submitted and awaiting buyer review</source>
        <translation>作品已提交，等待买家验收</translation>
    </message>
    <message id="settlementSuccess">
        <source>Accepted and claim deposit released</source>
        <translation>验收完成，抢单押金已退回</translation>
    </message>
    <message id="confirmSettlement">
        <source>Accept the work and release the claimant deposit? This cannot be undone.</source>
        <translation>确认作品符合要求并退回抢单人的平台押金？此操作不可撤销。</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>此项不能为空</translation>
    </message>
    <message id="claimDeposit">
        <source>Claim deposit</source>
        <translation>抢单押金</translation>
    </message>
    <message id="claimDepositNotice">
        <source>The platform will freeze the globally configured percentage of your balance as a performance deposit.</source>
        <translation>抢单时平台将按全局比例冻结你的余额作为履约押金。</translation>
    </message>
    <message id="autoClaim">
        <source>Automatic claiming</source>
        <translation>自动抢单</translation>
    </message>
    <message id="autoClaimOn">
        <source>On</source>
        <translation>已开启</translation>
    </message>
    <message id="autoClaimOff">
        <source>Off</source>
        <translation>未开启</translation>
    </message>
    <message id="autoClaimDescription">
        <source>Automatically claim by task type, currency, and amount range. It runs only when the required deposit was funded in advance.</source>
        <translation>按任务类型、币种和金额范围自动接取任务；仅在押金已提前存入且余额足够时执行。</translation>
    </message>
    <message id="configureAutoClaim">
        <source>Configure auto claim</source>
        <translation>配置自动抢单</translation>
    </message>
    <message id="prepaidDepositReady">
        <source>Prepaid deposit ready</source>
        <translation>预缴押金已满足</translation>
    </message>
    <message id="prepaidDepositRequired">
        <source>Automatic claiming requires the deposit for your maximum task amount to be funded in advance.</source>
        <translation>自动抢单要求提前存入金额上限对应的押金。</translation>
    </message>
    <message id="enableAutoClaim">
        <source>Enable automatic claiming</source>
        <translation>启用自动抢单</translation>
    </message>
    <message id="autoClaimTaskTypes">
        <source>Automatic claim task types</source>
        <translation>自动抢单任务类型</translation>
    </message>
    <message id="minimumTaskAmount">
        <source>Minimum task amount</source>
        <translation>最低任务金额</translation>
    </message>
    <message id="maximumTaskAmount">
        <source>Maximum task amount</source>
        <translation>最高任务金额</translation>
    </message>
    <message id="maxConcurrentTasks">
        <source>Maximum concurrent tasks</source>
        <translation>最多同时进行任务数</translation>
    </message>
    <message id="invalidAmount">
        <source>Enter a valid amount</source>
        <translation>请输入有效金额</translation>
    </message>
    <message id="autoClaimAmountInvalid">
        <source>The maximum task amount cannot be lower than the minimum.</source>
        <translation>最高任务金额不能低于最低任务金额</translation>
    </message>
    <message id="autoClaimSaved">
        <source>Automatic claim settings saved</source>
        <translation>自动抢单设置已保存</translation>
    </message>
    <message id="unfundedTaskRestricted">
        <source>Without a prepaid deposit, this task is outside the administrator-approved small amount or task types.</source>
        <translation>未提前缴足押金，该任务不属于管理员允许的小金额或指定任务。</translation>
    </message>
    <message id="directPaymentNotice">
        <source>After the claim succeeds, the publisher pays the task amount directly to your personal QR code or payment account.</source>
        <translation>抢单成功后，发布者将按成交收款指引直接向你的个人收款码或收款账户支付任务金额。</translation>
    </message>
    <message id="insufficientDepositBalance">
        <source>Insufficient available balance for the platform deposit.</source>
        <translation>可用余额不足，请先补足平台押金。</translation>
    </message>
    <message id="paymentDestination">
        <source>Personal payment destination</source>
        <translation>个人收款方式</translation>
    </message>
    <message id="paymentDestinationDescription">
        <source>Used by the publisher after a match. Account fields are stored encrypted.</source>
        <translation>用于成交后由任务发布者直接付款；账户字段加密保存。</translation>
    </message>
    <message id="configurePaymentAccount">
        <source>Configure payment account</source>
        <translation>配置收款账户</translation>
    </message>
    <message id="uploadPaymentQr">
        <source>Upload payment QR code</source>
        <translation>上传收款二维码</translation>
    </message>
    <message id="paymentQrDescription">
        <source>Upload your personal payment QR code. JPEG, PNG, or WebP up to 10 MB; visible only to trade participants after matching.</source>
        <translation>上传你本人使用的收款二维码。支持 JPEG、PNG、WebP，最大 10 MB；成交后仅向交易双方展示。</translation>
    </message>
    <message id="existingPaymentQrKept">
        <source>A payment QR code is configured. It will be kept unless you select a replacement.</source>
        <translation>已配置收款二维码；不选择新图片将保留当前二维码。</translation>
    </message>
    <message id="qrImageRequired">
        <source>Select a payment QR image</source>
        <translation>请选择一张收款二维码图片</translation>
    </message>
    <message id="selectQrImage">
        <source>Select QR image</source>
        <translation>选择二维码图片</translation>
    </message>
    <message id="replaceQrImage">
        <source>Replace QR image</source>
        <translation>更换二维码图片</translation>
    </message>
    <message id="qrImageTooLarge">
        <source>The QR image must be 10 MB or smaller</source>
        <translation>二维码图片不能超过 10 MB</translation>
    </message>
    <message id="qrImageInvalid">
        <source>Invalid image. Select a genuine JPEG, PNG, or WebP file.</source>
        <translation>图片格式无效，仅支持真实的 JPEG、PNG 或 WebP 图片</translation>
    </message>
    <message id="qrImageReadFailed">
        <source>Could not read the QR image. Please try again.</source>
        <translation>读取二维码图片失败，请重新选择</translation>
    </message>
    <message id="paymentQrSaved">
        <source>Personal payment QR code saved securely</source>
        <translation>个人收款二维码已安全保存</translation>
    </message>
    <message id="paymentQrMissingTitle">
        <source>Personal payment QR code not configured</source>
        <translation>尚未配置个人收款二维码</translation>
    </message>
    <message id="paymentQrMissingDescription">
        <source>Upload your own payment QR code first so publishers can pay you using the matched trade instructions.</source>
        <translation>请先上传本人收款二维码；配置完成后，发布者才能按成交付款指引向你付款。</translation>
    </message>
    <message id="configureNow">
        <source>Configure now</source>
        <translation>立即配置</translation>
    </message>
    <message id="noPaymentDestination">
        <source>Configure a payment destination before claiming tasks.</source>
        <translation>尚未配置收款方式，配置后才能抢单。</translation>
    </message>
    <message id="personalQrCode">
        <source>Personal payment QR code</source>
        <translation>个人收款码</translation>
    </message>
    <message id="paymentChannel">
        <source>Payment channel</source>
        <translation>收款渠道</translation>
    </message>
    <message id="accountHolder">
        <source>Account holder</source>
        <translation>收款人姓名</translation>
    </message>
    <message id="accountNumber">
        <source>Account number</source>
        <translation>收款账号</translation>
    </message>
    <message id="bankName">
        <source>Bank or payment provider</source>
        <translation>银行或支付机构</translation>
    </message>
    <message id="paymentDestinationSaved">
        <source>Payment destination saved securely</source>
        <translation>个人收款方式已安全保存</translation>
    </message>
    <message id="directPaymentInstruction">
        <source>Direct payment instruction</source>
        <translation>成交付款指引</translation>
    </message>
    <message id="merchantMarkedPaid">
        <source>The merchant clicked "I have paid"</source>
        <translation>商户已点击“我已付款”</translation>
    </message>
    <message id="confirmPaymentReceived">
        <source>Confirm payment received</source>
        <translation>确认收到款项</translation>
    </message>
    <message id="verifyReceiptAmountDescription">
        <source>Check the amount actually received, then enter the full amount to confirm.</source>
        <translation>请先核对实际到账金额，再输入完整金额进行确认。</translation>
    </message>
    <message id="confirmReceivedAmount">
        <source>Enter the amount received</source>
        <translation>输入实际收到的金额</translation>
    </message>
    <message id="receiptAmountMismatch">
        <source>The entered amount does not match the amount due for this trade</source>
        <translation>输入金额与本次交易应收金额不一致</translation>
    </message>
    <message id="continueToSecondConfirmation">
        <source>Continue to second confirmation</source>
        <translation>继续二次确认</translation>
    </message>
    <message id="confirmReceiptAgain">
        <source>Confirm receipt again</source>
        <translation>再次确认已收到款项</translation>
    </message>
    <message id="receiptIrreversibleWarning">
        <source>This confirms you checked and received the full amount shown above. It cannot be undone.</source>
        <translation>此操作表示你已核对并确认实际收到上述完整金额，提交后不可撤销。</translation>
    </message>
    <message id="backToCheck">
        <source>Back to check</source>
        <translation>返回检查</translation>
    </message>
    <message id="confirmAmountReceived">
        <source>Confirm this amount received</source>
        <translation>确认收到该金额</translation>
    </message>
    <message id="receiptConfirmedSuccess">
        <source>Payment confirmed. You can now deliver the work.</source>
        <translation>收款金额已确认，现可继续交付</translation>
    </message>
    <message id="receiptConfirmed">
        <source>Payment confirmed</source>
        <translation>已确认收款</translation>
    </message>
    <message id="receiptConfirmedDescription">
        <source>You completed the amount check and second confirmation. Delivery is now enabled.</source>
        <translation>你已完成金额核对和二次确认，现可提交作品。</translation>
    </message>
    <message id="receiptConfirmationOverdue">
        <source>Receipt confirmation overdue</source>
        <translation>收款确认已超时</translation>
    </message>
    <message id="receiptOverdueDescription">
        <source>The 2-minute window ended. The platform will not assume payment was received; contact support.</source>
        <translation>未在 2 分钟内确认，平台不会自动判定已收款，请联系平台处理。</translation>
    </message>
    <message id="viewPaymentCode">
        <source>View payment code</source>
        <translation>查看收款码</translation>
    </message>
    <message id="depositHeldByPlatform">
        <source>Held by the platform and released after completion</source>
        <translation>由平台冻结，正常完成后退回</translation>
    </message>
    <message id="accountLabel">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="combined">
        <source>AI video + TikTok ads</source>
        <translation>AI 视频 + 抖音推广</translation>
    </message>
    <message id="noMyTasks">
        <source>No tasks match this filter</source>
        <translation>当前筛选下没有任务</translation>
    </message>
    <message id="cancelTask">
        <source>Cancel task</source>
        <translation>取消任务</translation>
    </message>
    <message id="confirmCancelTask">
        <source>Cancel this task and release its frozen funds?</source>
        <translation>确认取消该任务并释放已冻结的资金？</translation>
    </message>
    <message id="statusDraft">
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message id="statusPublished">
        <source>Published</source>
        <translation>已发布</translation>
    </message>
    <message id="statusClosed">
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message id="runningExecutions">
        <source>Running skills</source>
        <translation>正在运行的技能</translation>
    </message>
    <message id="noSkills">
        <source>No published skills yet</source>
        <translation>暂无已发布技能</translation>
    </message>
    <message id="runSkill">
        <source>Run skill</source>
        <translation>运行技能</translation>
    </message>
    <message id="completeDemoRun">
        <source>Complete run</source>
        <translation>完成运行</translation>
    </message>
    <message id="skillStarted">
        <source>Skill execution started</source>
        <translation>技能已启动</translation>
    </message>
    <message id="skillCompleted">
        <source>Skill execution completed</source>
        <translation>技能运行已完成</translation>
    </message>
    <message id="createPost">
        <source>Create post</source>
        <translation>发布动态</translation>
    </message>
    <message id="noPosts">
        <source>No community posts yet</source>
        <translation>社区还没有动态</translation>
    </message>
    <message id="communityLevel">
        <source>Community level</source>
        <translation>社区等级</translation>
    </message>
    <message id="rewardPoints">
        <source>Reward points</source>
        <translation>成长积分</translation>
    </message>
    <message id="inviteCode">
        <source>Invite code</source>
        <translation>我的邀请码</translation>
    </message>
    <message id="creator">
        <source>Creator</source>
        <translation>创作者</translation>
    </message>
    <message id="leaderboard">
        <source>Creator leaderboard</source>
        <translation>创作者排行榜</translation>
    </message>
    <message id="noRanking">
        <source>No ranking data yet</source>
        <translation>暂无排行数据</translation>
    </message>
    <message id="postCategory">
        <source>Category</source>
        <translation>动态分类</translation>
    </message>
    <message id="postTitle">
        <source>Post title</source>
        <translation>动态标题</translation>
    </message>
    <message id="postContent">
        <source>Share your workflow</source>
        <translation>分享内容</translation>
    </message>
    <message id="publish">
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message id="postPublished">
        <source>Post published</source>
        <translation>动态已发布</translation>
    </message>
    <message id="noComments">
        <source>No comments yet</source>
        <translation>还没有评论</translation>
    </message>
    <message id="writeComment">
        <source>Write a comment</source>
        <translation>写下你的评论</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message id="noMessages">
        <source>No messages right now</source>
        <translation>当前没有消息</translation>
    </message>
    <message id="languageDescription">
        <source>Uses your system language by default, with six languages available</source>
        <translation>默认跟随系统，也可以手动选择六种界面语言</translation>
    </message>
    <message id="changeLanguage">
        <source>Select language</source>
        <translation>选择语言</translation>
    </message>
    <message id="emailNotificationSettings">
        <source>Email notification settings</source>
        <translation>邮件通知设置</translation>
    </message>
    <message id="emailNotificationDescription">
        <source>Choose which task, trade, payment, and team events send email.</source>
        <translation>自主决定哪些任务、交易和团队事件发送邮件。</translation>
    </message>
    <message id="emailNotificationSecurityNotice">
        <source>Turning these off does not affect security emails such as login codes.</source>
        <translation>关闭通知邮件不会影响登录验证码等安全邮件。</translation>
    </message>
    <message id="notificationTaskCancelled">
        <source>Task cancelled</source>
        <translation>任务取消</translation>
    </message>
    <message id="notificationTaskExpired">
        <source>Task expired</source>
        <translation>任务过期</translation>
    </message>
    <message id="notificationTaskClaimed">
        <source>Task claimed</source>
        <translation>任务被接单</translation>
    </message>
    <message id="notificationClaimSuccess">
        <source>My claim succeeded</source>
        <translation>我接单成功</translation>
    </message>
    <message id="notificationTradeDelivered">
        <source>Work delivered</source>
        <translation>作品交付</translation>
    </message>
    <message id="notificationTradeRework">
        <source>Rework requested</source>
        <translation>返工要求</translation>
    </message>
    <message id="notificationTradeDisputed">
        <source>Trade dispute</source>
        <translation>交易争议</translation>
    </message>
    <message id="notificationDisputeResolved">
        <source>Dispute result</source>
        <translation>争议处理结果</translation>
    </message>
    <message id="notificationPaymentTimeout">
        <source>Payment status issue</source>
        <translation>付款状态异常</translation>
    </message>
    <message id="notificationMarkedPaid">
        <source>Payment marked as sent</source>
        <translation>付款方已标记付款</translation>
    </message>
    <message id="notificationReceiptConfirmed">
        <source>Receipt confirmed</source>
        <translation>收款确认</translation>
    </message>
    <message id="notificationReceiptOverdue">
        <source>Receipt confirmation needs attention</source>
        <translation>收款确认待处理</translation>
    </message>
    <message id="notificationTradeCompleted">
        <source>Trade completed</source>
        <translation>交易完成</translation>
    </message>
    <message id="notificationInviteAccepted">
        <source>Invitation accepted</source>
        <translation>邀请已接受</translation>
    </message>
    <message id="notificationTeamMemberJoined">
        <source>New team member joined</source>
        <translation>新成员加入</translation>
    </message>
    <message id="permissions">
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message id="sellerQualification">
        <source>Seller performance</source>
        <translation>卖家能力画像</translation>
    </message>
    <message id="creditScore">
        <source>Credit score</source>
        <translation>信用分</translation>
    </message>
    <message id="deviceStability">
        <source>Device stability</source>
        <translation>设备稳定度</translation>
    </message>
    <message id="completedTasks">
        <source>Completed tasks</source>
        <translation>完成任务</translation>
    </message>
    <message id="skillRuns">
        <source>Skill successes</source>
        <translation>技能成功</translation>
    </message>
    <message id="devices">
        <source>Login and work devices</source>
        <translation>登录与工作设备</translation>
    </message>
    <message id="registerDevice">
        <source>Register this device</source>
        <translation>登记当前设备</translation>
    </message>
    <message id="noDevices">
        <source>No registered devices</source>
        <translation>尚未登记设备</translation>
    </message>
    <message id="stability">
        <source>Stability</source>
        <translation>稳定度</translation>
    </message>
    <message id="heartbeat">
        <source>Update device status</source>
        <translation>更新设备状态</translation>
    </message>
    <message id="deviceRegistered">
        <source>Current device registered</source>
        <translation>当前设备已登记</translation>
    </message>
    <message id="deviceUpdated">
        <source>Device status updated</source>
        <translation>设备状态已更新</translation>
    </message>
    <message id="raiseDispute">
        <source>Raise dispute</source>
        <translation>发起争议</translation>
    </message>
    <message id="disputeReason">
        <source>Describe the issue and the outcome you expect</source>
        <translation>请说明争议原因与期望处理结果</translation>
    </message>
    <message id="disputeCreated">
        <source>Dispute submitted for platform review</source>
        <translation>争议已提交，等待平台处理</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>发现新版本</translation>
    </message>
    <message id="updateDescription">
        <source>quorvel can be updated to version</source>
        <translation>quorvel 可更新至版本</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message id="updateDownloading">
        <source>Secure download</source>
        <translation>正在安全下载</translation>
    </message>
    <message id="updateInstalling">
        <source>Verified. Installing and restarting…</source>
        <translation>校验完成，正在安装并重启…</translation>
    </message>
    <message id="updateRetry">
        <source>Retry update</source>
        <translation>重试更新</translation>
    </message>
    <message id="updateFailed">
        <source>The update did not finish. Check your connection and retry.</source>
        <translation>更新未完成，请检查网络后重试。</translation>
    </message>
    <message id="updateSignatureMissing">
        <source>The update could not be verified: its signature is missing. Nothing was installed.</source>
        <translation>无法验证更新：缺少签名。未安装任何内容。</translation>
    </message>
    <message id="updateSignatureInvalid">
        <source>The update could not be verified: its signature does not match. Nothing was installed.</source>
        <translation>无法验证更新：签名不匹配。未安装任何内容。</translation>
    </message>
    <message id="updateManifestRollback">
        <source>The update offered is older than one already received. Nothing was installed.</source>
        <translation>提供的更新比之前收到的更旧。未安装任何内容。</translation>
    </message>
    <message id="updateManifestStale">
        <source>The update offered is out of date. Nothing was installed.</source>
        <translation>提供的更新已过期。未安装任何内容。</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>加载更多</translation>
    </message>
    <message id="paymentCodeUnavailable">
        <source>The payment code cannot be shown: it is not a valid image, or the image is too large.</source>
        <translation>无法显示收款码：收到的内容不是有效图片，或图片过大。</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message id="addTestFunds">
        <source>Add test funds</source>
        <translation>充值测试资金</translation>
    </message>
    <message id="likePost">
        <source>Like</source>
        <translation>点赞</translation>
    </message>
    <message id="viewComments">
        <source>View comments</source>
        <translation>查看评论</translation>
    </message>
    <message id="sendComment">
        <source>Send comment</source>
        <translation>发送评论</translation>
    </message>
    <message id="copyInviteCode">
        <source>Copy invite code</source>
        <translation>复制邀请码</translation>
    </message>
    <message id="inviteCodeCopied">
        <source>Invite code copied</source>
        <translation>邀请码已复制</translation>
    </message>
</context>
</TS>
