<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>quorvel</source>
        <translation>quorvel</translation>
    </message>
    <message id="marketplace">
        <source>Marketplace</source>
        <translation>Chợ nhiệm vụ</translation>
    </message>
    <message id="workbench">
        <source>Workbench</source>
        <translation>Bàn làm việc</translation>
    </message>
    <message id="myTasks">
        <source>My tasks</source>
        <translation>Nhiệm vụ của tôi</translation>
    </message>
    <message id="skillStore">
        <source>Skill store</source>
        <translation>Cửa hàng kỹ năng</translation>
    </message>
    <message id="community">
        <source>Creator community</source>
        <translation>Cộng đồng nhà sáng tạo</translation>
    </message>
    <message id="messages">
        <source>Messages</source>
        <translation>Tin nhắn</translation>
    </message>
    <message id="profile">
        <source>Account &amp; settings</source>
        <translation>Tài khoản &amp; cài đặt</translation>
    </message>
    <message id="navigation">
        <source>Workspace</source>
        <translation>Không gian làm việc</translation>
    </message>
    <message id="globalSearch">
        <source>Search tasks, creators, or orders</source>
        <translation>Tìm nhiệm vụ, nhà sáng tạo hoặc đơn hàng</translation>
    </message>
    <message id="newTask">
        <source>Post a task</source>
        <translation>Đăng nhiệm vụ</translation>
    </message>
    <message id="greeting">
        <source>Good morning, Zarel</source>
        <translation>Chào buổi sáng, Zarel</translation>
    </message>
    <message id="discoverTitle">
        <source>Find the right AI creator</source>
        <translation>Tìm nhà sáng tạo AI phù hợp</translation>
    </message>
    <message id="discoverSubtitle">
        <source>From video production to TikTok promotion, collaborate through one clear and trusted workflow.</source>
        <translation>Từ sản xuất video đến quảng bá trên TikTok, cộng tác qua một quy trình rõ ràng và đáng tin cậy.</translation>
    </message>
    <message id="searchTask">
        <source>Search tasks, skills, or keywords</source>
        <translation>Tìm nhiệm vụ, kỹ năng hoặc từ khóa</translation>
    </message>
    <message id="all">
        <source>All tasks</source>
        <translation>Tất cả nhiệm vụ</translation>
    </message>
    <message id="videoProduction">
        <source>AI video</source>
        <translation>Video AI</translation>
    </message>
    <message id="promotion">
        <source>TikTok ads</source>
        <translation>Quảng cáo TikTok</translation>
    </message>
    <message id="script">
        <source>Scriptwriting</source>
        <translation>Viết kịch bản</translation>
    </message>
    <message id="aiImage">
        <source>AI imagery</source>
        <translation>Hình ảnh AI</translation>
    </message>
    <message id="recommended">
        <source>Recommended for you</source>
        <translation>Đề xuất cho bạn</translation>
    </message>
    <message id="urgent">
        <source>Urgent</source>
        <translation>Gấp</translation>
    </message>
    <message id="verified">
        <source>Verified brief</source>
        <translation>Yêu cầu đã xác minh</translation>
    </message>
    <message id="budget">
        <source>Budget</source>
        <translation>Ngân sách</translation>
    </message>
    <message id="delivery">
        <source>Delivery</source>
        <translation>Bàn giao</translation>
    </message>
    <message id="proposals">
        <source>Accepted</source>
        <translation>Đã được nhận</translation>
    </message>
    <message id="viewTask">
        <source>View task</source>
        <translation>Xem nhiệm vụ</translation>
    </message>
    <message id="openTasks">
        <source>Open tasks</source>
        <translation>Nhiệm vụ đang mở</translation>
    </message>
    <message id="inProgress">
        <source>In progress</source>
        <translation>Đang thực hiện</translation>
    </message>
    <message id="completedWeek">
        <source>Completed this week</source>
        <translation>Hoàn thành tuần này</translation>
    </message>
    <message id="successRate">
        <source>Approval rate</source>
        <translation>Tỷ lệ nghiệm thu đạt</translation>
    </message>
    <message id="weeklySnapshot">
        <source>Weekly snapshot</source>
        <translation>Tổng quan tuần</translation>
    </message>
    <message id="snapshotSubtitle">
        <source>Your task and collaboration performance</source>
        <translation>Hiệu quả nhiệm vụ và cộng tác của bạn</translation>
    </message>
    <message id="activeDelivery">
        <source>Active delivery</source>
        <translation>Bàn giao hiện tại</translation>
    </message>
    <message id="progress">
        <source>Project progress</source>
        <translation>Tiến độ dự án</translation>
    </message>
    <message id="dueTomorrow">
        <source>Due tomorrow at 18:00</source>
        <translation>Hạn bàn giao 18:00 ngày mai</translation>
    </message>
    <message id="viewWorkspace">
        <source>Open workspace</source>
        <translation>Mở không gian làm việc</translation>
    </message>
    <message id="wallet">
        <source>Funds account</source>
        <translation>Tài khoản quỹ</translation>
    </message>
    <message id="demoBalance">
        <source>Available balance</source>
        <translation>Số dư khả dụng</translation>
    </message>
    <message id="frozen">
        <source>Frozen for tasks</source>
        <translation>Đóng băng cho nhiệm vụ</translation>
    </message>
    <message id="recentActivity">
        <source>Recent activity</source>
        <translation>Hoạt động gần đây</translation>
    </message>
    <message id="activity1">
        <source>Creator submitted the first video draft</source>
        <translation>Nhà sáng tạo đã gửi bản nháp video đầu tiên</translation>
    </message>
    <message id="activity2">
        <source>Coffee launch task was accepted</source>
        <translation>Nhiệm vụ ra mắt cà phê đã được nhận</translation>
    </message>
    <message id="activity3">
        <source>Review passed and the deposit was released</source>
        <translation>Nghiệm thu đạt và tiền đặt cọc đã được hoàn trả</translation>
    </message>
    <message id="minutesAgo">
        <source>12 minutes ago</source>
        <translation>12 phút trước</translation>
    </message>
    <message id="hoursAgo">
        <source>2 hours ago</source>
        <translation>2 giờ trước</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
    <message id="workbenchTitle">
        <source>Your collaboration workbench</source>
        <translation>Bàn làm việc cộng tác của bạn</translation>
    </message>
    <message id="workbenchSubtitle">
        <source>Track active projects, delivery milestones, and next actions.</source>
        <translation>Theo dõi dự án đang chạy, các mốc bàn giao và việc cần làm tiếp theo.</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>Đang tiến hành</translation>
    </message>
    <message id="awaitingReview">
        <source>Awaiting review</source>
        <translation>Chờ nghiệm thu</translation>
    </message>
    <message id="delivered">
        <source>Delivered</source>
        <translation>Đã bàn giao</translation>
    </message>
    <message id="priorityTask">
        <source>Priority task</source>
        <translation>Nhiệm vụ ưu tiên</translation>
    </message>
    <message id="taskTimeline">
        <source>Task timeline</source>
        <translation>Dòng thời gian nhiệm vụ</translation>
    </message>
    <message id="requirementConfirmed">
        <source>Brief and budget confirmed</source>
        <translation>Đã xác nhận yêu cầu và ngân sách</translation>
    </message>
    <message id="creatorMatched">
        <source>Creator accepted the task</source>
        <translation>Nhà sáng tạo đã nhận nhiệm vụ</translation>
    </message>
    <message id="firstDraft">
        <source>First draft submitted</source>
        <translation>Đã gửi bản nháp đầu tiên</translation>
    </message>
    <message id="finalDelivery">
        <source>Final delivery and approval</source>
        <translation>Bàn giao cuối cùng và nghiệm thu</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
    <message id="myTasksTitle">
        <source>Manage all your tasks</source>
        <translation>Quản lý mọi nhiệm vụ của bạn</translation>
    </message>
    <message id="myTasksSubtitle">
        <source>See posting, acceptance, delivery, and approval states at a glance.</source>
        <translation>Xem nhanh trạng thái đăng, nhận, bàn giao và nghiệm thu.</translation>
    </message>
    <message id="skillStoreTitle">
        <source>Discover professional AI skills</source>
        <translation>Khám phá kỹ năng AI chuyên nghiệp</translation>
    </message>
    <message id="skillStoreSubtitle">
        <source>Find better-matched creators by skills and proven work.</source>
        <translation>Tìm nhà sáng tạo phù hợp hơn theo kỹ năng và sản phẩm đã được chứng minh.</translation>
    </message>
    <message id="communityTitle">
        <source>Connect with standout creators</source>
        <translation>Kết nối với những nhà sáng tạo nổi bật</translation>
    </message>
    <message id="communitySubtitle">
        <source>Share work, exchange workflows, and build long-term partnerships.</source>
        <translation>Chia sẻ tác phẩm, trao đổi quy trình và xây dựng hợp tác lâu dài.</translation>
    </message>
    <message id="messagesTitle">
        <source>All collaboration messages in one place</source>
        <translation>Mọi tin nhắn cộng tác ở một nơi</translation>
    </message>
    <message id="messagesSubtitle">
        <source>Keep task notices, delivery feedback, and system alerts in view.</source>
        <translation>Không bỏ lỡ thông báo nhiệm vụ, phản hồi bàn giao và cảnh báo hệ thống.</translation>
    </message>
    <message id="profileTitle">
        <source>Account and preferences</source>
        <translation>Tài khoản và tùy chọn</translation>
    </message>
    <message id="profileSubtitle">
        <source>Manage your profile, language, security, and notifications.</source>
        <translation>Quản lý hồ sơ, ngôn ngữ, bảo mật và thông báo.</translation>
    </message>
    <message id="matching">
        <source>matching results</source>
        <translation>kết quả phù hợp</translation>
    </message>
    <message id="buyer">
        <source>Buyer</source>
        <translation>Người mua</translation>
    </message>
    <message id="seller">
        <source>Seller</source>
        <translation>Người bán</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="loginWelcome">
        <source>Welcome back to quorvel</source>
        <translation>Chào mừng bạn trở lại quorvel</translation>
    </message>
    <message id="loginSubtitle">
        <source>Sign in with an email code. Your account is created after the first successful verification.</source>
        <translation>Đăng nhập bằng mã gửi qua email. Tài khoản của bạn sẽ được tạo sau lần xác minh thành công đầu tiên.</translation>
    </message>
    <message id="accountIdentifier">
        <source>Email address</source>
        <translation>Địa chỉ email</translation>
    </message>
    <message id="identifierHint">
        <source>For example, name@example.com</source>
        <translation>Ví dụ: name@example.com</translation>
    </message>
    <message id="emailRequired">
        <source>Enter your email address</source>
        <translation>Nhập địa chỉ email của bạn</translation>
    </message>
    <message id="emailInvalid">
        <source>Enter a valid email address</source>
        <translation>Nhập địa chỉ email hợp lệ</translation>
    </message>
    <message id="otpCode">
        <source>Verification code</source>
        <translation>Mã xác minh</translation>
    </message>
    <message id="otpHint">
        <source>Enter your verification code</source>
        <translation>Nhập mã xác minh của bạn</translation>
    </message>
    <message id="otpInvalidFormat">
        <source>Enter the 6-digit verification code</source>
        <translation>Nhập mã xác minh gồm 6 chữ số</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>Gửi mã</translation>
    </message>
    <message id="sendingCode">
        <source>Sending…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message id="resendCodeIn">
        <source>Resend in {seconds}s</source>
        <translation>Gửi lại sau {seconds}s</translation>
    </message>
    <message id="emailCodeSent">
        <source>Code sent. Check your inbox and spam folder.</source>
        <translation>Đã gửi mã. Hãy kiểm tra hộp thư đến và thư mục thư rác.</translation>
    </message>
    <message id="emailOtpActive">
        <source>Secure email verification</source>
        <translation>Xác minh email an toàn</translation>
    </message>
    <message id="emailOtpNotice">
        <source>The code is valid for 10 minutes and can be used once. Your account is created after the first successful verification.</source>
        <translation>Mã có hiệu lực trong 10 phút và chỉ dùng được một lần. Tài khoản của bạn sẽ được tạo sau lần xác minh thành công đầu tiên.</translation>
    </message>
    <message id="signIn">
        <source>Sign in / Register</source>
        <translation>Đăng nhập / Đăng ký</translation>
    </message>
    <message id="signingIn">
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="sessionNotRemembered">
        <source>This sign-in will not be remembered on this computer because no keyring is available.</source>
        <translation>Lần đăng nhập này sẽ không được ghi nhớ trên máy tính này vì không có kho khóa (keyring) nào khả dụng.</translation>
    </message>
    <message id="refresh">
        <source>Refresh data</source>
        <translation>Làm mới dữ liệu</translation>
    </message>
    <message id="liveData">
        <source>Live API</source>
        <translation>API thực</translation>
    </message>
    <message id="noOpenTasks">
        <source>No open tasks right now</source>
        <translation>Hiện không có nhiệm vụ nào đang mở</translation>
    </message>
    <message id="claimTask">
        <source>Claim task</source>
        <translation>Nhận nhiệm vụ</translation>
    </message>
    <message id="claiming">
        <source>Claiming…</source>
        <translation>Đang nhận…</translation>
    </message>
    <message id="ownTask">
        <source>Posted by me</source>
        <translation>Do tôi đăng</translation>
    </message>
    <message id="publishAndFreeze">
        <source>Publish with no deposit</source>
        <translation>Đăng không cần đặt cọc</translation>
    </message>
    <message id="taskTitle">
        <source>Task title</source>
        <translation>Tiêu đề nhiệm vụ</translation>
    </message>
    <message id="taskDescription">
        <source>Task brief</source>
        <translation>Mô tả yêu cầu nhiệm vụ</translation>
    </message>
    <message id="amount">
        <source>Budget amount</source>
        <translation>Số tiền ngân sách</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <translation>Tiền tệ</translation>
    </message>
    <message id="deadlineDays">
        <source>Delivery days</source>
        <translation>Số ngày bàn giao</translation>
    </message>
    <message id="taskType">
        <source>Task type</source>
        <translation>Loại nhiệm vụ</translation>
    </message>
    <message id="publishSuccess">
        <source>Task published with no publisher deposit</source>
        <translation>Đã đăng nhiệm vụ mà không cần tiền đặt cọc của người đăng</translation>
    </message>
    <message id="creditSuccess">
        <source>Test funds credited</source>
        <translation>Đã cộng tiền thử nghiệm vào tài khoản</translation>
    </message>
    <message id="availableBalance">
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message id="frozenBalance">
        <source>Frozen</source>
        <translation>Đóng băng</translation>
    </message>
    <message id="taskNumber">
        <source>Task</source>
        <translation>Nhiệm vụ</translation>
    </message>
    <message id="tradeNumber">
        <source>Trade</source>
        <translation>Giao dịch</translation>
    </message>
    <message id="submitDelivery">
        <source>Submit delivery</source>
        <translation>Gửi sản phẩm</translation>
    </message>
    <message id="workUrl">
        <source>Work URL</source>
        <translation>Liên kết sản phẩm</translation>
    </message>
    <message id="deliveryNotes">
        <source>Delivery notes</source>
        <translation>Ghi chú bàn giao</translation>
    </message>
    <message id="acceptAndSettle">
        <source>Accept &amp; release deposit</source>
        <translation>Nghiệm thu &amp; hoàn cọc</translation>
    </message>
    <message id="requestRework">
        <source>Request rework</source>
        <translation>Yêu cầu làm lại</translation>
    </message>
    <message id="reworkReason">
        <source>Describe what needs to change</source>
        <translation>Mô tả những gì cần thay đổi</translation>
    </message>
    <message id="operationSuccess">
        <source>Operation completed</source>
        <translation>Thao tác thành công</translation>
    </message>
    <message id="noTrades">
        <source>No active trades yet</source>
        <translation>Chưa có giao dịch nào đang diễn ra</translation>
    </message>
    <message id="statusClaimed">
        <source>Claimed</source>
        <translation>Đã nhận</translation>
    </message>
    <message id="statusDelivered">
        <source>Awaiting review</source>
        <translation>Chờ nghiệm thu</translation>
    </message>
    <message id="statusRework">
        <source>Rework needed</source>
        <translation>Cần làm lại</translation>
    </message>
    <message id="statusCompleted">
        <source>Settled</source>
        <translation>Đã quyết toán</translation>
    </message>
    <message id="statusDisputed">
        <source>Disputed</source>
        <translation>Đang tranh chấp</translation>
    </message>
    <message id="statusCancelled">
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message id="deliverySuccess">
        <source>Work submitted and awaiting buyer review</source>
        <translation>Đã gửi sản phẩm, đang chờ người mua nghiệm thu</translation>
    </message>
    <message id="settlementSuccess">
        <source>Accepted and claim deposit released</source>
        <translation>Đã nghiệm thu và hoàn tiền đặt cọc nhận nhiệm vụ</translation>
    </message>
    <message id="confirmSettlement">
        <source>Accept the work and release the claimant deposit? This cannot be undone.</source>
        <translation>Nghiệm thu sản phẩm và hoàn tiền đặt cọc cho người nhận nhiệm vụ? Thao tác này không thể hoàn tác.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>Trường này là bắt buộc</translation>
    </message>
    <message id="claimDeposit">
        <source>Claim deposit</source>
        <translation>Tiền đặt cọc nhận nhiệm vụ</translation>
    </message>
    <message id="claimDepositNotice">
        <source>The platform will freeze the globally configured percentage of your balance as a performance deposit.</source>
        <translation>Nền tảng sẽ đóng băng một tỷ lệ số dư của bạn theo cấu hình chung làm tiền đặt cọc thực hiện.</translation>
    </message>
    <message id="autoClaim">
        <source>Automatic claiming</source>
        <translation>Tự động nhận nhiệm vụ</translation>
    </message>
    <message id="autoClaimOn">
        <source>On</source>
        <translation>Đang bật</translation>
    </message>
    <message id="autoClaimOff">
        <source>Off</source>
        <translation>Đang tắt</translation>
    </message>
    <message id="autoClaimDescription">
        <source>Automatically claim by task type, currency, and amount range. It runs only when the required deposit was funded in advance.</source>
        <translation>Tự động nhận nhiệm vụ theo loại nhiệm vụ, tiền tệ và khoảng số tiền. Chỉ chạy khi tiền đặt cọc cần thiết đã được nạp trước.</translation>
    </message>
    <message id="configureAutoClaim">
        <source>Configure auto claim</source>
        <translation>Cấu hình tự động nhận</translation>
    </message>
    <message id="prepaidDepositReady">
        <source>Prepaid deposit ready</source>
        <translation>Đã đủ tiền đặt cọc trả trước</translation>
    </message>
    <message id="prepaidDepositRequired">
        <source>Automatic claiming requires the deposit for your maximum task amount to be funded in advance.</source>
        <translation>Tự động nhận nhiệm vụ yêu cầu nạp trước tiền đặt cọc tương ứng với số tiền nhiệm vụ tối đa của bạn.</translation>
    </message>
    <message id="enableAutoClaim">
        <source>Enable automatic claiming</source>
        <translation>Bật tự động nhận nhiệm vụ</translation>
    </message>
    <message id="autoClaimTaskTypes">
        <source>Automatic claim task types</source>
        <translation>Loại nhiệm vụ tự động nhận</translation>
    </message>
    <message id="minimumTaskAmount">
        <source>Minimum task amount</source>
        <translation>Số tiền nhiệm vụ tối thiểu</translation>
    </message>
    <message id="maximumTaskAmount">
        <source>Maximum task amount</source>
        <translation>Số tiền nhiệm vụ tối đa</translation>
    </message>
    <message id="maxConcurrentTasks">
        <source>Maximum concurrent tasks</source>
        <translation>Số nhiệm vụ đồng thời tối đa</translation>
    </message>
    <message id="invalidAmount">
        <source>Enter a valid amount</source>
        <translation>Nhập số tiền hợp lệ</translation>
    </message>
    <message id="autoClaimAmountInvalid">
        <source>The maximum task amount cannot be lower than the minimum.</source>
        <translation>Số tiền nhiệm vụ tối đa không được thấp hơn mức tối thiểu.</translation>
    </message>
    <message id="autoClaimSaved">
        <source>Automatic claim settings saved</source>
        <translation>Đã lưu cài đặt tự động nhận nhiệm vụ</translation>
    </message>
    <message id="unfundedTaskRestricted">
        <source>Without a prepaid deposit, this task is outside the administrator-approved small amount or task types.</source>
        <translation>Khi chưa có tiền đặt cọc trả trước, nhiệm vụ này nằm ngoài mức số tiền nhỏ hoặc loại nhiệm vụ được quản trị viên cho phép.</translation>
    </message>
    <message id="directPaymentNotice">
        <source>After the claim succeeds, the publisher pays the task amount directly to your personal QR code or payment account.</source>
        <translation>Sau khi nhận nhiệm vụ thành công, người đăng sẽ thanh toán số tiền nhiệm vụ trực tiếp vào mã QR hoặc tài khoản nhận tiền cá nhân của bạn.</translation>
    </message>
    <message id="insufficientDepositBalance">
        <source>Insufficient available balance for the platform deposit.</source>
        <translation>Số dư khả dụng không đủ cho tiền đặt cọc của nền tảng.</translation>
    </message>
    <message id="paymentDestination">
        <source>Personal payment destination</source>
        <translation>Phương thức nhận tiền cá nhân</translation>
    </message>
    <message id="paymentDestinationDescription">
        <source>Used by the publisher after a match. Account fields are stored encrypted.</source>
        <translation>Người đăng dùng thông tin này sau khi khớp. Các trường tài khoản được lưu trữ mã hóa.</translation>
    </message>
    <message id="configurePaymentAccount">
        <source>Configure payment account</source>
        <translation>Cấu hình tài khoản nhận tiền</translation>
    </message>
    <message id="uploadPaymentQr">
        <source>Upload payment QR code</source>
        <translation>Tải lên mã QR nhận tiền</translation>
    </message>
    <message id="paymentQrDescription">
        <source>Upload your personal payment QR code. JPEG, PNG, or WebP up to 10 MB; visible only to trade participants after matching.</source>
        <translation>Tải lên mã QR nhận tiền cá nhân của bạn. JPEG, PNG hoặc WebP, tối đa 10 MB; chỉ hiển thị cho các bên giao dịch sau khi khớp.</translation>
    </message>
    <message id="existingPaymentQrKept">
        <source>A payment QR code is configured. It will be kept unless you select a replacement.</source>
        <translation>Đã cấu hình mã QR nhận tiền. Mã này sẽ được giữ nguyên trừ khi bạn chọn ảnh thay thế.</translation>
    </message>
    <message id="qrImageRequired">
        <source>Select a payment QR image</source>
        <translation>Chọn ảnh mã QR nhận tiền</translation>
    </message>
    <message id="selectQrImage">
        <source>Select QR image</source>
        <translation>Chọn ảnh QR</translation>
    </message>
    <message id="replaceQrImage">
        <source>Replace QR image</source>
        <translation>Thay ảnh QR</translation>
    </message>
    <message id="qrImageTooLarge">
        <source>The QR image must be 10 MB or smaller</source>
        <translation>Ảnh QR không được vượt quá 10 MB</translation>
    </message>
    <message id="qrImageInvalid">
        <source>Invalid image. Select a genuine JPEG, PNG, or WebP file.</source>
        <translation>Ảnh không hợp lệ. Hãy chọn tệp JPEG, PNG hoặc WebP thật.</translation>
    </message>
    <message id="qrImageReadFailed">
        <source>Could not read the QR image. Please try again.</source>
        <translation>Không đọc được ảnh QR. Vui lòng thử lại.</translation>
    </message>
    <message id="paymentQrSaved">
        <source>Personal payment QR code saved securely</source>
        <translation>Đã lưu an toàn mã QR nhận tiền cá nhân</translation>
    </message>
    <message id="paymentQrMissingTitle">
        <source>Personal payment QR code not configured</source>
        <translation>Chưa cấu hình mã QR nhận tiền cá nhân</translation>
    </message>
    <message id="paymentQrMissingDescription">
        <source>Upload your own payment QR code first so publishers can pay you using the matched trade instructions.</source>
        <translation>Hãy tải lên mã QR nhận tiền của chính bạn trước để người đăng có thể thanh toán cho bạn theo hướng dẫn giao dịch đã khớp.</translation>
    </message>
    <message id="configureNow">
        <source>Configure now</source>
        <translation>Cấu hình ngay</translation>
    </message>
    <message id="noPaymentDestination">
        <source>Configure a payment destination before claiming tasks.</source>
        <translation>Hãy cấu hình phương thức nhận tiền trước khi nhận nhiệm vụ.</translation>
    </message>
    <message id="personalQrCode">
        <source>Personal payment QR code</source>
        <translation>Mã QR nhận tiền cá nhân</translation>
    </message>
    <message id="paymentChannel">
        <source>Payment channel</source>
        <translation>Kênh nhận tiền</translation>
    </message>
    <message id="accountHolder">
        <source>Account holder</source>
        <translation>Chủ tài khoản</translation>
    </message>
    <message id="accountNumber">
        <source>Account number</source>
        <translation>Số tài khoản</translation>
    </message>
    <message id="bankName">
        <source>Bank or payment provider</source>
        <translation>Ngân hàng hoặc tổ chức thanh toán</translation>
    </message>
    <message id="paymentDestinationSaved">
        <source>Payment destination saved securely</source>
        <translation>Đã lưu an toàn phương thức nhận tiền</translation>
    </message>
    <message id="directPaymentInstruction">
        <source>Direct payment instruction</source>
        <translation>Hướng dẫn thanh toán trực tiếp</translation>
    </message>
    <message id="merchantMarkedPaid">
        <source>The merchant clicked "I have paid"</source>
        <translation>Người bán đã bấm "Tôi đã thanh toán"</translation>
    </message>
    <message id="confirmPaymentReceived">
        <source>Confirm payment received</source>
        <translation>Xác nhận đã nhận tiền</translation>
    </message>
    <message id="verifyReceiptAmountDescription">
        <source>Check the amount actually received, then enter the full amount to confirm.</source>
        <translation>Hãy kiểm tra số tiền thực nhận, sau đó nhập đầy đủ số tiền để xác nhận.</translation>
    </message>
    <message id="confirmReceivedAmount">
        <source>Enter the amount received</source>
        <translation>Nhập số tiền đã nhận</translation>
    </message>
    <message id="receiptAmountMismatch">
        <source>The entered amount does not match the amount due for this trade</source>
        <translation>Số tiền đã nhập không khớp với số tiền phải nhận của giao dịch này</translation>
    </message>
    <message id="continueToSecondConfirmation">
        <source>Continue to second confirmation</source>
        <translation>Tiếp tục xác nhận lần hai</translation>
    </message>
    <message id="confirmReceiptAgain">
        <source>Confirm receipt again</source>
        <translation>Xác nhận lại đã nhận tiền</translation>
    </message>
    <message id="receiptIrreversibleWarning">
        <source>This confirms you checked and received the full amount shown above. It cannot be undone.</source>
        <translation>Thao tác này xác nhận bạn đã kiểm tra và nhận đủ số tiền nêu trên. Không thể hoàn tác.</translation>
    </message>
    <message id="backToCheck">
        <source>Back to check</source>
        <translation>Quay lại kiểm tra</translation>
    </message>
    <message id="confirmAmountReceived">
        <source>Confirm this amount received</source>
        <translation>Xác nhận đã nhận số tiền này</translation>
    </message>
    <message id="receiptConfirmedSuccess">
        <source>Payment confirmed. You can now deliver the work.</source>
        <translation>Đã xác nhận nhận tiền. Bây giờ bạn có thể bàn giao sản phẩm.</translation>
    </message>
    <message id="receiptConfirmed">
        <source>Payment confirmed</source>
        <translation>Đã xác nhận nhận tiền</translation>
    </message>
    <message id="receiptConfirmedDescription">
        <source>You completed the amount check and second confirmation. Delivery is now enabled.</source>
        <translation>Bạn đã hoàn tất kiểm tra số tiền và xác nhận lần hai. Giờ đây bạn có thể bàn giao.</translation>
    </message>
    <message id="receiptConfirmationOverdue">
        <source>Receipt confirmation overdue</source>
        <translation>Quá hạn xác nhận nhận tiền</translation>
    </message>
    <message id="receiptOverdueDescription">
        <source>The 2-minute window ended. The platform will not assume payment was received; contact support.</source>
        <translation>Đã hết thời hạn 2 phút. Nền tảng sẽ không mặc định là đã nhận tiền; vui lòng liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message id="viewPaymentCode">
        <source>View payment code</source>
        <translation>Xem mã nhận tiền</translation>
    </message>
    <message id="depositHeldByPlatform">
        <source>Held by the platform and released after completion</source>
        <translation>Do nền tảng tạm giữ, hoàn trả sau khi hoàn thành</translation>
    </message>
    <message id="accountLabel">
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="combined">
        <source>AI video + TikTok ads</source>
        <translation>Video AI + Quảng cáo TikTok</translation>
    </message>
    <message id="noMyTasks">
        <source>No tasks match this filter</source>
        <translation>Không có nhiệm vụ nào khớp với bộ lọc này</translation>
    </message>
    <message id="cancelTask">
        <source>Cancel task</source>
        <translation>Hủy nhiệm vụ</translation>
    </message>
    <message id="confirmCancelTask">
        <source>Cancel this task and release its frozen funds?</source>
        <translation>Hủy nhiệm vụ này và giải phóng số tiền đang bị đóng băng?</translation>
    </message>
    <message id="statusDraft">
        <source>Draft</source>
        <translation>Bản nháp</translation>
    </message>
    <message id="statusPublished">
        <source>Published</source>
        <translation>Đã đăng</translation>
    </message>
    <message id="statusClosed">
        <source>Closed</source>
        <translation>Đã đóng</translation>
    </message>
    <message id="runningExecutions">
        <source>Running skills</source>
        <translation>Kỹ năng đang chạy</translation>
    </message>
    <message id="noSkills">
        <source>No published skills yet</source>
        <translation>Chưa có kỹ năng nào được đăng</translation>
    </message>
    <message id="runSkill">
        <source>Run skill</source>
        <translation>Chạy kỹ năng</translation>
    </message>
    <message id="completeDemoRun">
        <source>Complete run</source>
        <translation>Hoàn tất lượt chạy</translation>
    </message>
    <message id="skillStarted">
        <source>Skill execution started</source>
        <translation>Đã bắt đầu chạy kỹ năng</translation>
    </message>
    <message id="skillCompleted">
        <source>Skill execution completed</source>
        <translation>Đã hoàn tất chạy kỹ năng</translation>
    </message>
    <message id="createPost">
        <source>Create post</source>
        <translation>Tạo bài đăng</translation>
    </message>
    <message id="noPosts">
        <source>No community posts yet</source>
        <translation>Cộng đồng chưa có bài đăng nào</translation>
    </message>
    <message id="communityLevel">
        <source>Community level</source>
        <translation>Cấp độ cộng đồng</translation>
    </message>
    <message id="rewardPoints">
        <source>Reward points</source>
        <translation>Điểm thưởng</translation>
    </message>
    <message id="inviteCode">
        <source>Invite code</source>
        <translation>Mã mời</translation>
    </message>
    <message id="creator">
        <source>Creator</source>
        <translation>Nhà sáng tạo</translation>
    </message>
    <message id="leaderboard">
        <source>Creator leaderboard</source>
        <translation>Bảng xếp hạng nhà sáng tạo</translation>
    </message>
    <message id="noRanking">
        <source>No ranking data yet</source>
        <translation>Chưa có dữ liệu xếp hạng</translation>
    </message>
    <message id="postCategory">
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message id="postTitle">
        <source>Post title</source>
        <translation>Tiêu đề bài đăng</translation>
    </message>
    <message id="postContent">
        <source>Share your workflow</source>
        <translation>Chia sẻ quy trình làm việc của bạn</translation>
    </message>
    <message id="publish">
        <source>Publish</source>
        <translation>Đăng</translation>
    </message>
    <message id="postPublished">
        <source>Post published</source>
        <translation>Đã đăng bài</translation>
    </message>
    <message id="noComments">
        <source>No comments yet</source>
        <translation>Chưa có bình luận</translation>
    </message>
    <message id="writeComment">
        <source>Write a comment</source>
        <translation>Viết bình luận</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>Chưa đọc</translation>
    </message>
    <message id="noMessages">
        <source>No messages right now</source>
        <translation>Hiện không có tin nhắn nào</translation>
    </message>
    <message id="languageDescription">
        <source>Uses your system language by default, with six languages available</source>
        <translation>Mặc định dùng ngôn ngữ hệ thống, có sẵn sáu ngôn ngữ</translation>
    </message>
    <message id="changeLanguage">
        <source>Select language</source>
        <translation>Chọn ngôn ngữ</translation>
    </message>
    <message id="emailNotificationSettings">
        <source>Email notification settings</source>
        <translation>Cài đặt thông báo email</translation>
    </message>
    <message id="emailNotificationDescription">
        <source>Choose which task, trade, payment, and team events send email.</source>
        <translation>Chọn những sự kiện nhiệm vụ, giao dịch, thanh toán và nhóm nào sẽ gửi email.</translation>
    </message>
    <message id="emailNotificationSecurityNotice">
        <source>Turning these off does not affect security emails such as login codes.</source>
        <translation>Tắt các thông báo này không ảnh hưởng đến email bảo mật như mã đăng nhập.</translation>
    </message>
    <message id="notificationTaskCancelled">
        <source>Task cancelled</source>
        <translation>Nhiệm vụ bị hủy</translation>
    </message>
    <message id="notificationTaskExpired">
        <source>Task expired</source>
        <translation>Nhiệm vụ hết hạn</translation>
    </message>
    <message id="notificationTaskClaimed">
        <source>Task claimed</source>
        <translation>Nhiệm vụ đã được nhận</translation>
    </message>
    <message id="notificationClaimSuccess">
        <source>My claim succeeded</source>
        <translation>Tôi đã nhận nhiệm vụ thành công</translation>
    </message>
    <message id="notificationTradeDelivered">
        <source>Work delivered</source>
        <translation>Sản phẩm đã được bàn giao</translation>
    </message>
    <message id="notificationTradeRework">
        <source>Rework requested</source>
        <translation>Có yêu cầu làm lại</translation>
    </message>
    <message id="notificationTradeDisputed">
        <source>Trade dispute</source>
        <translation>Tranh chấp giao dịch</translation>
    </message>
    <message id="notificationDisputeResolved">
        <source>Dispute result</source>
        <translation>Kết quả tranh chấp</translation>
    </message>
    <message id="notificationPaymentTimeout">
        <source>Payment status issue</source>
        <translation>Trạng thái thanh toán bất thường</translation>
    </message>
    <message id="notificationMarkedPaid">
        <source>Payment marked as sent</source>
        <translation>Bên trả tiền đã đánh dấu đã thanh toán</translation>
    </message>
    <message id="notificationReceiptConfirmed">
        <source>Receipt confirmed</source>
        <translation>Đã xác nhận nhận tiền</translation>
    </message>
    <message id="notificationReceiptOverdue">
        <source>Receipt confirmation needs attention</source>
        <translation>Xác nhận nhận tiền cần được xử lý</translation>
    </message>
    <message id="notificationTradeCompleted">
        <source>Trade completed</source>
        <translation>Giao dịch hoàn tất</translation>
    </message>
    <message id="notificationInviteAccepted">
        <source>Invitation accepted</source>
        <translation>Lời mời đã được chấp nhận</translation>
    </message>
    <message id="notificationTeamMemberJoined">
        <source>New team member joined</source>
        <translation>Thành viên mới đã tham gia nhóm</translation>
    </message>
    <message id="permissions">
        <source>Permissions</source>
        <translation>Quyền</translation>
    </message>
    <message id="sellerQualification">
        <source>Seller performance</source>
        <translation>Hiệu suất người bán</translation>
    </message>
    <message id="creditScore">
        <source>Credit score</source>
        <translation>Điểm tín nhiệm</translation>
    </message>
    <message id="deviceStability">
        <source>Device stability</source>
        <translation>Độ ổn định thiết bị</translation>
    </message>
    <message id="completedTasks">
        <source>Completed tasks</source>
        <translation>Nhiệm vụ đã hoàn thành</translation>
    </message>
    <message id="skillRuns">
        <source>Skill successes</source>
        <translation>Lượt chạy kỹ năng thành công</translation>
    </message>
    <message id="devices">
        <source>Login and work devices</source>
        <translation>Thiết bị đăng nhập và làm việc</translation>
    </message>
    <message id="registerDevice">
        <source>Register this device</source>
        <translation>Đăng ký thiết bị này</translation>
    </message>
    <message id="noDevices">
        <source>No registered devices</source>
        <translation>Chưa có thiết bị nào được đăng ký</translation>
    </message>
    <message id="stability">
        <source>Stability</source>
        <translation>Độ ổn định</translation>
    </message>
    <message id="heartbeat">
        <source>Update device status</source>
        <translation>Cập nhật trạng thái thiết bị</translation>
    </message>
    <message id="deviceRegistered">
        <source>Current device registered</source>
        <translation>Đã đăng ký thiết bị hiện tại</translation>
    </message>
    <message id="deviceUpdated">
        <source>Device status updated</source>
        <translation>Đã cập nhật trạng thái thiết bị</translation>
    </message>
    <message id="raiseDispute">
        <source>Raise dispute</source>
        <translation>Khiếu nại tranh chấp</translation>
    </message>
    <message id="disputeReason">
        <source>Describe the issue and the outcome you expect</source>
        <translation>Mô tả vấn đề và kết quả bạn mong muốn</translation>
    </message>
    <message id="disputeCreated">
        <source>Dispute submitted for platform review</source>
        <translation>Đã gửi tranh chấp, chờ nền tảng xem xét</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>Có bản cập nhật mới</translation>
    </message>
    <message id="updateDescription">
        <source>quorvel can be updated to version</source>
        <translation>quorvel có thể được cập nhật lên phiên bản</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message id="updateDownloading">
        <source>Secure download</source>
        <translation>Đang tải xuống an toàn</translation>
    </message>
    <message id="updateInstalling">
        <source>Verified. Installing and restarting…</source>
        <translation>Đã xác minh. Đang cài đặt và khởi động lại…</translation>
    </message>
    <message id="updateRetry">
        <source>Retry update</source>
        <translation>Thử cập nhật lại</translation>
    </message>
    <message id="updateFailed">
        <source>The update did not finish. Check your connection and retry.</source>
        <translation>Cập nhật chưa hoàn tất. Hãy kiểm tra kết nối và thử lại.</translation>
    </message>
    <message id="updateSignatureMissing">
        <source>The update could not be verified: its signature is missing. Nothing was installed.</source>
        <translation>Không thể xác minh bản cập nhật: thiếu chữ ký. Chưa cài đặt gì.</translation>
    </message>
    <message id="updateSignatureInvalid">
        <source>The update could not be verified: its signature does not match. Nothing was installed.</source>
        <translation>Không thể xác minh bản cập nhật: chữ ký không khớp. Chưa cài đặt gì.</translation>
    </message>
    <message id="updateManifestRollback">
        <source>The update offered is older than one already received. Nothing was installed.</source>
        <translation>Bản cập nhật được cung cấp cũ hơn bản đã nhận trước đó. Chưa cài đặt gì.</translation>
    </message>
    <message id="updateManifestStale">
        <source>The update offered is out of date. Nothing was installed.</source>
        <translation>Bản cập nhật được cung cấp đã lỗi thời. Chưa cài đặt gì.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Tải thêm</translation>
    </message>
    <message id="paymentCodeUnavailable">
        <source>The payment code cannot be shown: it is not a valid image, or the image is too large.</source>
        <translation>Không thể hiển thị mã thanh toán: nội dung nhận được không phải hình ảnh hợp lệ hoặc hình ảnh quá lớn.</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message id="addTestFunds">
        <source>Add test funds</source>
        <translation>Nạp tiền thử nghiệm</translation>
    </message>
    <message id="likePost">
        <source>Like</source>
        <translation>Thích</translation>
    </message>
    <message id="viewComments">
        <source>View comments</source>
        <translation>Xem bình luận</translation>
    </message>
    <message id="sendComment">
        <source>Send comment</source>
        <translation>Gửi bình luận</translation>
    </message>
    <message id="copyInviteCode">
        <source>Copy invite code</source>
        <translation>Sao chép mã mời</translation>
    </message>
    <message id="inviteCodeCopied">
        <source>Invite code copied</source>
        <translation>Đã sao chép mã mời</translation>
    </message>
</context>
</TS>
