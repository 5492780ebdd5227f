<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>quorvel</source>
        <translation>quorvel</translation>
    </message>
    <message id="marketplace">
        <source>Marketplace</source>
        <translation>कार्य बाज़ार</translation>
    </message>
    <message id="workbench">
        <source>Workbench</source>
        <translation>कार्यस्थल</translation>
    </message>
    <message id="myTasks">
        <source>My tasks</source>
        <translation>मेरे कार्य</translation>
    </message>
    <message id="skillStore">
        <source>Skill store</source>
        <translation>कौशल स्टोर</translation>
    </message>
    <message id="community">
        <source>Creator community</source>
        <translation>क्रिएटर समुदाय</translation>
    </message>
    <message id="messages">
        <source>Messages</source>
        <translation>संदेश</translation>
    </message>
    <message id="profile">
        <source>Account &amp; settings</source>
        <translation>खाता और सेटिंग्स</translation>
    </message>
    <message id="navigation">
        <source>Workspace</source>
        <translation>कार्यक्षेत्र</translation>
    </message>
    <message id="globalSearch">
        <source>Search tasks, creators, or orders</source>
        <translation>कार्य, क्रिएटर या ऑर्डर खोजें</translation>
    </message>
    <message id="newTask">
        <source>Post a task</source>
        <translation>कार्य पोस्ट करें</translation>
    </message>
    <message id="greeting">
        <source>Good morning, Zarel</source>
        <translation>सुप्रभात, Zarel</translation>
    </message>
    <message id="discoverTitle">
        <source>Find the right AI creator</source>
        <translation>सही AI क्रिएटर खोजें</translation>
    </message>
    <message id="discoverSubtitle">
        <source>From video production to TikTok promotion, collaborate through one clear and trusted workflow.</source>
        <translation>वीडियो निर्माण से लेकर TikTok प्रचार तक, एक स्पष्ट और भरोसेमंद वर्कफ़्लो में मिलकर काम करें।</translation>
    </message>
    <message id="searchTask">
        <source>Search tasks, skills, or keywords</source>
        <translation>कार्य, कौशल या कीवर्ड खोजें</translation>
    </message>
    <message id="all">
        <source>All tasks</source>
        <translation>सभी कार्य</translation>
    </message>
    <message id="videoProduction">
        <source>AI video</source>
        <translation>AI वीडियो</translation>
    </message>
    <message id="promotion">
        <source>TikTok ads</source>
        <translation>TikTok विज्ञापन</translation>
    </message>
    <message id="script">
        <source>Scriptwriting</source>
        <translation>स्क्रिप्ट लेखन</translation>
    </message>
    <message id="aiImage">
        <source>AI imagery</source>
        <translation>AI चित्र</translation>
    </message>
    <message id="recommended">
        <source>Recommended for you</source>
        <translation>आपके लिए अनुशंसित</translation>
    </message>
    <message id="urgent">
        <source>Urgent</source>
        <translation>अत्यावश्यक</translation>
    </message>
    <message id="verified">
        <source>Verified brief</source>
        <translation>सत्यापित विवरण</translation>
    </message>
    <message id="budget">
        <source>Budget</source>
        <translation>बजट</translation>
    </message>
    <message id="delivery">
        <source>Delivery</source>
        <translation>डिलीवरी</translation>
    </message>
    <message id="proposals">
        <source>Accepted</source>
        <translation>स्वीकृत</translation>
    </message>
    <message id="viewTask">
        <source>View task</source>
        <translation>कार्य देखें</translation>
    </message>
    <message id="openTasks">
        <source>Open tasks</source>
        <translation>खुले कार्य</translation>
    </message>
    <message id="inProgress">
        <source>In progress</source>
        <translation>प्रगति पर</translation>
    </message>
    <message id="completedWeek">
        <source>Completed this week</source>
        <translation>इस सप्ताह पूरे हुए</translation>
    </message>
    <message id="successRate">
        <source>Approval rate</source>
        <translation>स्वीकृति दर</translation>
    </message>
    <message id="weeklySnapshot">
        <source>Weekly snapshot</source>
        <translation>साप्ताहिक झलक</translation>
    </message>
    <message id="snapshotSubtitle">
        <source>Your task and collaboration performance</source>
        <translation>आपके कार्य और सहयोग का प्रदर्शन</translation>
    </message>
    <message id="activeDelivery">
        <source>Active delivery</source>
        <translation>सक्रिय डिलीवरी</translation>
    </message>
    <message id="progress">
        <source>Project progress</source>
        <translation>परियोजना की प्रगति</translation>
    </message>
    <message id="dueTomorrow">
        <source>Due tomorrow at 18:00</source>
        <translation>कल 18:00 बजे तक देय</translation>
    </message>
    <message id="viewWorkspace">
        <source>Open workspace</source>
        <translation>कार्यक्षेत्र खोलें</translation>
    </message>
    <message id="wallet">
        <source>Funds account</source>
        <translation>फंड खाता</translation>
    </message>
    <message id="demoBalance">
        <source>Available balance</source>
        <translation>उपलब्ध शेष राशि</translation>
    </message>
    <message id="frozen">
        <source>Frozen for tasks</source>
        <translation>कार्यों के लिए रोकी गई राशि</translation>
    </message>
    <message id="recentActivity">
        <source>Recent activity</source>
        <translation>हाल की गतिविधि</translation>
    </message>
    <message id="activity1">
        <source>Creator submitted the first video draft</source>
        <translation>क्रिएटर ने पहला वीडियो ड्राफ़्ट सबमिट किया</translation>
    </message>
    <message id="activity2">
        <source>Coffee launch task was accepted</source>
        <translation>कॉफ़ी लॉन्च का कार्य स्वीकार किया गया</translation>
    </message>
    <message id="activity3">
        <source>Review passed and the deposit was released</source>
        <translation>समीक्षा पास हुई और जमा राशि लौटा दी गई</translation>
    </message>
    <message id="minutesAgo">
        <source>12 minutes ago</source>
        <translation>12 मिनट पहले</translation>
    </message>
    <message id="hoursAgo">
        <source>2 hours ago</source>
        <translation>2 घंटे पहले</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message id="workbenchTitle">
        <source>Your collaboration workbench</source>
        <translation>आपका सहयोग कार्यस्थल</translation>
    </message>
    <message id="workbenchSubtitle">
        <source>Track active projects, delivery milestones, and next actions.</source>
        <translation>सक्रिय परियोजनाओं, डिलीवरी के पड़ावों और अगले कदमों पर नज़र रखें।</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>जारी</translation>
    </message>
    <message id="awaitingReview">
        <source>Awaiting review</source>
        <translation>समीक्षा की प्रतीक्षा में</translation>
    </message>
    <message id="delivered">
        <source>Delivered</source>
        <translation>डिलीवर किया गया</translation>
    </message>
    <message id="priorityTask">
        <source>Priority task</source>
        <translation>प्राथमिकता वाला कार्य</translation>
    </message>
    <message id="taskTimeline">
        <source>Task timeline</source>
        <translation>कार्य की समयरेखा</translation>
    </message>
    <message id="requirementConfirmed">
        <source>Brief and budget confirmed</source>
        <translation>विवरण और बजट की पुष्टि हुई</translation>
    </message>
    <message id="creatorMatched">
        <source>Creator accepted the task</source>
        <translation>क्रिएटर ने कार्य स्वीकार किया</translation>
    </message>
    <message id="firstDraft">
        <source>First draft submitted</source>
        <translation>पहला ड्राफ़्ट सबमिट किया गया</translation>
    </message>
    <message id="finalDelivery">
        <source>Final delivery and approval</source>
        <translation>अंतिम डिलीवरी और स्वीकृति</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>वर्तमान</translation>
    </message>
    <message id="myTasksTitle">
        <source>Manage all your tasks</source>
        <translation>अपने सभी कार्य प्रबंधित करें</translation>
    </message>
    <message id="myTasksSubtitle">
        <source>See posting, acceptance, delivery, and approval states at a glance.</source>
        <translation>पोस्टिंग, स्वीकृति, डिलीवरी और अनुमोदन की स्थिति एक नज़र में देखें।</translation>
    </message>
    <message id="skillStoreTitle">
        <source>Discover professional AI skills</source>
        <translation>पेशेवर AI कौशल खोजें</translation>
    </message>
    <message id="skillStoreSubtitle">
        <source>Find better-matched creators by skills and proven work.</source>
        <translation>कौशल और सिद्ध काम के आधार पर बेहतर मेल खाने वाले क्रिएटर खोजें।</translation>
    </message>
    <message id="communityTitle">
        <source>Connect with standout creators</source>
        <translation>बेहतरीन क्रिएटर्स से जुड़ें</translation>
    </message>
    <message id="communitySubtitle">
        <source>Share work, exchange workflows, and build long-term partnerships.</source>
        <translation>काम साझा करें, वर्कफ़्लो का आदान-प्रदान करें और दीर्घकालिक साझेदारी बनाएँ।</translation>
    </message>
    <message id="messagesTitle">
        <source>All collaboration messages in one place</source>
        <translation>सहयोग के सभी संदेश एक ही जगह</translation>
    </message>
    <message id="messagesSubtitle">
        <source>Keep task notices, delivery feedback, and system alerts in view.</source>
        <translation>कार्य सूचनाएँ, डिलीवरी पर प्रतिक्रिया और सिस्टम अलर्ट नज़र में रखें।</translation>
    </message>
    <message id="profileTitle">
        <source>Account and preferences</source>
        <translation>खाता और प्राथमिकताएँ</translation>
    </message>
    <message id="profileSubtitle">
        <source>Manage your profile, language, security, and notifications.</source>
        <translation>अपनी प्रोफ़ाइल, भाषा, सुरक्षा और सूचनाएँ प्रबंधित करें।</translation>
    </message>
    <message id="matching">
        <source>matching results</source>
        <translation>मेल खाते परिणाम</translation>
    </message>
    <message id="buyer">
        <source>Buyer</source>
        <translation>खरीदार</translation>
    </message>
    <message id="seller">
        <source>Seller</source>
        <translation>विक्रेता</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="loginWelcome">
        <source>Welcome back to quorvel</source>
        <translation>quorvel में फिर से स्वागत है</translation>
    </message>
    <message id="loginSubtitle">
        <source>Sign in with an email code. Your account is created after the first successful verification.</source>
        <translation>ईमेल कोड से साइन इन करें। पहले सफल सत्यापन के बाद आपका खाता बन जाएगा।</translation>
    </message>
    <message id="accountIdentifier">
        <source>Email address</source>
        <translation>ईमेल पता</translation>
    </message>
    <message id="identifierHint">
        <source>For example, name@example.com</source>
        <translation>उदाहरण के लिए, name@example.com</translation>
    </message>
    <message id="emailRequired">
        <source>Enter your email address</source>
        <translation>अपना ईमेल पता दर्ज करें</translation>
    </message>
    <message id="emailInvalid">
        <source>Enter a valid email address</source>
        <translation>मान्य ईमेल पता दर्ज करें</translation>
    </message>
    <message id="otpCode">
        <source>Verification code</source>
        <translation>सत्यापन कोड</translation>
    </message>
    <message id="otpHint">
        <source>Enter your verification code</source>
        <translation>अपना सत्यापन कोड दर्ज करें</translation>
    </message>
    <message id="otpInvalidFormat">
        <source>Enter the 6-digit verification code</source>
        <translation>6 अंकों का सत्यापन कोड दर्ज करें</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>कोड भेजें</translation>
    </message>
    <message id="sendingCode">
        <source>Sending…</source>
        <translation>भेजा जा रहा है…</translation>
    </message>
    <message id="resendCodeIn">
        <source>Resend in {seconds}s</source>
        <translation>{seconds} सेकंड में फिर भेजें</translation>
    </message>
    <message id="emailCodeSent">
        <source>Code sent. Check your inbox and spam folder.</source>
        <translation>कोड भेज दिया गया। अपना इनबॉक्स और स्पैम फ़ोल्डर देखें।</translation>
    </message>
    <message id="emailOtpActive">
        <source>Secure email verification</source>
        <translation>सुरक्षित ईमेल सत्यापन</translation>
    </message>
    <message id="emailOtpNotice">
        <source>The code is valid for 10 minutes and can be used once. Your account is created after the first successful verification.</source>
        <translation>कोड 10 मिनट तक मान्य है और केवल एक बार इस्तेमाल हो सकता है। पहले सफल सत्यापन के बाद आपका खाता बन जाएगा।</translation>
    </message>
    <message id="signIn">
        <source>Sign in / Register</source>
        <translation>साइन इन / पंजीकरण</translation>
    </message>
    <message id="signingIn">
        <source>Connecting…</source>
        <translation>कनेक्ट हो रहा है…</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="sessionNotRemembered">
        <source>This sign-in will not be remembered on this computer because no keyring is available.</source>
        <translation>इस कंप्यूटर पर कोई कीरिंग उपलब्ध नहीं है, इसलिए यह साइन इन याद नहीं रखा जाएगा।</translation>
    </message>
    <message id="refresh">
        <source>Refresh data</source>
        <translation>डेटा रीफ़्रेश करें</translation>
    </message>
    <message id="liveData">
        <source>Live API</source>
        <translation>लाइव API</translation>
    </message>
    <message id="noOpenTasks">
        <source>No open tasks right now</source>
        <translation>अभी कोई खुला कार्य नहीं है</translation>
    </message>
    <message id="claimTask">
        <source>Claim task</source>
        <translation>कार्य ग्रहण करें</translation>
    </message>
    <message id="claiming">
        <source>Claiming…</source>
        <translation>ग्रहण किया जा रहा है…</translation>
    </message>
    <message id="ownTask">
        <source>Posted by me</source>
        <translation>मेरे द्वारा पोस्ट किया गया</translation>
    </message>
    <message id="publishAndFreeze">
        <source>Publish with no deposit</source>
        <translation>बिना जमा राशि के प्रकाशित करें</translation>
    </message>
    <message id="taskTitle">
        <source>Task title</source>
        <translation>कार्य का शीर्षक</translation>
    </message>
    <message id="taskDescription">
        <source>Task brief</source>
        <translation>कार्य विवरण</translation>
    </message>
    <message id="amount">
        <source>Budget amount</source>
        <translation>बजट राशि</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message id="deadlineDays">
        <source>Delivery days</source>
        <translation>डिलीवरी के दिन</translation>
    </message>
    <message id="taskType">
        <source>Task type</source>
        <translation>कार्य का प्रकार</translation>
    </message>
    <message id="publishSuccess">
        <source>Task published with no publisher deposit</source>
        <translation>कार्य प्रकाशित हुआ, प्रकाशक को कोई जमा राशि नहीं देनी पड़ी</translation>
    </message>
    <message id="creditSuccess">
        <source>Test funds credited</source>
        <translation>परीक्षण राशि खाते में डाल दी गई</translation>
    </message>
    <message id="availableBalance">
        <source>Available</source>
        <translation>उपलब्ध</translation>
    </message>
    <message id="frozenBalance">
        <source>Frozen</source>
        <translation>रोकी गई</translation>
    </message>
    <message id="taskNumber">
        <source>Task</source>
        <translation>कार्य</translation>
    </message>
    <message id="tradeNumber">
        <source>Trade</source>
        <translation>लेनदेन</translation>
    </message>
    <message id="submitDelivery">
        <source>Submit delivery</source>
        <translation>डिलीवरी सबमिट करें</translation>
    </message>
    <message id="workUrl">
        <source>Work URL</source>
        <translation>काम का URL</translation>
    </message>
    <message id="deliveryNotes">
        <source>Delivery notes</source>
        <translation>डिलीवरी नोट्स</translation>
    </message>
    <message id="acceptAndSettle">
        <source>Accept &amp; release deposit</source>
        <translation>स्वीकार करें और जमा राशि लौटाएँ</translation>
    </message>
    <message id="requestRework">
        <source>Request rework</source>
        <translation>संशोधन का अनुरोध करें</translation>
    </message>
    <message id="reworkReason">
        <source>Describe what needs to change</source>
        <translation>बताएँ कि क्या बदलना है</translation>
    </message>
    <message id="operationSuccess">
        <source>Operation completed</source>
        <translation>कार्रवाई पूरी हुई</translation>
    </message>
    <message id="noTrades">
        <source>No active trades yet</source>
        <translation>अभी कोई सक्रिय लेनदेन नहीं है</translation>
    </message>
    <message id="statusClaimed">
        <source>Claimed</source>
        <translation>ग्रहण किया गया</translation>
    </message>
    <message id="statusDelivered">
        <source>Awaiting review</source>
        <translation>समीक्षा की प्रतीक्षा में</translation>
    </message>
    <message id="statusRework">
        <source>Rework needed</source>
        <translation>संशोधन आवश्यक</translation>
    </message>
    <message id="statusCompleted">
        <source>Settled</source>
        <translation>निपटान हो गया</translation>
    </message>
    <message id="statusDisputed">
        <source>Disputed</source>
        <translation>विवादित</translation>
    </message>
    <message id="statusCancelled">
        <source>Cancelled</source>
        <translation>रद्द किया गया</translation>
    </message>
    <message id="deliverySuccess">
        <source>Work submitted and awaiting buyer review</source>
        <translation>काम सबमिट हो गया, खरीदार की समीक्षा की प्रतीक्षा है</translation>
    </message>
    <message id="settlementSuccess">
        <source>Accepted and claim deposit released</source>
        <translation>स्वीकार किया गया और ग्रहण जमा राशि लौटा दी गई</translation>
    </message>
    <message id="confirmSettlement">
        <source>Accept the work and release the claimant deposit? This cannot be undone.</source>
        <translation>काम स्वीकार करें और कार्य ग्रहण करने वाले की जमा राशि लौटाएँ? इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>यह फ़ील्ड आवश्यक है</translation>
    </message>
    <message id="claimDeposit">
        <source>Claim deposit</source>
        <translation>ग्रहण जमा राशि</translation>
    </message>
    <message id="claimDepositNotice">
        <source>The platform will freeze the globally configured percentage of your balance as a performance deposit.</source>
        <translation>प्लेटफ़ॉर्म आपकी शेष राशि का वैश्विक रूप से तय प्रतिशत प्रदर्शन जमा राशि के रूप में रोक देगा।</translation>
    </message>
    <message id="autoClaim">
        <source>Automatic claiming</source>
        <translation>स्वचालित ग्रहण</translation>
    </message>
    <message id="autoClaimOn">
        <source>On</source>
        <translation>चालू</translation>
    </message>
    <message id="autoClaimOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="autoClaimDescription">
        <source>Automatically claim by task type, currency, and amount range. It runs only when the required deposit was funded in advance.</source>
        <translation>कार्य प्रकार, मुद्रा और राशि सीमा के अनुसार अपने आप कार्य ग्रहण करें। यह तभी चलता है जब आवश्यक जमा राशि पहले से जमा की गई हो।</translation>
    </message>
    <message id="configureAutoClaim">
        <source>Configure auto claim</source>
        <translation>स्वचालित ग्रहण कॉन्फ़िगर करें</translation>
    </message>
    <message id="prepaidDepositReady">
        <source>Prepaid deposit ready</source>
        <translation>अग्रिम जमा राशि तैयार है</translation>
    </message>
    <message id="prepaidDepositRequired">
        <source>Automatic claiming requires the deposit for your maximum task amount to be funded in advance.</source>
        <translation>स्वचालित ग्रहण के लिए आपकी अधिकतम कार्य राशि की जमा राशि पहले से जमा होनी चाहिए।</translation>
    </message>
    <message id="enableAutoClaim">
        <source>Enable automatic claiming</source>
        <translation>स्वचालित ग्रहण चालू करें</translation>
    </message>
    <message id="autoClaimTaskTypes">
        <source>Automatic claim task types</source>
        <translation>स्वचालित ग्रहण के कार्य प्रकार</translation>
    </message>
    <message id="minimumTaskAmount">
        <source>Minimum task amount</source>
        <translation>न्यूनतम कार्य राशि</translation>
    </message>
    <message id="maximumTaskAmount">
        <source>Maximum task amount</source>
        <translation>अधिकतम कार्य राशि</translation>
    </message>
    <message id="maxConcurrentTasks">
        <source>Maximum concurrent tasks</source>
        <translation>अधिकतम एक साथ चलने वाले कार्य</translation>
    </message>
    <message id="invalidAmount">
        <source>Enter a valid amount</source>
        <translation>मान्य राशि दर्ज करें</translation>
    </message>
    <message id="autoClaimAmountInvalid">
        <source>The maximum task amount cannot be lower than the minimum.</source>
        <translation>अधिकतम कार्य राशि न्यूनतम से कम नहीं हो सकती।</translation>
    </message>
    <message id="autoClaimSaved">
        <source>Automatic claim settings saved</source>
        <translation>स्वचालित ग्रहण की सेटिंग्स सहेजी गईं</translation>
    </message>
    <message id="unfundedTaskRestricted">
        <source>Without a prepaid deposit, this task is outside the administrator-approved small amount or task types.</source>
        <translation>अग्रिम जमा राशि के बिना, यह कार्य व्यवस्थापक द्वारा स्वीकृत छोटी राशि या कार्य प्रकारों के दायरे से बाहर है।</translation>
    </message>
    <message id="directPaymentNotice">
        <source>After the claim succeeds, the publisher pays the task amount directly to your personal QR code or payment account.</source>
        <translation>ग्रहण सफल होने के बाद, प्रकाशक कार्य राशि सीधे आपके निजी QR कोड या भुगतान खाते में भेजता है।</translation>
    </message>
    <message id="insufficientDepositBalance">
        <source>Insufficient available balance for the platform deposit.</source>
        <translation>प्लेटफ़ॉर्म जमा राशि के लिए उपलब्ध शेष राशि अपर्याप्त है।</translation>
    </message>
    <message id="paymentDestination">
        <source>Personal payment destination</source>
        <translation>व्यक्तिगत भुगतान गंतव्य</translation>
    </message>
    <message id="paymentDestinationDescription">
        <source>Used by the publisher after a match. Account fields are stored encrypted.</source>
        <translation>मिलान के बाद प्रकाशक इसका उपयोग करता है। खाते के फ़ील्ड एन्क्रिप्ट करके सहेजे जाते हैं।</translation>
    </message>
    <message id="configurePaymentAccount">
        <source>Configure payment account</source>
        <translation>भुगतान खाता कॉन्फ़िगर करें</translation>
    </message>
    <message id="uploadPaymentQr">
        <source>Upload payment QR code</source>
        <translation>भुगतान QR कोड अपलोड करें</translation>
    </message>
    <message id="paymentQrDescription">
        <source>Upload your personal payment QR code. JPEG, PNG, or WebP up to 10 MB; visible only to trade participants after matching.</source>
        <translation>अपना निजी भुगतान QR कोड अपलोड करें। JPEG, PNG या WebP, अधिकतम 10 MB; मिलान के बाद केवल लेनदेन के पक्षों को दिखता है।</translation>
    </message>
    <message id="existingPaymentQrKept">
        <source>A payment QR code is configured. It will be kept unless you select a replacement.</source>
        <translation>एक भुगतान QR कोड कॉन्फ़िगर है। जब तक आप कोई दूसरा नहीं चुनते, यही बना रहेगा।</translation>
    </message>
    <message id="qrImageRequired">
        <source>Select a payment QR image</source>
        <translation>भुगतान QR छवि चुनें</translation>
    </message>
    <message id="selectQrImage">
        <source>Select QR image</source>
        <translation>QR छवि चुनें</translation>
    </message>
    <message id="replaceQrImage">
        <source>Replace QR image</source>
        <translation>QR छवि बदलें</translation>
    </message>
    <message id="qrImageTooLarge">
        <source>The QR image must be 10 MB or smaller</source>
        <translation>QR छवि 10 MB या उससे छोटी होनी चाहिए</translation>
    </message>
    <message id="qrImageInvalid">
        <source>Invalid image. Select a genuine JPEG, PNG, or WebP file.</source>
        <translation>अमान्य छवि। असली JPEG, PNG या WebP फ़ाइल चुनें।</translation>
    </message>
    <message id="qrImageReadFailed">
        <source>Could not read the QR image. Please try again.</source>
        <translation>QR छवि पढ़ी नहीं जा सकी। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message id="paymentQrSaved">
        <source>Personal payment QR code saved securely</source>
        <translation>निजी भुगतान QR कोड सुरक्षित रूप से सहेजा गया</translation>
    </message>
    <message id="paymentQrMissingTitle">
        <source>Personal payment QR code not configured</source>
        <translation>निजी भुगतान QR कोड कॉन्फ़िगर नहीं है</translation>
    </message>
    <message id="paymentQrMissingDescription">
        <source>Upload your own payment QR code first so publishers can pay you using the matched trade instructions.</source>
        <translation>पहले अपना भुगतान QR कोड अपलोड करें ताकि प्रकाशक मिलान किए गए लेनदेन के निर्देशों के अनुसार आपको भुगतान कर सकें।</translation>
    </message>
    <message id="configureNow">
        <source>Configure now</source>
        <translation>अभी कॉन्फ़िगर करें</translation>
    </message>
    <message id="noPaymentDestination">
        <source>Configure a payment destination before claiming tasks.</source>
        <translation>कार्य ग्रहण करने से पहले भुगतान गंतव्य कॉन्फ़िगर करें।</translation>
    </message>
    <message id="personalQrCode">
        <source>Personal payment QR code</source>
        <translation>निजी भुगतान QR कोड</translation>
    </message>
    <message id="paymentChannel">
        <source>Payment channel</source>
        <translation>भुगतान चैनल</translation>
    </message>
    <message id="accountHolder">
        <source>Account holder</source>
        <translation>खाताधारक</translation>
    </message>
    <message id="accountNumber">
        <source>Account number</source>
        <translation>खाता संख्या</translation>
    </message>
    <message id="bankName">
        <source>Bank or payment provider</source>
        <translation>बैंक या भुगतान प्रदाता</translation>
    </message>
    <message id="paymentDestinationSaved">
        <source>Payment destination saved securely</source>
        <translation>भुगतान गंतव्य सुरक्षित रूप से सहेजा गया</translation>
    </message>
    <message id="directPaymentInstruction">
        <source>Direct payment instruction</source>
        <translation>सीधे भुगतान का निर्देश</translation>
    </message>
    <message id="merchantMarkedPaid">
        <source>The merchant clicked "I have paid"</source>
        <translation>व्यापारी ने "मैंने भुगतान कर दिया है" पर क्लिक किया</translation>
    </message>
    <message id="confirmPaymentReceived">
        <source>Confirm payment received</source>
        <translation>भुगतान प्राप्ति की पुष्टि करें</translation>
    </message>
    <message id="verifyReceiptAmountDescription">
        <source>Check the amount actually received, then enter the full amount to confirm.</source>
        <translation>पहले वास्तव में प्राप्त राशि जाँचें, फिर पुष्टि के लिए पूरी राशि दर्ज करें।</translation>
    </message>
    <message id="confirmReceivedAmount">
        <source>Enter the amount received</source>
        <translation>प्राप्त राशि दर्ज करें</translation>
    </message>
    <message id="receiptAmountMismatch">
        <source>The entered amount does not match the amount due for this trade</source>
        <translation>दर्ज की गई राशि इस ट्रेड की देय राशि से मेल नहीं खाती</translation>
    </message>
    <message id="continueToSecondConfirmation">
        <source>Continue to second confirmation</source>
        <translation>दूसरी पुष्टि पर जाएँ</translation>
    </message>
    <message id="confirmReceiptAgain">
        <source>Confirm receipt again</source>
        <translation>प्राप्ति की दोबारा पुष्टि करें</translation>
    </message>
    <message id="receiptIrreversibleWarning">
        <source>This confirms you checked and received the full amount shown above. It cannot be undone.</source>
        <translation>इससे पुष्टि होती है कि आपने ऊपर दिखाई गई पूरी राशि जाँच ली है और प्राप्त कर ली है। इसे पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message id="backToCheck">
        <source>Back to check</source>
        <translation>वापस जाँचें</translation>
    </message>
    <message id="confirmAmountReceived">
        <source>Confirm this amount received</source>
        <translation>यह राशि प्राप्त होने की पुष्टि करें</translation>
    </message>
    <message id="receiptConfirmedSuccess">
        <source>Payment confirmed. You can now deliver the work.</source>
        <translation>भुगतान की पुष्टि हो गई। अब आप काम डिलीवर कर सकते हैं।</translation>
    </message>
    <message id="receiptConfirmed">
        <source>Payment confirmed</source>
        <translation>भुगतान की पुष्टि हो गई</translation>
    </message>
    <message id="receiptConfirmedDescription">
        <source>You completed the amount check and second confirmation. Delivery is now enabled.</source>
        <translation>आपने राशि की जाँच और दूसरी पुष्टि पूरी कर ली है। अब डिलीवरी सक्षम है।</translation>
    </message>
    <message id="receiptConfirmationOverdue">
        <source>Receipt confirmation overdue</source>
        <translation>प्राप्ति की पुष्टि का समय बीत गया</translation>
    </message>
    <message id="receiptOverdueDescription">
        <source>The 2-minute window ended. The platform will not assume payment was received; contact support.</source>
        <translation>2 मिनट की अवधि समाप्त हो गई। प्लेटफ़ॉर्म यह नहीं मानेगा कि भुगतान प्राप्त हुआ है; सहायता से संपर्क करें।</translation>
    </message>
    <message id="viewPaymentCode">
        <source>View payment code</source>
        <translation>भुगतान कोड देखें</translation>
    </message>
    <message id="depositHeldByPlatform">
        <source>Held by the platform and released after completion</source>
        <translation>प्लेटफ़ॉर्म द्वारा रोकी गई, कार्य पूरा होने पर लौटा दी जाती है</translation>
    </message>
    <message id="accountLabel">
        <source>Account</source>
        <translation>खाता</translation>
    </message>
    <message id="combined">
        <source>AI video + TikTok ads</source>
        <translation>AI वीडियो + TikTok विज्ञापन</translation>
    </message>
    <message id="noMyTasks">
        <source>No tasks match this filter</source>
        <translation>इस फ़िल्टर से कोई कार्य मेल नहीं खाता</translation>
    </message>
    <message id="cancelTask">
        <source>Cancel task</source>
        <translation>कार्य रद्द करें</translation>
    </message>
    <message id="confirmCancelTask">
        <source>Cancel this task and release its frozen funds?</source>
        <translation>यह कार्य रद्द करें और इसकी रोकी गई राशि मुक्त करें?</translation>
    </message>
    <message id="statusDraft">
        <source>Draft</source>
        <translation>ड्राफ़्ट</translation>
    </message>
    <message id="statusPublished">
        <source>Published</source>
        <translation>प्रकाशित</translation>
    </message>
    <message id="statusClosed">
        <source>Closed</source>
        <translation>बंद किया गया</translation>
    </message>
    <message id="runningExecutions">
        <source>Running skills</source>
        <translation>चल रहे कौशल</translation>
    </message>
    <message id="noSkills">
        <source>No published skills yet</source>
        <translation>अभी कोई प्रकाशित कौशल नहीं है</translation>
    </message>
    <message id="runSkill">
        <source>Run skill</source>
        <translation>कौशल चलाएँ</translation>
    </message>
    <message id="completeDemoRun">
        <source>Complete run</source>
        <translation>रन पूरा करें</translation>
    </message>
    <message id="skillStarted">
        <source>Skill execution started</source>
        <translation>कौशल का निष्पादन शुरू हुआ</translation>
    </message>
    <message id="skillCompleted">
        <source>Skill execution completed</source>
        <translation>कौशल का निष्पादन पूरा हुआ</translation>
    </message>
    <message id="createPost">
        <source>Create post</source>
        <translation>पोस्ट बनाएँ</translation>
    </message>
    <message id="noPosts">
        <source>No community posts yet</source>
        <translation>समुदाय में अभी कोई पोस्ट नहीं है</translation>
    </message>
    <message id="communityLevel">
        <source>Community level</source>
        <translation>समुदाय स्तर</translation>
    </message>
    <message id="rewardPoints">
        <source>Reward points</source>
        <translation>रिवॉर्ड पॉइंट</translation>
    </message>
    <message id="inviteCode">
        <source>Invite code</source>
        <translation>आमंत्रण कोड</translation>
    </message>
    <message id="creator">
        <source>Creator</source>
        <translation>क्रिएटर</translation>
    </message>
    <message id="leaderboard">
        <source>Creator leaderboard</source>
        <translation>क्रिएटर लीडरबोर्ड</translation>
    </message>
    <message id="noRanking">
        <source>No ranking data yet</source>
        <translation>अभी कोई रैंकिंग डेटा नहीं है</translation>
    </message>
    <message id="postCategory">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="postTitle">
        <source>Post title</source>
        <translation>पोस्ट का शीर्षक</translation>
    </message>
    <message id="postContent">
        <source>Share your workflow</source>
        <translation>अपना वर्कफ़्लो साझा करें</translation>
    </message>
    <message id="publish">
        <source>Publish</source>
        <translation>प्रकाशित करें</translation>
    </message>
    <message id="postPublished">
        <source>Post published</source>
        <translation>पोस्ट प्रकाशित हुई</translation>
    </message>
    <message id="noComments">
        <source>No comments yet</source>
        <translation>अभी कोई टिप्पणी नहीं है</translation>
    </message>
    <message id="writeComment">
        <source>Write a comment</source>
        <translation>टिप्पणी लिखें</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>अपठित</translation>
    </message>
    <message id="noMessages">
        <source>No messages right now</source>
        <translation>अभी कोई संदेश नहीं है</translation>
    </message>
    <message id="languageDescription">
        <source>Uses your system language by default, with six languages available</source>
        <translation>डिफ़ॉल्ट रूप से आपकी सिस्टम भाषा उपयोग होती है, छह भाषाएँ उपलब्ध हैं</translation>
    </message>
    <message id="changeLanguage">
        <source>Select language</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message id="emailNotificationSettings">
        <source>Email notification settings</source>
        <translation>ईमेल सूचना सेटिंग्स</translation>
    </message>
    <message id="emailNotificationDescription">
        <source>Choose which task, trade, payment, and team events send email.</source>
        <translation>चुनें कि किन कार्य, लेनदेन, भुगतान और टीम घटनाओं पर ईमेल भेजा जाए।</translation>
    </message>
    <message id="emailNotificationSecurityNotice">
        <source>Turning these off does not affect security emails such as login codes.</source>
        <translation>इन्हें बंद करने से लॉगिन कोड जैसे सुरक्षा ईमेल पर कोई असर नहीं पड़ता।</translation>
    </message>
    <message id="notificationTaskCancelled">
        <source>Task cancelled</source>
        <translation>कार्य रद्द हुआ</translation>
    </message>
    <message id="notificationTaskExpired">
        <source>Task expired</source>
        <translation>कार्य की समय सीमा समाप्त</translation>
    </message>
    <message id="notificationTaskClaimed">
        <source>Task claimed</source>
        <translation>कार्य ग्रहण किया गया</translation>
    </message>
    <message id="notificationClaimSuccess">
        <source>My claim succeeded</source>
        <translation>मेरा ग्रहण सफल रहा</translation>
    </message>
    <message id="notificationTradeDelivered">
        <source>Work delivered</source>
        <translation>काम डिलीवर हुआ</translation>
    </message>
    <message id="notificationTradeRework">
        <source>Rework requested</source>
        <translation>संशोधन का अनुरोध किया गया</translation>
    </message>
    <message id="notificationTradeDisputed">
        <source>Trade dispute</source>
        <translation>लेनदेन विवाद</translation>
    </message>
    <message id="notificationDisputeResolved">
        <source>Dispute result</source>
        <translation>विवाद का परिणाम</translation>
    </message>
    <message id="notificationPaymentTimeout">
        <source>Payment status issue</source>
        <translation>भुगतान की स्थिति में समस्या</translation>
    </message>
    <message id="notificationMarkedPaid">
        <source>Payment marked as sent</source>
        <translation>भुगतान भेजा गया के रूप में चिह्नित</translation>
    </message>
    <message id="notificationReceiptConfirmed">
        <source>Receipt confirmed</source>
        <translation>प्राप्ति की पुष्टि हुई</translation>
    </message>
    <message id="notificationReceiptOverdue">
        <source>Receipt confirmation needs attention</source>
        <translation>प्राप्ति की पुष्टि पर ध्यान देना आवश्यक है</translation>
    </message>
    <message id="notificationTradeCompleted">
        <source>Trade completed</source>
        <translation>लेनदेन पूरा हुआ</translation>
    </message>
    <message id="notificationInviteAccepted">
        <source>Invitation accepted</source>
        <translation>आमंत्रण स्वीकार किया गया</translation>
    </message>
    <message id="notificationTeamMemberJoined">
        <source>New team member joined</source>
        <translation>नया टीम सदस्य जुड़ा</translation>
    </message>
    <message id="permissions">
        <source>Permissions</source>
        <translation>अनुमतियाँ</translation>
    </message>
    <message id="sellerQualification">
        <source>Seller performance</source>
        <translation>विक्रेता का प्रदर्शन</translation>
    </message>
    <message id="creditScore">
        <source>Credit score</source>
        <translation>क्रेडिट स्कोर</translation>
    </message>
    <message id="deviceStability">
        <source>Device stability</source>
        <translation>डिवाइस की स्थिरता</translation>
    </message>
    <message id="completedTasks">
        <source>Completed tasks</source>
        <translation>पूरे किए गए कार्य</translation>
    </message>
    <message id="skillRuns">
        <source>Skill successes</source>
        <translation>सफल कौशल रन</translation>
    </message>
    <message id="devices">
        <source>Login and work devices</source>
        <translation>लॉगिन और कार्य डिवाइस</translation>
    </message>
    <message id="registerDevice">
        <source>Register this device</source>
        <translation>यह डिवाइस पंजीकृत करें</translation>
    </message>
    <message id="noDevices">
        <source>No registered devices</source>
        <translation>कोई पंजीकृत डिवाइस नहीं</translation>
    </message>
    <message id="stability">
        <source>Stability</source>
        <translation>स्थिरता</translation>
    </message>
    <message id="heartbeat">
        <source>Update device status</source>
        <translation>डिवाइस की स्थिति अपडेट करें</translation>
    </message>
    <message id="deviceRegistered">
        <source>Current device registered</source>
        <translation>वर्तमान डिवाइस पंजीकृत हुआ</translation>
    </message>
    <message id="deviceUpdated">
        <source>Device status updated</source>
        <translation>डिवाइस की स्थिति अपडेट हुई</translation>
    </message>
    <message id="raiseDispute">
        <source>Raise dispute</source>
        <translation>विवाद दर्ज करें</translation>
    </message>
    <message id="disputeReason">
        <source>Describe the issue and the outcome you expect</source>
        <translation>समस्या और अपेक्षित परिणाम बताएँ</translation>
    </message>
    <message id="disputeCreated">
        <source>Dispute submitted for platform review</source>
        <translation>विवाद प्लेटफ़ॉर्म की समीक्षा के लिए सबमिट किया गया</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message id="updateDescription">
        <source>quorvel can be updated to version</source>
        <translation>quorvel को इस संस्करण में अपडेट किया जा सकता है:</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message id="updateDownloading">
        <source>Secure download</source>
        <translation>सुरक्षित डाउनलोड</translation>
    </message>
    <message id="updateInstalling">
        <source>Verified. Installing and restarting…</source>
        <translation>सत्यापित। इंस्टॉल करके पुनः आरंभ किया जा रहा है…</translation>
    </message>
    <message id="updateRetry">
        <source>Retry update</source>
        <translation>अपडेट फिर से आज़माएँ</translation>
    </message>
    <message id="updateFailed">
        <source>The update did not finish. Check your connection and retry.</source>
        <translation>अपडेट पूरा नहीं हुआ। अपना कनेक्शन जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message id="updateSignatureMissing">
        <source>The update could not be verified: its signature is missing. Nothing was installed.</source>
        <translation>अपडेट सत्यापित नहीं हो सका: इसका हस्ताक्षर नहीं मिला। कुछ भी इंस्टॉल नहीं हुआ।</translation>
    </message>
    <message id="updateSignatureInvalid">
        <source>The update could not be verified: its signature does not match. Nothing was installed.</source>
        <translation>अपडेट सत्यापित नहीं हो सका: इसका हस्ताक्षर मेल नहीं खाता। कुछ भी इंस्टॉल नहीं हुआ।</translation>
    </message>
    <message id="updateManifestRollback">
        <source>The update offered is older than one already received. Nothing was installed.</source>
        <translation>दिया गया अपडेट पहले मिले अपडेट से पुराना है। कुछ भी इंस्टॉल नहीं हुआ।</translation>
    </message>
    <message id="updateManifestStale">
        <source>The update offered is out of date. Nothing was installed.</source>
        <translation>दिया गया अपडेट पुराना हो चुका है। कुछ भी इंस्टॉल नहीं हुआ।</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>और लोड करें</translation>
    </message>
    <message id="paymentCodeUnavailable">
        <source>The payment code cannot be shown: it is not a valid image, or the image is too large.</source>
        <translation>भुगतान कोड नहीं दिखाया जा सकता: यह मान्य छवि नहीं है, या छवि बहुत बड़ी है।</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>खोज साफ़ करें</translation>
    </message>
    <message id="addTestFunds">
        <source>Add test funds</source>
        <translation>परीक्षण राशि जोड़ें</translation>
    </message>
    <message id="likePost">
        <source>Like</source>
        <translation>पसंद करें</translation>
    </message>
    <message id="viewComments">
        <source>View comments</source>
        <translation>टिप्पणियाँ देखें</translation>
    </message>
    <message id="sendComment">
        <source>Send comment</source>
        <translation>टिप्पणी भेजें</translation>
    </message>
    <message id="copyInviteCode">
        <source>Copy invite code</source>
        <translation>आमंत्रण कोड कॉपी करें</translation>
    </message>
    <message id="inviteCodeCopied">
        <source>Invite code copied</source>
        <translation>आमंत्रण कोड कॉपी हो गया</translation>
    </message>
</context>
</TS>
