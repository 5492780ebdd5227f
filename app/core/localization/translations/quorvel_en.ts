<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>quorvel</source>
        <translation>quorvel</translation>
    </message>
    <message id="marketplace">
        <source>Marketplace</source>
        <translation>Marketplace</translation>
    </message>
    <message id="workbench">
        <source>Workbench</source>
        <translation>Workbench</translation>
    </message>
    <message id="myTasks">
        <source>My tasks</source>
        <translation>My tasks</translation>
    </message>
    <message id="skillStore">
        <source>Skill store</source>
        <translation>Skill store</translation>
    </message>
    <message id="community">
        <source>Creator community</source>
        <translation>Creator community</translation>
    </message>
    <message id="messages">
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message id="profile">
        <source>Account &amp; settings</source>
        <translation>Account &amp; settings</translation>
    </message>
    <message id="navigation">
        <source>Workspace</source>
        <translation>Workspace</translation>
    </message>
    <message id="globalSearch">
        <source>Search tasks, creators, or orders</source>
        <translation>Search tasks, creators, or orders</translation>
    </message>
    <message id="newTask">
        <source>Post a task</source>
        <translation>Post a task</translation>
    </message>
    <message id="greeting">
        <source>Good morning, Zarel</source>
        <translation>Good morning, Zarel</translation>
    </message>
    <message id="discoverTitle">
        <source>Find the right AI creator</source>
        <translation>Find the right AI creator</translation>
    </message>
    <message id="discoverSubtitle">
        <source>From video production to TikTok promotion, collaborate through one clear and trusted workflow.</source>
        <translation>From video production to TikTok promotion, collaborate through one clear and trusted workflow.</translation>
    </message>
    <message id="searchTask">
        <source>Search tasks, skills, or keywords</source>
        <translation>Search tasks, skills, or keywords</translation>
    </message>
    <message id="all">
        <source>All tasks</source>
        <translation>All tasks</translation>
    </message>
    <message id="videoProduction">
        <source>AI video</source>
        <translation>AI video</translation>
    </message>
    <message id="promotion">
        <source>TikTok ads</source>
        <translation>TikTok ads</translation>
    </message>
    <message id="script">
        <source>Scriptwriting</source>
        <translation>Scriptwriting</translation>
    </message>
    <message id="aiImage">
        <source>AI imagery</source>
        <translation>AI imagery</translation>
    </message>
    <message id="recommended">
        <source>Recommended for you</source>
        <translation>Recommended for you</translation>
    </message>
    <message id="urgent">
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message id="verified">
        <source>Verified brief</source>
        <translation>Verified brief</translation>
    </message>
    <message id="budget">
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message id="delivery">
        <source>Delivery</source>
        <translation>Delivery</translation>
    </message>
    <message id="proposals">
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="viewTask">
        <source>View task</source>
        <translation>View task</translation>
    </message>
    <message id="openTasks">
        <source>Open tasks</source>
        <translation>Open tasks</translation>
    </message>
    <message id="inProgress">
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message id="completedWeek">
        <source>Completed this week</source>
        <translation>Completed this week</translation>
    </message>
    <message id="successRate">
        <source>Approval rate</source>
        <translation>Approval rate</translation>
    </message>
    <message id="weeklySnapshot">
        <source>Weekly snapshot</source>
        <translation>Weekly snapshot</translation>
    </message>
    <message id="snapshotSubtitle">
        <source>Your task and collaboration performance</source>
        <translation>Your task and collaboration performance</translation>
    </message>
    <message id="activeDelivery">
        <source>Active delivery</source>
        <translation>Active delivery</translation>
    </message>
    <message id="progress">
        <source>Project progress</source>
        <translation>Project progress</translation>
    </message>
    <message id="dueTomorrow">
        <source>Due tomorrow at 18:00</source>
        <translation>Due tomorrow at 18:00</translation>
    </message>
    <message id="viewWorkspace">
        <source>Open workspace</source>
        <translation>Open workspace</translation>
    </message>
    <message id="wallet">
        <source>Funds account</source>
        <translation>Funds account</translation>
    </message>
    <message id="demoBalance">
        <source>Available balance</source>
        <translation>Available balance</translation>
    </message>
    <message id="frozen">
        <source>Frozen for tasks</source>
        <translation>Frozen for tasks</translation>
    </message>
    <message id="recentActivity">
        <source>Recent activity</source>
        <translation>Recent activity</translation>
    </message>
    <message id="activity1">
        <source>Creator submitted the first video draft</source>
        <translation>Creator submitted the first video draft</translation>
    </message>
    <message id="activity2">
        <source>Coffee launch task was accepted</source>
        <translation>Coffee launch task was accepted</translation>
    </message>
    <message id="activity3">
        <source>Review passed and the deposit was released</source>
        <translation>Review passed and the deposit was released</translation>
    </message>
    <message id="minutesAgo">
        <source>12 minutes ago</source>
        <translation>12 minutes ago</translation>
    </message>
    <message id="hoursAgo">
        <source>2 hours ago</source>
        <translation>2 hours ago</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="workbenchTitle">
        <source>Your collaboration workbench</source>
        <translation>Your collaboration workbench</translation>
    </message>
    <message id="workbenchSubtitle">
        <source>Track active projects, delivery milestones, and next actions.</source>
        <translation>Track active projects, delivery milestones, and next actions.</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>Ongoing</translation>
    </message>
    <message id="awaitingReview">
        <source>Awaiting review</source>
        <translation>Awaiting review</translation>
    </message>
    <message id="delivered">
        <source>Delivered</source>
        <translation>Delivered</translation>
    </message>
    <message id="priorityTask">
        <source>Priority task</source>
        <translation>Priority task</translation>
    </message>
    <message id="taskTimeline">
        <source>Task timeline</source>
        <translation>Task timeline</translation>
    </message>
    <message id="requirementConfirmed">
        <source>Brief and budget confirmed</source>
        <translation>Brief and budget confirmed</translation>
    </message>
    <message id="creatorMatched">
        <source>Creator accepted the task</source>
        <translation>Creator accepted the task</translation>
    </message>
    <message id="firstDraft">
        <source>First draft submitted</source>
        <translation>First draft submitted</translation>
    </message>
    <message id="finalDelivery">
        <source>Final delivery and approval</source>
        <translation>Final delivery and approval</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="myTasksTitle">
        <source>Manage all your tasks</source>
        <translation>Manage all your tasks</translation>
    </message>
    <message id="myTasksSubtitle">
        <source>See posting, acceptance, delivery, and approval states at a glance.</source>
        <translation>See posting, acceptance, delivery, and approval states at a glance.</translation>
    </message>
    <message id="skillStoreTitle">
        <source>Discover professional AI skills</source>
        <translation>Discover professional AI skills</translation>
    </message>
    <message id="skillStoreSubtitle">
        <source>Find better-matched creators by skills and proven work.</source>
        <translation>Find better-matched creators by skills and proven work.</translation>
    </message>
    <message id="communityTitle">
        <source>Connect with standout creators</source>
        <translation>Connect with standout creators</translation>
    </message>
    <message id="communitySubtitle">
        <source>Share work, exchange workflows, and build long-term partnerships.</source>
        <translation>Share work, exchange workflows, and build long-term partnerships.</translation>
    </message>
    <message id="messagesTitle">
        <source>All collaboration messages in one place</source>
        <translation>All collaboration messages in one place</translation>
    </message>
    <message id="messagesSubtitle">
        <source>Keep task notices, delivery feedback, and system alerts in view.</source>
        <translation>Keep task notices, delivery feedback, and system alerts in view.</translation>
    </message>
    <message id="profileTitle">
        <source>Account and preferences</source>
        <translation>Account and preferences</translation>
    </message>
    <message id="profileSubtitle">
        <source>Manage your profile, language, security, and notifications.</source>
        <translation>Manage your profile, language, security, and notifications.</translation>
    </message>
    <message id="matching">
        <source>matching results</source>
        <translation>matching results</translation>
    </message>
    <message id="buyer">
        <source>Buyer</source>
        <translation>Buyer</translation>
    </message>
    <message id="seller">
        <source>Seller</source>
        <translation>Seller</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="loginWelcome">
        <source>Welcome back to quorvel</source>
        <translation>Welcome back to quorvel</translation>
    </message>
    <message id="loginSubtitle">
        <source>Sign in with an email code. Your account is created after the first successful verification.</source>
        <translation>Sign in with an email code. Your account is created after the first successful verification.</translation>
    </message>
    <message id="accountIdentifier">
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message id="identifierHint">
        <source>For example, name@example.com</source>
        <translation>For example, name@example.com</translation>
    </message>
    <message id="emailRequired">
        <source>Enter your email address</source>
        <translation>Enter your email address</translation>
    </message>
    <message id="emailInvalid">
        <source>Enter a valid email address</source>
        <translation>Enter a valid email address</translation>
    </message>
    <message id="otpCode">
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message id="otpHint">
        <source>Enter your verification code</source>
        <translation>Enter your verification code</translation>
    </message>
    <message id="otpInvalidFormat">
        <source>Enter the 6-digit verification code</source>
        <translation>Enter the 6-digit verification code</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>Send code</translation>
    </message>
    <message id="sendingCode">
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message id="resendCodeIn">
        <source>Resend in {seconds}s</source>
        <translation>Resend in {seconds}s</translation>
    </message>
    <message id="emailCodeSent">
        <source>Code sent. Check your inbox and spam folder.</source>
        <translation>Code sent. Check your inbox and spam folder.</translation>
    </message>
    <message id="emailOtpActive">
        <source>Secure email verification</source>
        <translation>Secure email verification</translation>
    </message>
    <message id="emailOtpNotice">
        <source>The code is valid for 10 minutes and can be used once. Your account is created after the first successful verification.</source>
        <translation>The code is valid for 10 minutes and can be used once. Your account is created after the first successful verification.</translation>
    </message>
    <message id="signIn">
        <source>Sign in / Register</source>
        <translation>Sign in / Register</translation>
    </message>
    <message id="signingIn">
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="sessionNotRemembered">
        <source>This sign-in will not be remembered on this computer because no keyring is available.</source>
        <translation>This sign-in will not be remembered on this computer because no keyring is available.</translation>
    </message>
    <message id="refresh">
        <source>Refresh data</source>
        <translation>Refresh data</translation>
    </message>
    <message id="liveData">
        <source>Live API</source>
        <translation>Live API</translation>
    </message>
    <message id="noOpenTasks">
        <source>No open tasks right now</source>
        <translation>No open tasks right now</translation>
    </message>
    <message id="claimTask">
        <source>Claim task</source>
        <translation>Claim task</translation>
    </message>
    <message id="claiming">
        <source>Claiming…</source>
        <translation>Claiming…</translation>
    </message>
    <message id="ownTask">
        <source>Posted by me</source>
        <translation>Posted by me</translation>
    </message>
    <message id="publishAndFreeze">
        <source>Publish with no deposit</source>
        <translation>Publish with no deposit</translation>
    </message>
    <message id="taskTitle">
        <source>Task title</source>
        <translation>Task title</translation>
    </message>
    <message id="taskDescription">
        <source>Task brief</source>
        <translation>Task brief</translation>
    </message>
    <message id="amount">
        <source>Budget amount</source>
        <translation>Budget amount</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message id="deadlineDays">
        <source>Delivery days</source>
        <translation>Delivery days</translation>
    </message>
    <message id="taskType">
        <source>Task type</source>
        <translation>Task type</translation>
    </message>
    <message id="publishSuccess">
        <source>Task published with no publisher deposit</source>
        <translation>Task published with no publisher deposit</translation>
    </message>
    <message id="creditSuccess">
        <source>Test funds credited</source>
        <translation>Test funds credited</translation>
    </message>
    <message id="availableBalance">
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message id="frozenBalance">
        <source>Frozen</source>
        <translation>Frozen</translation>
    </message>
    <message id="taskNumber">
        <source>Task</source>
        <translation>Task</translation>
    </message>
    <message id="tradeNumber">
        <source>Trade</source>
        <translation>Trade</translation>
    </message>
    <message id="submitDelivery">
        <source>Submit delivery</source>
        <translation>Submit delivery</translation>
    </message>
    <message id="workUrl">
        <source>Work URL</source>
        <translation>Work URL</translation>
    </message>
    <message id="deliveryNotes">
        <source>Delivery notes</source>
        <translation>Delivery notes</translation>
    </message>
    <message id="acceptAndSettle">
        <source>Accept &amp; release deposit</source>
        <translation>Accept &amp; release deposit</translation>
    </message>
    <message id="requestRework">
        <source>Request rework</source>
        <translation>Request rework</translation>
    </message>
    <message id="reworkReason">
        <source>Describe what needs to change</source>
        <translation>Describe what needs to change</translation>
    </message>
    <message id="operationSuccess">
        <source>Operation completed</source>
        <translation>Operation completed</translation>
    </message>
    <message id="noTrades">
        <source>No active trades yet</source>
        <translation>No active trades yet</translation>
    </message>
    <message id="statusClaimed">
        <source>Claimed</source>
        <translation>Claimed</translation>
    </message>
    <message id="statusDelivered">
        <source>Awaiting review</source>
        <translation>Awaiting review</translation>
    </message>
    <message id="statusRework">
        <source>Rework needed</source>
        <translation>Rework needed</translation>
    </message>
    <message id="statusCompleted">
        <source>Settled</source>
        <translation>Settled</translation>
    </message>
    <message id="statusDisputed">
        <source>Disputed</source>
        <translation>Disputed</translation>
    </message>
    <message id="statusCancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="deliverySuccess">
        <source>Work submitted and awaiting buyer review</source>
        <translation>Work submitted and awaiting buyer review</translation>
    </message>
    <message id="settlementSuccess">
        <source>Accepted and claim deposit released</source>
        <translation>Accepted and claim deposit released</translation>
    </message>
    <message id="confirmSettlement">
        <source>Accept the work and release the claimant deposit? This cannot be undone.</source>
        <translation>Accept the work and release the claimant deposit? This cannot be undone.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>This field is required</translation>
    </message>
    <message id="claimDeposit">
        <source>Claim deposit</source>
        <translation>Claim deposit</translation>
    </message>
    <message id="claimDepositNotice">
        <source>The platform will freeze the globally configured percentage of your balance as a performance deposit.</source>
        <translation>The platform will freeze the globally configured percentage of your balance as a performance deposit.</translation>
    </message>
    <message id="autoClaim">
        <source>Automatic claiming</source>
        <translation>Automatic claiming</translation>
    </message>
    <message id="autoClaimOn">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="autoClaimOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="autoClaimDescription">
        <source>Automatically claim by task type, currency, and amount range. It runs only when the required deposit was funded in advance.</source>
        <translation>Automatically claim by task type, currency, and amount range. It runs only when the required deposit was funded in advance.</translation>
    </message>
    <message id="configureAutoClaim">
        <source>Configure auto claim</source>
        <translation>Configure auto claim</translation>
    </message>
    <message id="prepaidDepositReady">
        <source>Prepaid deposit ready</source>
        <translation>Prepaid deposit ready</translation>
    </message>
    <message id="prepaidDepositRequired">
        <source>Automatic claiming requires the deposit for your maximum task amount to be funded in advance.</source>
        <translation>Automatic claiming requires the deposit for your maximum task amount to be funded in advance.</translation>
    </message>
    <message id="enableAutoClaim">
        <source>Enable automatic claiming</source>
        <translation>Enable automatic claiming</translation>
    </message>
    <message id="autoClaimTaskTypes">
        <source>Automatic claim task types</source>
        <translation>Automatic claim task types</translation>
    </message>
    <message id="minimumTaskAmount">
        <source>Minimum task amount</source>
        <translation>Minimum task amount</translation>
    </message>
    <message id="maximumTaskAmount">
        <source>Maximum task amount</source>
        <translation>Maximum task amount</translation>
    </message>
    <message id="maxConcurrentTasks">
        <source>Maximum concurrent tasks</source>
        <translation>Maximum concurrent tasks</translation>
    </message>
    <message id="invalidAmount">
        <source>Enter a valid amount</source>
        <translation>Enter a valid amount</translation>
    </message>
    <message id="autoClaimAmountInvalid">
        <source>The maximum task amount cannot be lower than the minimum.</source>
        <translation>The maximum task amount cannot be lower than the minimum.</translation>
    </message>
    <message id="autoClaimSaved">
        <source>Automatic claim settings saved</source>
        <translation>Automatic claim settings saved</translation>
    </message>
    <message id="unfundedTaskRestricted">
        <source>Without a prepaid deposit, this task is outside the administrator-approved small amount or task types.</source>
        <translation>Without a prepaid deposit, this task is outside the administrator-approved small amount or task types.</translation>
    </message>
    <message id="directPaymentNotice">
        <source>After the claim succeeds, the publisher pays the task amount directly to your personal QR code or payment account.</source>
        <translation>After the claim succeeds, the publisher pays the task amount directly to your personal QR code or payment account.</translation>
    </message>
    <message id="insufficientDepositBalance">
        <source>Insufficient available balance for the platform deposit.</source>
        <translation>Insufficient available balance for the platform deposit.</translation>
    </message>
    <message id="paymentDestination">
        <source>Personal payment destination</source>
        <translation>Personal payment destination</translation>
    </message>
    <message id="paymentDestinationDescription">
        <source>Used by the publisher after a match. Account fields are stored encrypted.</source>
        <translation>Used by the publisher after a match. Account fields are stored encrypted.</translation>
    </message>
    <message id="configurePaymentAccount">
        <source>Configure payment account</source>
        <translation>Configure payment account</translation>
    </message>
    <message id="uploadPaymentQr">
        <source>Upload payment QR code</source>
        <translation>Upload payment QR code</translation>
    </message>
    <message id="paymentQrDescription">
        <source>Upload your personal payment QR code. JPEG, PNG, or WebP up to 10 MB; visible only to trade participants after matching.</source>
        <translation>Upload your personal payment QR code. JPEG, PNG, or WebP up to 10 MB; visible only to trade participants after matching.</translation>
    </message>
    <message id="existingPaymentQrKept">
        <source>A payment QR code is configured. It will be kept unless you select a replacement.</source>
        <translation>A payment QR code is configured. It will be kept unless you select a replacement.</translation>
    </message>
    <message id="qrImageRequired">
        <source>Select a payment QR image</source>
        <translation>Select a payment QR image</translation>
    </message>
    <message id="selectQrImage">
        <source>Select QR image</source>
        <translation>Select QR image</translation>
    </message>
    <message id="replaceQrImage">
        <source>Replace QR image</source>
        <translation>Replace QR image</translation>
    </message>
    <message id="qrImageTooLarge">
        <source>The QR image must be 10 MB or smaller</source>
        <translation>The QR image must be 10 MB or smaller</translation>
    </message>
    <message id="qrImageInvalid">
        <source>Invalid image. Select a genuine JPEG, PNG, or WebP file.</source>
        <translation>Invalid image. Select a genuine JPEG, PNG, or WebP file.</translation>
    </message>
    <message id="qrImageReadFailed">
        <source>Could not read the QR image. Please try again.</source>
        <translation>Could not read the QR image. Please try again.</translation>
    </message>
    <message id="paymentQrSaved">
        <source>Personal payment QR code saved securely</source>
        <translation>Personal payment QR code saved securely</translation>
    </message>
    <message id="paymentQrMissingTitle">
        <source>Personal payment QR code not configured</source>
        <translation>Personal payment QR code not configured</translation>
    </message>
    <message id="paymentQrMissingDescription">
        <source>Upload your own payment QR code first so publishers can pay you using the matched trade instructions.</source>
        <translation>Upload your own payment QR code first so publishers can pay you using the matched trade instructions.</translation>
    </message>
    <message id="configureNow">
        <source>Configure now</source>
        <translation>Configure now</translation>
    </message>
    <message id="noPaymentDestination">
        <source>Configure a payment destination before claiming tasks.</source>
        <translation>Configure a payment destination before claiming tasks.</translation>
    </message>
    <message id="personalQrCode">
        <source>Personal payment QR code</source>
        <translation>Personal payment QR code</translation>
    </message>
    <message id="paymentChannel">
        <source>Payment channel</source>
        <translation>Payment channel</translation>
    </message>
    <message id="accountHolder">
        <source>Account holder</source>
        <translation>Account holder</translation>
    </message>
    <message id="accountNumber">
        <source>Account number</source>
        <translation>Account number</translation>
    </message>
    <message id="bankName">
        <source>Bank or payment provider</source>
        <translation>Bank or payment provider</translation>
    </message>
    <message id="paymentDestinationSaved">
        <source>Payment destination saved securely</source>
        <translation>Payment destination saved securely</translation>
    </message>
    <message id="directPaymentInstruction">
        <source>Direct payment instruction</source>
        <translation>Direct payment instruction</translation>
    </message>
    <message id="merchantMarkedPaid">
        <source>The merchant clicked "I have paid"</source>
        <translation>The merchant clicked "I have paid"</translation>
    </message>
    <message id="confirmPaymentReceived">
        <source>Confirm payment received</source>
        <translation>Confirm payment received</translation>
    </message>
    <message id="verifyReceiptAmountDescription">
        <source>Check the amount actually received, then enter the full amount to confirm.</source>
        <translation>Check the amount actually received, then enter the full amount to confirm.</translation>
    </message>
    <message id="confirmReceivedAmount">
        <source>Enter the amount received</source>
        <translation>Enter the amount received</translation>
    </message>
    <message id="receiptAmountMismatch">
        <source>The entered amount does not match the amount due for this trade</source>
        <translation>The entered amount does not match the amount due for this trade</translation>
    </message>
    <message id="continueToSecondConfirmation">
        <source>Continue to second confirmation</source>
        <translation>Continue to second confirmation</translation>
    </message>
    <message id="confirmReceiptAgain">
        <source>Confirm receipt again</source>
        <translation>Confirm receipt again</translation>
    </message>
    <message id="receiptIrreversibleWarning">
        <source>This confirms you checked and received the full amount shown above. It cannot be undone.</source>
        <translation>This confirms you checked and received the full amount shown above. It cannot be undone.</translation>
    </message>
    <message id="backToCheck">
        <source>Back to check</source>
        <translation>Back to check</translation>
    </message>
    <message id="confirmAmountReceived">
        <source>Confirm this amount received</source>
        <translation>Confirm this amount received</translation>
    </message>
    <message id="receiptConfirmedSuccess">
        <source>Payment confirmed. You can now deliver the work.</source>
        <translation>Payment confirmed. You can now deliver the work.</translation>
    </message>
    <message id="receiptConfirmed">
        <source>Payment confirmed</source>
        <translation>Payment confirmed</translation>
    </message>
    <message id="receiptConfirmedDescription">
        <source>You completed the amount check and second confirmation. Delivery is now enabled.</source>
        <translation>You completed the amount check and second confirmation. Delivery is now enabled.</translation>
    </message>
    <message id="receiptConfirmationOverdue">
        <source>Receipt confirmation overdue</source>
        <translation>Receipt confirmation overdue</translation>
    </message>
    <message id="receiptOverdueDescription">
        <source>The 2-minute window ended. The platform will not assume payment was received; contact support.</source>
        <translation>The 2-minute window ended. The platform will not assume payment was received; contact support.</translation>
    </message>
    <message id="viewPaymentCode">
        <source>View payment code</source>
        <translation>View payment code</translation>
    </message>
    <message id="depositHeldByPlatform">
        <source>Held by the platform and released after completion</source>
        <translation>Held by the platform and released after completion</translation>
    </message>
    <message id="accountLabel">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="combined">
        <source>AI video + TikTok ads</source>
        <translation>AI video + TikTok ads</translation>
    </message>
    <message id="noMyTasks">
        <source>No tasks match this filter</source>
        <translation>No tasks match this filter</translation>
    </message>
    <message id="cancelTask">
        <source>Cancel task</source>
        <translation>Cancel task</translation>
    </message>
    <message id="confirmCancelTask">
        <source>Cancel this task and release its frozen funds?</source>
        <translation>Cancel this task and release its frozen funds?</translation>
    </message>
    <message id="statusDraft">
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message id="statusPublished">
        <source>Published</source>
        <translation>Published</translation>
    </message>
    <message id="statusClosed">
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message id="runningExecutions">
        <source>Running skills</source>
        <translation>Running skills</translation>
    </message>
    <message id="noSkills">
        <source>No published skills yet</source>
        <translation>No published skills yet</translation>
    </message>
    <message id="runSkill">
        <source>Run skill</source>
        <translation>Run skill</translation>
    </message>
    <message id="completeDemoRun">
        <source>Complete run</source>
        <translation>Complete run</translation>
    </message>
    <message id="skillStarted">
        <source>Skill execution started</source>
        <translation>Skill execution started</translation>
    </message>
    <message id="skillCompleted">
        <source>Skill execution completed</source>
        <translation>Skill execution completed</translation>
    </message>
    <message id="createPost">
        <source>Create post</source>
        <translation>Create post</translation>
    </message>
    <message id="noPosts">
        <source>No community posts yet</source>
        <translation>No community posts yet</translation>
    </message>
    <message id="communityLevel">
        <source>Community level</source>
        <translation>Community level</translation>
    </message>
    <message id="rewardPoints">
        <source>Reward points</source>
        <translation>Reward points</translation>
    </message>
    <message id="inviteCode">
        <source>Invite code</source>
        <translation>Invite code</translation>
    </message>
    <message id="creator">
        <source>Creator</source>
        <translation>Creator</translation>
    </message>
    <message id="leaderboard">
        <source>Creator leaderboard</source>
        <translation>Creator leaderboard</translation>
    </message>
    <message id="noRanking">
        <source>No ranking data yet</source>
        <translation>No ranking data yet</translation>
    </message>
    <message id="postCategory">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="postTitle">
        <source>Post title</source>
        <translation>Post title</translation>
    </message>
    <message id="postContent">
        <source>Share your workflow</source>
        <translation>Share your workflow</translation>
    </message>
    <message id="publish">
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message id="postPublished">
        <source>Post published</source>
        <translation>Post published</translation>
    </message>
    <message id="noComments">
        <source>No comments yet</source>
        <translation>No comments yet</translation>
    </message>
    <message id="writeComment">
        <source>Write a comment</source>
        <translation>Write a comment</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
    <message id="noMessages">
        <source>No messages right now</source>
        <translation>No messages right now</translation>
    </message>
    <message id="languageDescription">
        <source>Uses your system language by default, with six languages available</source>
        <translation>Uses your system language by default, with six languages available</translation>
    </message>
    <message id="changeLanguage">
        <source>Select language</source>
        <translation>Select language</translation>
    </message>
    <message id="emailNotificationSettings">
        <source>Email notification settings</source>
        <translation>Email notification settings</translation>
    </message>
    <message id="emailNotificationDescription">
        <source>Choose which task, trade, payment, and team events send email.</source>
        <translation>Choose which task, trade, payment, and team events send email.</translation>
    </message>
    <message id="emailNotificationSecurityNotice">
        <source>Turning these off does not affect security emails such as login codes.</source>
        <translation>Turning these off does not affect security emails such as login codes.</translation>
    </message>
    <message id="notificationTaskCancelled">
        <source>Task cancelled</source>
        <translation>Task cancelled</translation>
    </message>
    <message id="notificationTaskExpired">
        <source>Task expired</source>
        <translation>Task expired</translation>
    </message>
    <message id="notificationTaskClaimed">
        <source>Task claimed</source>
        <translation>Task claimed</translation>
    </message>
    <message id="notificationClaimSuccess">
        <source>My claim succeeded</source>
        <translation>My claim succeeded</translation>
    </message>
    <message id="notificationTradeDelivered">
        <source>Work delivered</source>
        <translation>Work delivered</translation>
    </message>
    <message id="notificationTradeRework">
        <source>Rework requested</source>
        <translation>Rework requested</translation>
    </message>
    <message id="notificationTradeDisputed">
        <source>Trade dispute</source>
        <translation>Trade dispute</translation>
    </message>
    <message id="notificationDisputeResolved">
        <source>Dispute result</source>
        <translation>Dispute result</translation>
    </message>
    <message id="notificationPaymentTimeout">
        <source>Payment status issue</source>
        <translation>Payment status issue</translation>
    </message>
    <message id="notificationMarkedPaid">
        <source>Payment marked as sent</source>
        <translation>Payment marked as sent</translation>
    </message>
    <message id="notificationReceiptConfirmed">
        <source>Receipt confirmed</source>
        <translation>Receipt confirmed</translation>
    </message>
    <message id="notificationReceiptOverdue">
        <source>Receipt confirmation needs attention</source>
        <translation>Receipt confirmation needs attention</translation>
    </message>
    <message id="notificationTradeCompleted">
        <source>Trade completed</source>
        <translation>Trade completed</translation>
    </message>
    <message id="notificationInviteAccepted">
        <source>Invitation accepted</source>
        <translation>Invitation accepted</translation>
    </message>
    <message id="notificationTeamMemberJoined">
        <source>New team member joined</source>
        <translation>New team member joined</translation>
    </message>
    <message id="permissions">
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="sellerQualification">
        <source>Seller performance</source>
        <translation>Seller performance</translation>
    </message>
    <message id="creditScore">
        <source>Credit score</source>
        <translation>Credit score</translation>
    </message>
    <message id="deviceStability">
        <source>Device stability</source>
        <translation>Device stability</translation>
    </message>
    <message id="completedTasks">
        <source>Completed tasks</source>
        <translation>Completed tasks</translation>
    </message>
    <message id="skillRuns">
        <source>Skill successes</source>
        <translation>Skill successes</translation>
    </message>
    <message id="devices">
        <source>Login and work devices</source>
        <translation>Login and work devices</translation>
    </message>
    <message id="registerDevice">
        <source>Register this device</source>
        <translation>Register this device</translation>
    </message>
    <message id="noDevices">
        <source>No registered devices</source>
        <translation>No registered devices</translation>
    </message>
    <message id="stability">
        <source>Stability</source>
        <translation>Stability</translation>
    </message>
    <message id="heartbeat">
        <source>Update device status</source>
        <translation>Update device status</translation>
    </message>
    <message id="deviceRegistered">
        <source>Current device registered</source>
        <translation>Current device registered</translation>
    </message>
    <message id="deviceUpdated">
        <source>Device status updated</source>
        <translation>Device status updated</translation>
    </message>
    <message id="raiseDispute">
        <source>Raise dispute</source>
        <translation>Raise dispute</translation>
    </message>
    <message id="disputeReason">
        <source>Describe the issue and the outcome you expect</source>
        <translation>Describe the issue and the outcome you expect</translation>
    </message>
    <message id="disputeCreated">
        <source>Dispute submitted for platform review</source>
        <translation>Dispute submitted for platform review</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message id="updateDescription">
        <source>quorvel can be updated to version</source>
        <translation>quorvel can be updated to version</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
    <message id="updateDownloading">
        <source>Secure download</source>
        <translation>Secure download</translation>
    </message>
    <message id="updateInstalling">
        <source>Verified. Installing and restarting…</source>
        <translation>Verified. Installing and restarting…</translation>
    </message>
    <message id="updateRetry">
        <source>Retry update</source>
        <translation>Retry update</translation>
    </message>
    <message id="updateFailed">
        <source>The update did not finish. Check your connection and retry.</source>
        <translation>The update did not finish. Check your connection and retry.</translation>
    </message>
    <message id="updateSignatureMissing">
        <source>The update could not be verified: its signature is missing. Nothing was installed.</source>
        <translation>The update could not be verified: its signature is missing. Nothing was installed.</translation>
    </message>
    <message id="updateSignatureInvalid">
        <source>The update could not be verified: its signature does not match. Nothing was installed.</source>
        <translation>The update could not be verified: its signature does not match. Nothing was installed.</translation>
    </message>
    <message id="updateManifestRollback">
        <source>The update offered is older than one already received. Nothing was installed.</source>
        <translation>The update offered is older than one already received. Nothing was installed.</translation>
    </message>
    <message id="updateManifestStale">
        <source>The update offered is out of date. Nothing was installed.</source>
        <translation>The update offered is out of date. Nothing was installed.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Load more</translation>
    </message>
    <message id="paymentCodeUnavailable">
        <source>The payment code cannot be shown: it is not a valid image, or the image is too large.</source>
        <translation>The payment code cannot be shown: it is not a valid image, or the image is too large.</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="addTestFunds">
        <source>Add test funds</source>
        <translation>Add test funds</translation>
    </message>
    <message id="likePost">
        <source>Like</source>
        <translation>Like</translation>
    </message>
    <message id="viewComments">
        <source>View comments</source>
        <translation>View comments</translation>
    </message>
    <message id="sendComment">
        <source>Send comment</source>
        <translation>Send comment</translation>
    </message>
    <message id="copyInviteCode">
        <source>Copy invite code</source>
        <translation>Copy invite code</translation>
    </message>
    <message id="inviteCodeCopied">
        <source>Invite code copied</source>
        <translation>Invite code copied</translation>
    </message>
</context>
</TS>
