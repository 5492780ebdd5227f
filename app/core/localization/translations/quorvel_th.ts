<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>quorvel</source>
        <translation>quorvel</translation>
    </message>
    <message id="marketplace">
        <source>Marketplace</source>
        <translation>ตลาดงาน</translation>
    </message>
    <message id="workbench">
        <source>Workbench</source>
        <translation>พื้นที่ทำงาน</translation>
    </message>
    <message id="myTasks">
        <source>My tasks</source>
        <translation>งานของฉัน</translation>
    </message>
    <message id="skillStore">
        <source>Skill store</source>
        <translation>ร้านค้าทักษะ</translation>
    </message>
    <message id="community">
        <source>Creator community</source>
        <translation>ชุมชนครีเอเตอร์</translation>
    </message>
    <message id="messages">
        <source>Messages</source>
        <translation>ข้อความ</translation>
    </message>
    <message id="profile">
        <source>Account &amp; settings</source>
        <translation>บัญชีและการตั้งค่า</translation>
    </message>
    <message id="navigation">
        <source>Workspace</source>
        <translation>เวิร์กสเปซ</translation>
    </message>
    <message id="globalSearch">
        <source>Search tasks, creators, or orders</source>
        <translation>ค้นหางาน ครีเอเตอร์ หรือคำสั่งซื้อ</translation>
    </message>
    <message id="newTask">
        <source>Post a task</source>
        <translation>โพสต์งาน</translation>
    </message>
    <message id="greeting">
        <source>Good morning, Zarel</source>
        <translation>สวัสดีตอนเช้า Zarel</translation>
    </message>
    <message id="discoverTitle">
        <source>Find the right AI creator</source>
        <translation>ค้นหาครีเอเตอร์ AI ที่ใช่</translation>
    </message>
    <message id="discoverSubtitle">
        <source>From video production to TikTok promotion, collaborate through one clear and trusted workflow.</source>
        <translation>ตั้งแต่การผลิตวิดีโอไปจนถึงการโปรโมตบน TikTok ร่วมงานกันผ่านเวิร์กโฟลว์เดียวที่ชัดเจนและเชื่อถือได้</translation>
    </message>
    <message id="searchTask">
        <source>Search tasks, skills, or keywords</source>
        <translation>ค้นหางาน ทักษะ หรือคำสำคัญ</translation>
    </message>
    <message id="all">
        <source>All tasks</source>
        <translation>งานทั้งหมด</translation>
    </message>
    <message id="videoProduction">
        <source>AI video</source>
        <translation>วิดีโอ AI</translation>
    </message>
    <message id="promotion">
        <source>TikTok ads</source>
        <translation>โฆษณา TikTok</translation>
    </message>
    <message id="script">
        <source>Scriptwriting</source>
        <translation>เขียนบท</translation>
    </message>
    <message id="aiImage">
        <source>AI imagery</source>
        <translation>ภาพ AI</translation>
    </message>
    <message id="recommended">
        <source>Recommended for you</source>
        <translation>แนะนำสำหรับคุณ</translation>
    </message>
    <message id="urgent">
        <source>Urgent</source>
        <translation>ด่วน</translation>
    </message>
    <message id="verified">
        <source>Verified brief</source>
        <translation>บรีฟที่ยืนยันแล้ว</translation>
    </message>
    <message id="budget">
        <source>Budget</source>
        <translation>งบประมาณ</translation>
    </message>
    <message id="delivery">
        <source>Delivery</source>
        <translation>การส่งมอบ</translation>
    </message>
    <message id="proposals">
        <source>Accepted</source>
        <translation>รับงานแล้ว</translation>
    </message>
    <message id="viewTask">
        <source>View task</source>
        <translation>ดูงาน</translation>
    </message>
    <message id="openTasks">
        <source>Open tasks</source>
        <translation>งานที่เปิดอยู่</translation>
    </message>
    <message id="inProgress">
        <source>In progress</source>
        <translation>กำลังดำเนินการ</translation>
    </message>
    <message id="completedWeek">
        <source>Completed this week</source>
        <translation>เสร็จสิ้นในสัปดาห์นี้</translation>
    </message>
    <message id="successRate">
        <source>Approval rate</source>
        <translation>อัตราการอนุมัติ</translation>
    </message>
    <message id="weeklySnapshot">
        <source>Weekly snapshot</source>
        <translation>ภาพรวมประจำสัปดาห์</translation>
    </message>
    <message id="snapshotSubtitle">
        <source>Your task and collaboration performance</source>
        <translation>ผลงานด้านงานและการร่วมงานของคุณ</translation>
    </message>
    <message id="activeDelivery">
        <source>Active delivery</source>
        <translation>การส่งมอบปัจจุบัน</translation>
    </message>
    <message id="progress">
        <source>Project progress</source>
        <translation>ความคืบหน้าโครงการ</translation>
    </message>
    <message id="dueTomorrow">
        <source>Due tomorrow at 18:00</source>
        <translation>ครบกำหนดพรุ่งนี้ เวลา 18:00 น.</translation>
    </message>
    <message id="viewWorkspace">
        <source>Open workspace</source>
        <translation>เปิดเวิร์กสเปซ</translation>
    </message>
    <message id="wallet">
        <source>Funds account</source>
        <translation>บัญชีเงินทุน</translation>
    </message>
    <message id="demoBalance">
        <source>Available balance</source>
        <translation>ยอดเงินที่ใช้ได้</translation>
    </message>
    <message id="frozen">
        <source>Frozen for tasks</source>
        <translation>อายัดไว้สำหรับงาน</translation>
    </message>
    <message id="recentActivity">
        <source>Recent activity</source>
        <translation>กิจกรรมล่าสุด</translation>
    </message>
    <message id="activity1">
        <source>Creator submitted the first video draft</source>
        <translation>ครีเอเตอร์ส่งร่างวิดีโอแรกแล้ว</translation>
    </message>
    <message id="activity2">
        <source>Coffee launch task was accepted</source>
        <translation>งานเปิดตัวกาแฟมีผู้รับงานแล้ว</translation>
    </message>
    <message id="activity3">
        <source>Review passed and the deposit was released</source>
        <translation>ผ่านการตรวจรับและคืนเงินมัดจำแล้ว</translation>
    </message>
    <message id="minutesAgo">
        <source>12 minutes ago</source>
        <translation>12 นาทีที่แล้ว</translation>
    </message>
    <message id="hoursAgo">
        <source>2 hours ago</source>
        <translation>2 ชั่วโมงที่แล้ว</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>เมื่อวาน</translation>
    </message>
    <message id="workbenchTitle">
        <source>Your collaboration workbench</source>
        <translation>พื้นที่ทำงานร่วมกันของคุณ</translation>
    </message>
    <message id="workbenchSubtitle">
        <source>Track active projects, delivery milestones, and next actions.</source>
        <translation>ติดตามโครงการที่กำลังดำเนินอยู่ หมุดหมายการส่งมอบ และสิ่งที่ต้องทำต่อไป</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>กำลังทำ</translation>
    </message>
    <message id="awaitingReview">
        <source>Awaiting review</source>
        <translation>รอตรวจรับ</translation>
    </message>
    <message id="delivered">
        <source>Delivered</source>
        <translation>ส่งมอบแล้ว</translation>
    </message>
    <message id="priorityTask">
        <source>Priority task</source>
        <translation>งานที่ต้องทำก่อน</translation>
    </message>
    <message id="taskTimeline">
        <source>Task timeline</source>
        <translation>ไทม์ไลน์งาน</translation>
    </message>
    <message id="requirementConfirmed">
        <source>Brief and budget confirmed</source>
        <translation>ยืนยันบรีฟและงบประมาณแล้ว</translation>
    </message>
    <message id="creatorMatched">
        <source>Creator accepted the task</source>
        <translation>ครีเอเตอร์รับงานแล้ว</translation>
    </message>
    <message id="firstDraft">
        <source>First draft submitted</source>
        <translation>ส่งร่างแรกแล้ว</translation>
    </message>
    <message id="finalDelivery">
        <source>Final delivery and approval</source>
        <translation>ส่งมอบขั้นสุดท้ายและอนุมัติ</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>ขั้นตอนปัจจุบัน</translation>
    </message>
    <message id="myTasksTitle">
        <source>Manage all your tasks</source>
        <translation>จัดการงานทั้งหมดของคุณ</translation>
    </message>
    <message id="myTasksSubtitle">
        <source>See posting, acceptance, delivery, and approval states at a glance.</source>
        <translation>ดูสถานะการโพสต์ การรับงาน การส่งมอบ และการอนุมัติได้ในพริบตา</translation>
    </message>
    <message id="skillStoreTitle">
        <source>Discover professional AI skills</source>
        <translation>ค้นพบทักษะ AI ระดับมืออาชีพ</translation>
    </message>
    <message id="skillStoreSubtitle">
        <source>Find better-matched creators by skills and proven work.</source>
        <translation>ค้นหาครีเอเตอร์ที่เหมาะกว่าด้วยทักษะและผลงานที่พิสูจน์แล้ว</translation>
    </message>
    <message id="communityTitle">
        <source>Connect with standout creators</source>
        <translation>เชื่อมต่อกับครีเอเตอร์ที่โดดเด่น</translation>
    </message>
    <message id="communitySubtitle">
        <source>Share work, exchange workflows, and build long-term partnerships.</source>
        <translation>แบ่งปันผลงาน แลกเปลี่ยนเวิร์กโฟลว์ และสร้างความร่วมมือระยะยาว</translation>
    </message>
    <message id="messagesTitle">
        <source>All collaboration messages in one place</source>
        <translation>ข้อความการร่วมงานทั้งหมดในที่เดียว</translation>
    </message>
    <message id="messagesSubtitle">
        <source>Keep task notices, delivery feedback, and system alerts in view.</source>
        <translation>ติดตามประกาศเกี่ยวกับงาน ความคิดเห็นต่อการส่งมอบ และการแจ้งเตือนของระบบได้ตลอด</translation>
    </message>
    <message id="profileTitle">
        <source>Account and preferences</source>
        <translation>บัญชีและการกำหนดค่า</translation>
    </message>
    <message id="profileSubtitle">
        <source>Manage your profile, language, security, and notifications.</source>
        <translation>จัดการโปรไฟล์ ภาษา ความปลอดภัย และการแจ้งเตือนของคุณ</translation>
    </message>
    <message id="matching">
        <source>matching results</source>
        <translation>รายการที่ตรงกัน</translation>
    </message>
    <message id="buyer">
        <source>Buyer</source>
        <translation>ผู้ซื้อ</translation>
    </message>
    <message id="seller">
        <source>Seller</source>
        <translation>ผู้ขาย</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="loginWelcome">
        <source>Welcome back to quorvel</source>
        <translation>ยินดีต้อนรับกลับสู่ quorvel</translation>
    </message>
    <message id="loginSubtitle">
        <source>Sign in with an email code. Your account is created after the first successful verification.</source>
        <translation>เข้าสู่ระบบด้วยรหัสทางอีเมล บัญชีของคุณจะถูกสร้างหลังการยืนยันครั้งแรกสำเร็จ</translation>
    </message>
    <message id="accountIdentifier">
        <source>Email address</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message id="identifierHint">
        <source>For example, name@example.com</source>
        <translation>ตัวอย่างเช่น name@example.com</translation>
    </message>
    <message id="emailRequired">
        <source>Enter your email address</source>
        <translation>กรอกที่อยู่อีเมลของคุณ</translation>
    </message>
    <message id="emailInvalid">
        <source>Enter a valid email address</source>
        <translation>กรอกที่อยู่อีเมลที่ถูกต้อง</translation>
    </message>
    <message id="otpCode">
        <source>Verification code</source>
        <translation>รหัสยืนยัน</translation>
    </message>
    <message id="otpHint">
        <source>Enter your verification code</source>
        <translation>กรอกรหัสยืนยันของคุณ</translation>
    </message>
    <message id="otpInvalidFormat">
        <source>Enter the 6-digit verification code</source>
        <translation>กรอกรหัสยืนยัน 6 หลัก</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>ส่งรหัส</translation>
    </message>
    <message id="sendingCode">
        <source>Sending…</source>
        <translation>กำลังส่ง…</translation>
    </message>
    <message id="resendCodeIn">
        <source>Resend in {seconds}s</source>
        <translation>ส่งใหม่ใน {seconds} วินาที</translation>
    </message>
    <message id="emailCodeSent">
        <source>Code sent. Check your inbox and spam folder.</source>
        <translation>ส่งรหัสแล้ว โปรดตรวจสอบกล่องจดหมายและโฟลเดอร์สแปม</translation>
    </message>
    <message id="emailOtpActive">
        <source>Secure email verification</source>
        <translation>การยืนยันอีเมลที่ปลอดภัย</translation>
    </message>
    <message id="emailOtpNotice">
        <source>The code is valid for 10 minutes and can be used once. Your account is created after the first successful verification.</source>
        <translation>รหัสมีอายุ 10 นาทีและใช้ได้เพียงครั้งเดียว บัญชีของคุณจะถูกสร้างหลังการยืนยันครั้งแรกสำเร็จ</translation>
    </message>
    <message id="signIn">
        <source>Sign in / Register</source>
        <translation>เข้าสู่ระบบ / ลงทะเบียน</translation>
    </message>
    <message id="signingIn">
        <source>Connecting…</source>
        <translation>กำลังเชื่อมต่อ…</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="sessionNotRemembered">
        <source>This sign-in will not be remembered on this computer because no keyring is available.</source>
        <translation>การเข้าสู่ระบบครั้งนี้จะไม่ถูกจดจำในคอมพิวเตอร์เครื่องนี้ เนื่องจากไม่มีพวงกุญแจ (keyring) ให้ใช้งาน</translation>
    </message>
    <message id="refresh">
        <source>Refresh data</source>
        <translation>รีเฟรชข้อมูล</translation>
    </message>
    <message id="liveData">
        <source>Live API</source>
        <translation>API จริง</translation>
    </message>
    <message id="noOpenTasks">
        <source>No open tasks right now</source>
        <translation>ขณะนี้ไม่มีงานที่เปิดอยู่</translation>
    </message>
    <message id="claimTask">
        <source>Claim task</source>
        <translation>รับงาน</translation>
    </message>
    <message id="claiming">
        <source>Claiming…</source>
        <translation>กำลังรับงาน…</translation>
    </message>
    <message id="ownTask">
        <source>Posted by me</source>
        <translation>โพสต์โดยฉัน</translation>
    </message>
    <message id="publishAndFreeze">
        <source>Publish with no deposit</source>
        <translation>เผยแพร่โดยไม่ต้องวางเงินมัดจำ</translation>
    </message>
    <message id="taskTitle">
        <source>Task title</source>
        <translation>ชื่องาน</translation>
    </message>
    <message id="taskDescription">
        <source>Task brief</source>
        <translation>รายละเอียดงาน</translation>
    </message>
    <message id="amount">
        <source>Budget amount</source>
        <translation>จำนวนงบประมาณ</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <translation>สกุลเงิน</translation>
    </message>
    <message id="deadlineDays">
        <source>Delivery days</source>
        <translation>จำนวนวันส่งมอบ</translation>
    </message>
    <message id="taskType">
        <source>Task type</source>
        <translation>ประเภทงาน</translation>
    </message>
    <message id="publishSuccess">
        <source>Task published with no publisher deposit</source>
        <translation>เผยแพร่งานแล้วโดยผู้โพสต์ไม่ต้องวางเงินมัดจำ</translation>
    </message>
    <message id="creditSuccess">
        <source>Test funds credited</source>
        <translation>เติมเงินทดสอบเข้าบัญชีแล้ว</translation>
    </message>
    <message id="availableBalance">
        <source>Available</source>
        <translation>ใช้ได้</translation>
    </message>
    <message id="frozenBalance">
        <source>Frozen</source>
        <translation>อายัดไว้</translation>
    </message>
    <message id="taskNumber">
        <source>Task</source>
        <translation>งาน</translation>
    </message>
    <message id="tradeNumber">
        <source>Trade</source>
        <translation>การซื้อขาย</translation>
    </message>
    <message id="submitDelivery">
        <source>Submit delivery</source>
        <translation>ส่งผลงาน</translation>
    </message>
    <message id="workUrl">
        <source>Work URL</source>
        <translation>ลิงก์ผลงาน</translation>
    </message>
    <message id="deliveryNotes">
        <source>Delivery notes</source>
        <translation>หมายเหตุการส่งมอบ</translation>
    </message>
    <message id="acceptAndSettle">
        <source>Accept &amp; release deposit</source>
        <translation>ตรวจรับและคืนเงินมัดจำ</translation>
    </message>
    <message id="requestRework">
        <source>Request rework</source>
        <translation>ขอให้แก้ไขงาน</translation>
    </message>
    <message id="reworkReason">
        <source>Describe what needs to change</source>
        <translation>อธิบายสิ่งที่ต้องแก้ไข</translation>
    </message>
    <message id="operationSuccess">
        <source>Operation completed</source>
        <translation>ดำเนินการสำเร็จ</translation>
    </message>
    <message id="noTrades">
        <source>No active trades yet</source>
        <translation>ยังไม่มีการซื้อขายที่กำลังดำเนินอยู่</translation>
    </message>
    <message id="statusClaimed">
        <source>Claimed</source>
        <translation>รับงานแล้ว</translation>
    </message>
    <message id="statusDelivered">
        <source>Awaiting review</source>
        <translation>รอตรวจรับ</translation>
    </message>
    <message id="statusRework">
        <source>Rework needed</source>
        <translation>ต้องแก้ไขงาน</translation>
    </message>
    <message id="statusCompleted">
        <source>Settled</source>
        <translation>ชำระเสร็จสิ้น</translation>
    </message>
    <message id="statusDisputed">
        <source>Disputed</source>
        <translation>มีข้อพิพาท</translation>
    </message>
    <message id="statusCancelled">
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="deliverySuccess">
        <source>Work submitted and awaiting buyer review</source>
        <translation>ส่งผลงานแล้ว รอผู้ซื้อตรวจรับ</translation>
    </message>
    <message id="settlementSuccess">
        <source>Accepted and claim deposit released</source>
        <translation>ตรวจรับแล้วและคืนเงินมัดจำการรับงานแล้ว</translation>
    </message>
    <message id="confirmSettlement">
        <source>Accept the work and release the claimant deposit? This cannot be undone.</source>
        <translation>ตรวจรับผลงานและคืนเงินมัดจำให้ผู้รับงานหรือไม่ การดำเนินการนี้ย้อนกลับไม่ได้</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>ต้องกรอกช่องนี้</translation>
    </message>
    <message id="claimDeposit">
        <source>Claim deposit</source>
        <translation>เงินมัดจำการรับงาน</translation>
    </message>
    <message id="claimDepositNotice">
        <source>The platform will freeze the globally configured percentage of your balance as a performance deposit.</source>
        <translation>แพลตฟอร์มจะอายัดยอดเงินของคุณตามสัดส่วนที่กำหนดไว้ทั้งระบบเป็นเงินมัดจำการปฏิบัติงาน</translation>
    </message>
    <message id="autoClaim">
        <source>Automatic claiming</source>
        <translation>รับงานอัตโนมัติ</translation>
    </message>
    <message id="autoClaimOn">
        <source>On</source>
        <translation>เปิดอยู่</translation>
    </message>
    <message id="autoClaimOff">
        <source>Off</source>
        <translation>ปิดอยู่</translation>
    </message>
    <message id="autoClaimDescription">
        <source>Automatically claim by task type, currency, and amount range. It runs only when the required deposit was funded in advance.</source>
        <translation>รับงานอัตโนมัติตามประเภทงาน สกุลเงิน และช่วงจำนวนเงิน ทำงานเฉพาะเมื่อวางเงินมัดจำที่ต้องใช้ไว้ล่วงหน้าแล้ว</translation>
    </message>
    <message id="configureAutoClaim">
        <source>Configure auto claim</source>
        <translation>ตั้งค่ารับงานอัตโนมัติ</translation>
    </message>
    <message id="prepaidDepositReady">
        <source>Prepaid deposit ready</source>
        <translation>เงินมัดจำล่วงหน้าพร้อมแล้ว</translation>
    </message>
    <message id="prepaidDepositRequired">
        <source>Automatic claiming requires the deposit for your maximum task amount to be funded in advance.</source>
        <translation>การรับงานอัตโนมัติต้องวางเงินมัดจำสำหรับจำนวนเงินงานสูงสุดของคุณไว้ล่วงหน้า</translation>
    </message>
    <message id="enableAutoClaim">
        <source>Enable automatic claiming</source>
        <translation>เปิดใช้การรับงานอัตโนมัติ</translation>
    </message>
    <message id="autoClaimTaskTypes">
        <source>Automatic claim task types</source>
        <translation>ประเภทงานสำหรับรับงานอัตโนมัติ</translation>
    </message>
    <message id="minimumTaskAmount">
        <source>Minimum task amount</source>
        <translation>จำนวนเงินงานขั้นต่ำ</translation>
    </message>
    <message id="maximumTaskAmount">
        <source>Maximum task amount</source>
        <translation>จำนวนเงินงานสูงสุด</translation>
    </message>
    <message id="maxConcurrentTasks">
        <source>Maximum concurrent tasks</source>
        <translation>จำนวนงานที่ทำพร้อมกันสูงสุด</translation>
    </message>
    <message id="invalidAmount">
        <source>Enter a valid amount</source>
        <translation>กรอกจำนวนเงินที่ถูกต้อง</translation>
    </message>
    <message id="autoClaimAmountInvalid">
        <source>The maximum task amount cannot be lower than the minimum.</source>
        <translation>จำนวนเงินงานสูงสุดต้องไม่ต่ำกว่าขั้นต่ำ</translation>
    </message>
    <message id="autoClaimSaved">
        <source>Automatic claim settings saved</source>
        <translation>บันทึกการตั้งค่ารับงานอัตโนมัติแล้ว</translation>
    </message>
    <message id="unfundedTaskRestricted">
        <source>Without a prepaid deposit, this task is outside the administrator-approved small amount or task types.</source>
        <translation>หากไม่มีเงินมัดจำล่วงหน้า งานนี้อยู่นอกเหนือจำนวนเงินน้อยหรือประเภทงานที่ผู้ดูแลระบบอนุญาต</translation>
    </message>
    <message id="directPaymentNotice">
        <source>After the claim succeeds, the publisher pays the task amount directly to your personal QR code or payment account.</source>
        <translation>เมื่อรับงานสำเร็จ ผู้โพสต์งานจะชำระค่างานโดยตรงไปยังคิวอาร์โค้ดหรือบัญชีรับเงินส่วนตัวของคุณ</translation>
    </message>
    <message id="insufficientDepositBalance">
        <source>Insufficient available balance for the platform deposit.</source>
        <translation>ยอดเงินที่ใช้ได้ไม่พอสำหรับเงินมัดจำของแพลตฟอร์ม</translation>
    </message>
    <message id="paymentDestination">
        <source>Personal payment destination</source>
        <translation>ช่องทางรับเงินส่วนตัว</translation>
    </message>
    <message id="paymentDestinationDescription">
        <source>Used by the publisher after a match. Account fields are stored encrypted.</source>
        <translation>ผู้โพสต์งานใช้หลังจับคู่สำเร็จ ข้อมูลบัญชีถูกจัดเก็บแบบเข้ารหัส</translation>
    </message>
    <message id="configurePaymentAccount">
        <source>Configure payment account</source>
        <translation>ตั้งค่าบัญชีรับเงิน</translation>
    </message>
    <message id="uploadPaymentQr">
        <source>Upload payment QR code</source>
        <translation>อัปโหลดคิวอาร์โค้ดรับเงิน</translation>
    </message>
    <message id="paymentQrDescription">
        <source>Upload your personal payment QR code. JPEG, PNG, or WebP up to 10 MB; visible only to trade participants after matching.</source>
        <translation>อัปโหลดคิวอาร์โค้ดรับเงินส่วนตัวของคุณ รองรับ JPEG, PNG หรือ WebP ขนาดไม่เกิน 10 MB และแสดงเฉพาะคู่การซื้อขายหลังจับคู่แล้ว</translation>
    </message>
    <message id="existingPaymentQrKept">
        <source>A payment QR code is configured. It will be kept unless you select a replacement.</source>
        <translation>ตั้งค่าคิวอาร์โค้ดรับเงินไว้แล้ว ระบบจะเก็บไว้จนกว่าคุณจะเลือกรูปใหม่มาแทน</translation>
    </message>
    <message id="qrImageRequired">
        <source>Select a payment QR image</source>
        <translation>เลือกรูปคิวอาร์โค้ดรับเงิน</translation>
    </message>
    <message id="selectQrImage">
        <source>Select QR image</source>
        <translation>เลือกรูปคิวอาร์</translation>
    </message>
    <message id="replaceQrImage">
        <source>Replace QR image</source>
        <translation>เปลี่ยนรูปคิวอาร์</translation>
    </message>
    <message id="qrImageTooLarge">
        <source>The QR image must be 10 MB or smaller</source>
        <translation>รูปคิวอาร์ต้องมีขนาดไม่เกิน 10 MB</translation>
    </message>
    <message id="qrImageInvalid">
        <source>Invalid image. Select a genuine JPEG, PNG, or WebP file.</source>
        <translation>รูปภาพไม่ถูกต้อง โปรดเลือกไฟล์ JPEG, PNG หรือ WebP ที่เป็นของจริง</translation>
    </message>
    <message id="qrImageReadFailed">
        <source>Could not read the QR image. Please try again.</source>
        <translation>อ่านรูปคิวอาร์ไม่ได้ โปรดลองอีกครั้ง</translation>
    </message>
    <message id="paymentQrSaved">
        <source>Personal payment QR code saved securely</source>
        <translation>บันทึกคิวอาร์โค้ดรับเงินส่วนตัวอย่างปลอดภัยแล้ว</translation>
    </message>
    <message id="paymentQrMissingTitle">
        <source>Personal payment QR code not configured</source>
        <translation>ยังไม่ได้ตั้งค่าคิวอาร์โค้ดรับเงินส่วนตัว</translation>
    </message>
    <message id="paymentQrMissingDescription">
        <source>Upload your own payment QR code first so publishers can pay you using the matched trade instructions.</source>
        <translation>อัปโหลดคิวอาร์โค้ดรับเงินของคุณเองก่อน เพื่อให้ผู้โพสต์งานชำระเงินให้คุณตามคำแนะนำของการซื้อขายที่จับคู่แล้ว</translation>
    </message>
    <message id="configureNow">
        <source>Configure now</source>
        <translation>ตั้งค่าตอนนี้</translation>
    </message>
    <message id="noPaymentDestination">
        <source>Configure a payment destination before claiming tasks.</source>
        <translation>ตั้งค่าช่องทางรับเงินก่อนรับงาน</translation>
    </message>
    <message id="personalQrCode">
        <source>Personal payment QR code</source>
        <translation>คิวอาร์โค้ดรับเงินส่วนตัว</translation>
    </message>
    <message id="paymentChannel">
        <source>Payment channel</source>
        <translation>ช่องทางการชำระเงิน</translation>
    </message>
    <message id="accountHolder">
        <source>Account holder</source>
        <translation>ชื่อเจ้าของบัญชี</translation>
    </message>
    <message id="accountNumber">
        <source>Account number</source>
        <translation>เลขที่บัญชี</translation>
    </message>
    <message id="bankName">
        <source>Bank or payment provider</source>
        <translation>ธนาคารหรือผู้ให้บริการชำระเงิน</translation>
    </message>
    <message id="paymentDestinationSaved">
        <source>Payment destination saved securely</source>
        <translation>บันทึกช่องทางรับเงินอย่างปลอดภัยแล้ว</translation>
    </message>
    <message id="directPaymentInstruction">
        <source>Direct payment instruction</source>
        <translation>คำแนะนำการชำระเงินโดยตรง</translation>
    </message>
    <message id="merchantMarkedPaid">
        <source>The merchant clicked "I have paid"</source>
        <translation>ผู้ค้ากด "ฉันชำระเงินแล้ว" แล้ว</translation>
    </message>
    <message id="confirmPaymentReceived">
        <source>Confirm payment received</source>
        <translation>ยืนยันว่าได้รับเงินแล้ว</translation>
    </message>
    <message id="verifyReceiptAmountDescription">
        <source>Check the amount actually received, then enter the full amount to confirm.</source>
        <translation>ตรวจสอบยอดเงินที่ได้รับจริงก่อน แล้วกรอกยอดเต็มเพื่อยืนยัน</translation>
    </message>
    <message id="confirmReceivedAmount">
        <source>Enter the amount received</source>
        <translation>กรอกยอดเงินที่ได้รับจริง</translation>
    </message>
    <message id="receiptAmountMismatch">
        <source>The entered amount does not match the amount due for this trade</source>
        <translation>ยอดที่กรอกไม่ตรงกับยอดที่ต้องได้รับของการซื้อขายนี้</translation>
    </message>
    <message id="continueToSecondConfirmation">
        <source>Continue to second confirmation</source>
        <translation>ไปยังการยืนยันครั้งที่สอง</translation>
    </message>
    <message id="confirmReceiptAgain">
        <source>Confirm receipt again</source>
        <translation>ยืนยันการรับเงินอีกครั้ง</translation>
    </message>
    <message id="receiptIrreversibleWarning">
        <source>This confirms you checked and received the full amount shown above. It cannot be undone.</source>
        <translation>การดำเนินการนี้ยืนยันว่าคุณตรวจสอบและได้รับเงินครบตามยอดด้านบนแล้ว และไม่สามารถยกเลิกได้</translation>
    </message>
    <message id="backToCheck">
        <source>Back to check</source>
        <translation>กลับไปตรวจสอบ</translation>
    </message>
    <message id="confirmAmountReceived">
        <source>Confirm this amount received</source>
        <translation>ยืนยันว่าได้รับยอดนี้แล้ว</translation>
    </message>
    <message id="receiptConfirmedSuccess">
        <source>Payment confirmed. You can now deliver the work.</source>
        <translation>ยืนยันการรับเงินแล้ว ตอนนี้คุณส่งมอบงานได้</translation>
    </message>
    <message id="receiptConfirmed">
        <source>Payment confirmed</source>
        <translation>ยืนยันการรับเงินแล้ว</translation>
    </message>
    <message id="receiptConfirmedDescription">
        <source>You completed the amount check and second confirmation. Delivery is now enabled.</source>
        <translation>คุณตรวจสอบยอดเงินและยืนยันครั้งที่สองเรียบร้อยแล้ว ตอนนี้ส่งมอบงานได้</translation>
    </message>
    <message id="receiptConfirmationOverdue">
        <source>Receipt confirmation overdue</source>
        <translation>การยืนยันรับเงินเกินเวลา</translation>
    </message>
    <message id="receiptOverdueDescription">
        <source>The 2-minute window ended. The platform will not assume payment was received; contact support.</source>
        <translation>หมดเวลา 2 นาทีแล้ว แพลตฟอร์มจะไม่ถือว่าได้รับเงินแล้ว โปรดติดต่อฝ่ายสนับสนุน</translation>
    </message>
    <message id="viewPaymentCode">
        <source>View payment code</source>
        <translation>ดูโค้ดรับเงิน</translation>
    </message>
    <message id="depositHeldByPlatform">
        <source>Held by the platform and released after completion</source>
        <translation>แพลตฟอร์มถือไว้และคืนให้เมื่องานเสร็จสิ้น</translation>
    </message>
    <message id="accountLabel">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="combined">
        <source>AI video + TikTok ads</source>
        <translation>วิดีโอ AI + โฆษณา TikTok</translation>
    </message>
    <message id="noMyTasks">
        <source>No tasks match this filter</source>
        <translation>ไม่มีงานที่ตรงกับตัวกรองนี้</translation>
    </message>
    <message id="cancelTask">
        <source>Cancel task</source>
        <translation>ยกเลิกงาน</translation>
    </message>
    <message id="confirmCancelTask">
        <source>Cancel this task and release its frozen funds?</source>
        <translation>ยกเลิกงานนี้และปลดอายัดเงินของงานหรือไม่</translation>
    </message>
    <message id="statusDraft">
        <source>Draft</source>
        <translation>ฉบับร่าง</translation>
    </message>
    <message id="statusPublished">
        <source>Published</source>
        <translation>เผยแพร่แล้ว</translation>
    </message>
    <message id="statusClosed">
        <source>Closed</source>
        <translation>ปิดแล้ว</translation>
    </message>
    <message id="runningExecutions">
        <source>Running skills</source>
        <translation>ทักษะที่กำลังทำงาน</translation>
    </message>
    <message id="noSkills">
        <source>No published skills yet</source>
        <translation>ยังไม่มีทักษะที่เผยแพร่</translation>
    </message>
    <message id="runSkill">
        <source>Run skill</source>
        <translation>เรียกใช้ทักษะ</translation>
    </message>
    <message id="completeDemoRun">
        <source>Complete run</source>
        <translation>ทำการรันให้เสร็จ</translation>
    </message>
    <message id="skillStarted">
        <source>Skill execution started</source>
        <translation>เริ่มเรียกใช้ทักษะแล้ว</translation>
    </message>
    <message id="skillCompleted">
        <source>Skill execution completed</source>
        <translation>เรียกใช้ทักษะเสร็จสิ้นแล้ว</translation>
    </message>
    <message id="createPost">
        <source>Create post</source>
        <translation>สร้างโพสต์</translation>
    </message>
    <message id="noPosts">
        <source>No community posts yet</source>
        <translation>ยังไม่มีโพสต์ในชุมชน</translation>
    </message>
    <message id="communityLevel">
        <source>Community level</source>
        <translation>ระดับในชุมชน</translation>
    </message>
    <message id="rewardPoints">
        <source>Reward points</source>
        <translation>คะแนนสะสม</translation>
    </message>
    <message id="inviteCode">
        <source>Invite code</source>
        <translation>รหัสเชิญ</translation>
    </message>
    <message id="creator">
        <source>Creator</source>
        <translation>ครีเอเตอร์</translation>
    </message>
    <message id="leaderboard">
        <source>Creator leaderboard</source>
        <translation>อันดับครีเอเตอร์</translation>
    </message>
    <message id="noRanking">
        <source>No ranking data yet</source>
        <translation>ยังไม่มีข้อมูลอันดับ</translation>
    </message>
    <message id="postCategory">
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message id="postTitle">
        <source>Post title</source>
        <translation>หัวข้อโพสต์</translation>
    </message>
    <message id="postContent">
        <source>Share your workflow</source>
        <translation>แบ่งปันเวิร์กโฟลว์ของคุณ</translation>
    </message>
    <message id="publish">
        <source>Publish</source>
        <translation>เผยแพร่</translation>
    </message>
    <message id="postPublished">
        <source>Post published</source>
        <translation>เผยแพร่โพสต์แล้ว</translation>
    </message>
    <message id="noComments">
        <source>No comments yet</source>
        <translation>ยังไม่มีความคิดเห็น</translation>
    </message>
    <message id="writeComment">
        <source>Write a comment</source>
        <translation>เขียนความคิดเห็น</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>ยังไม่อ่าน</translation>
    </message>
    <message id="noMessages">
        <source>No messages right now</source>
        <translation>ขณะนี้ไม่มีข้อความ</translation>
    </message>
    <message id="languageDescription">
        <source>Uses your system language by default, with six languages available</source>
        <translation>ใช้ภาษาของระบบเป็นค่าเริ่มต้น และมีให้เลือกหกภาษา</translation>
    </message>
    <message id="changeLanguage">
        <source>Select language</source>
        <translation>เลือกภาษา</translation>
    </message>
    <message id="emailNotificationSettings">
        <source>Email notification settings</source>
        <translation>การตั้งค่าการแจ้งเตือนทางอีเมล</translation>
    </message>
    <message id="emailNotificationDescription">
        <source>Choose which task, trade, payment, and team events send email.</source>
        <translation>เลือกว่าเหตุการณ์ด้านงาน การซื้อขาย การชำระเงิน และทีมใดบ้างที่จะส่งอีเมล</translation>
    </message>
    <message id="emailNotificationSecurityNotice">
        <source>Turning these off does not affect security emails such as login codes.</source>
        <translation>การปิดการแจ้งเตือนเหล่านี้ไม่มีผลต่ออีเมลด้านความปลอดภัย เช่น รหัสเข้าสู่ระบบ</translation>
    </message>
    <message id="notificationTaskCancelled">
        <source>Task cancelled</source>
        <translation>งานถูกยกเลิก</translation>
    </message>
    <message id="notificationTaskExpired">
        <source>Task expired</source>
        <translation>งานหมดอายุ</translation>
    </message>
    <message id="notificationTaskClaimed">
        <source>Task claimed</source>
        <translation>งานมีผู้รับแล้ว</translation>
    </message>
    <message id="notificationClaimSuccess">
        <source>My claim succeeded</source>
        <translation>ฉันรับงานสำเร็จ</translation>
    </message>
    <message id="notificationTradeDelivered">
        <source>Work delivered</source>
        <translation>ส่งมอบผลงานแล้ว</translation>
    </message>
    <message id="notificationTradeRework">
        <source>Rework requested</source>
        <translation>มีการขอให้แก้ไขงาน</translation>
    </message>
    <message id="notificationTradeDisputed">
        <source>Trade dispute</source>
        <translation>ข้อพิพาทการซื้อขาย</translation>
    </message>
    <message id="notificationDisputeResolved">
        <source>Dispute result</source>
        <translation>ผลการพิจารณาข้อพิพาท</translation>
    </message>
    <message id="notificationPaymentTimeout">
        <source>Payment status issue</source>
        <translation>สถานะการชำระเงินผิดปกติ</translation>
    </message>
    <message id="notificationMarkedPaid">
        <source>Payment marked as sent</source>
        <translation>ผู้จ่ายเงินทำเครื่องหมายว่าชำระแล้ว</translation>
    </message>
    <message id="notificationReceiptConfirmed">
        <source>Receipt confirmed</source>
        <translation>ยืนยันการรับเงินแล้ว</translation>
    </message>
    <message id="notificationReceiptOverdue">
        <source>Receipt confirmation needs attention</source>
        <translation>การยืนยันรับเงินต้องได้รับการดำเนินการ</translation>
    </message>
    <message id="notificationTradeCompleted">
        <source>Trade completed</source>
        <translation>การซื้อขายเสร็จสมบูรณ์</translation>
    </message>
    <message id="notificationInviteAccepted">
        <source>Invitation accepted</source>
        <translation>คำเชิญได้รับการตอบรับแล้ว</translation>
    </message>
    <message id="notificationTeamMemberJoined">
        <source>New team member joined</source>
        <translation>มีสมาชิกใหม่เข้าร่วมทีม</translation>
    </message>
    <message id="permissions">
        <source>Permissions</source>
        <translation>สิทธิ์</translation>
    </message>
    <message id="sellerQualification">
        <source>Seller performance</source>
        <translation>ผลงานของผู้ขาย</translation>
    </message>
    <message id="creditScore">
        <source>Credit score</source>
        <translation>คะแนนเครดิต</translation>
    </message>
    <message id="deviceStability">
        <source>Device stability</source>
        <translation>ความเสถียรของอุปกรณ์</translation>
    </message>
    <message id="completedTasks">
        <source>Completed tasks</source>
        <translation>งานที่เสร็จแล้ว</translation>
    </message>
    <message id="skillRuns">
        <source>Skill successes</source>
        <translation>การใช้ทักษะที่สำเร็จ</translation>
    </message>
    <message id="devices">
        <source>Login and work devices</source>
        <translation>อุปกรณ์สำหรับเข้าสู่ระบบและทำงาน</translation>
    </message>
    <message id="registerDevice">
        <source>Register this device</source>
        <translation>ลงทะเบียนอุปกรณ์นี้</translation>
    </message>
    <message id="noDevices">
        <source>No registered devices</source>
        <translation>ยังไม่มีอุปกรณ์ที่ลงทะเบียน</translation>
    </message>
    <message id="stability">
        <source>Stability</source>
        <translation>ความเสถียร</translation>
    </message>
    <message id="heartbeat">
        <source>Update device status</source>
        <translation>อัปเดตสถานะอุปกรณ์</translation>
    </message>
    <message id="deviceRegistered">
        <source>Current device registered</source>
        <translation>ลงทะเบียนอุปกรณ์ปัจจุบันแล้ว</translation>
    </message>
    <message id="deviceUpdated">
        <source>Device status updated</source>
        <translation>อัปเดตสถานะอุปกรณ์แล้ว</translation>
    </message>
    <message id="raiseDispute">
        <source>Raise dispute</source>
        <translation>ยื่นข้อพิพาท</translation>
    </message>
    <message id="disputeReason">
        <source>Describe the issue and the outcome you expect</source>
        <translation>อธิบายปัญหาและผลลัพธ์ที่คุณคาดหวัง</translation>
    </message>
    <message id="disputeCreated">
        <source>Dispute submitted for platform review</source>
        <translation>ส่งข้อพิพาทแล้ว รอแพลตฟอร์มพิจารณา</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>มีอัปเดตใหม่</translation>
    </message>
    <message id="updateDescription">
        <source>quorvel can be updated to version</source>
        <translation>สามารถอัปเดต quorvel เป็นเวอร์ชัน</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>อัปเดตตอนนี้</translation>
    </message>
    <message id="updateDownloading">
        <source>Secure download</source>
        <translation>กำลังดาวน์โหลดอย่างปลอดภัย</translation>
    </message>
    <message id="updateInstalling">
        <source>Verified. Installing and restarting…</source>
        <translation>ตรวจสอบแล้ว กำลังติดตั้งและรีสตาร์ต…</translation>
    </message>
    <message id="updateRetry">
        <source>Retry update</source>
        <translation>ลองอัปเดตอีกครั้ง</translation>
    </message>
    <message id="updateFailed">
        <source>The update did not finish. Check your connection and retry.</source>
        <translation>การอัปเดตไม่เสร็จสมบูรณ์ โปรดตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง</translation>
    </message>
    <message id="updateSignatureMissing">
        <source>The update could not be verified: its signature is missing. Nothing was installed.</source>
        <translation>ไม่สามารถยืนยันการอัปเดตได้: ไม่มีลายเซ็น ไม่ได้ติดตั้งสิ่งใด</translation>
    </message>
    <message id="updateSignatureInvalid">
        <source>The update could not be verified: its signature does not match. Nothing was installed.</source>
        <translation>ไม่สามารถยืนยันการอัปเดตได้: ลายเซ็นไม่ตรงกัน ไม่ได้ติดตั้งสิ่งใด</translation>
    </message>
    <message id="updateManifestRollback">
        <source>The update offered is older than one already received. Nothing was installed.</source>
        <translation>การอัปเดตที่เสนอเก่ากว่าที่เคยได้รับ ไม่ได้ติดตั้งสิ่งใด</translation>
    </message>
    <message id="updateManifestStale">
        <source>The update offered is out of date. Nothing was installed.</source>
        <translation>การอัปเดตที่เสนอล้าสมัยแล้ว ไม่ได้ติดตั้งสิ่งใด</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>โหลดเพิ่มเติม</translation>
    </message>
    <message id="paymentCodeUnavailable">
        <source>The payment code cannot be shown: it is not a valid image, or the image is too large.</source>
        <translation>ไม่สามารถแสดงรหัสชำระเงินได้ เนื่องจากไม่ใช่รูปภาพที่ถูกต้องหรือรูปภาพมีขนาดใหญ่เกินไป</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>ล้างการค้นหา</translation>
    </message>
    <message id="addTestFunds">
        <source>Add test funds</source>
        <translation>เติมเงินทดสอบ</translation>
    </message>
    <message id="likePost">
        <source>Like</source>
        <translation>ถูกใจ</translation>
    </message>
    <message id="viewComments">
        <source>View comments</source>
        <translation>ดูความคิดเห็น</translation>
    </message>
    <message id="sendComment">
        <source>Send comment</source>
        <translation>ส่งความคิดเห็น</translation>
    </message>
    <message id="copyInviteCode">
        <source>Copy invite code</source>
        <translation>คัดลอกรหัสเชิญ</translation>
    </message>
    <message id="inviteCodeCopied">
        <source>Invite code copied</source>
        <translation>คัดลอกรหัสเชิญแล้ว</translation>
    </message>
</context>
</TS>
