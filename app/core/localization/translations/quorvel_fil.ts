<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>quorvel</source>
        <translation>quorvel</translation>
    </message>
    <message id="marketplace">
        <source>Marketplace</source>
        <translation>Pamilihan ng gawain</translation>
    </message>
    <message id="workbench">
        <source>Workbench</source>
        <translation>Workspace</translation>
    </message>
    <message id="myTasks">
        <source>My tasks</source>
        <translation>Aking mga gawain</translation>
    </message>
    <message id="skillStore">
        <source>Skill store</source>
        <translation>Tindahan ng kasanayan</translation>
    </message>
    <message id="community">
        <source>Creator community</source>
        <translation>Komunidad ng mga tagalikha</translation>
    </message>
    <message id="messages">
        <source>Messages</source>
        <translation>Mga mensahe</translation>
    </message>
    <message id="profile">
        <source>Account &amp; settings</source>
        <translation>Akawnt at mga setting</translation>
    </message>
    <message id="navigation">
        <source>Workspace</source>
        <translation>Lugar ng trabaho</translation>
    </message>
    <message id="globalSearch">
        <source>Search tasks, creators, or orders</source>
        <translation>Maghanap ng gawain, tagalikha, o order</translation>
    </message>
    <message id="newTask">
        <source>Post a task</source>
        <translation>Mag-post ng gawain</translation>
    </message>
    <message id="greeting">
        <source>Good morning, Zarel</source>
        <translation>Magandang umaga, Zarel</translation>
    </message>
    <message id="discoverTitle">
        <source>Find the right AI creator</source>
        <translation>Hanapin ang tamang AI na tagalikha</translation>
    </message>
    <message id="discoverSubtitle">
        <source>From video production to TikTok promotion, collaborate through one clear and trusted workflow.</source>
        <translation>Mula sa paggawa ng video hanggang sa promosyon sa TikTok, magtulungan sa iisang malinaw at mapagkakatiwalaang proseso.</translation>
    </message>
    <message id="searchTask">
        <source>Search tasks, skills, or keywords</source>
        <translation>Maghanap ng gawain, kasanayan, o keyword</translation>
    </message>
    <message id="all">
        <source>All tasks</source>
        <translation>Lahat ng gawain</translation>
    </message>
    <message id="videoProduction">
        <source>AI video</source>
        <translation>AI na video</translation>
    </message>
    <message id="promotion">
        <source>TikTok ads</source>
        <translation>Mga ad sa TikTok</translation>
    </message>
    <message id="script">
        <source>Scriptwriting</source>
        <translation>Pagsulat ng script</translation>
    </message>
    <message id="aiImage">
        <source>AI imagery</source>
        <translation>Mga larawang AI</translation>
    </message>
    <message id="recommended">
        <source>Recommended for you</source>
        <translation>Inirerekomenda para sa iyo</translation>
    </message>
    <message id="urgent">
        <source>Urgent</source>
        <translation>Madalian</translation>
    </message>
    <message id="verified">
        <source>Verified brief</source>
        <translation>Beripikadong detalye ng gawain</translation>
    </message>
    <message id="budget">
        <source>Budget</source>
        <translation>Badyet</translation>
    </message>
    <message id="delivery">
        <source>Delivery</source>
        <translation>Paghahatid</translation>
    </message>
    <message id="proposals">
        <source>Accepted</source>
        <translation>Tinanggap</translation>
    </message>
    <message id="viewTask">
        <source>View task</source>
        <translation>Tingnan ang gawain</translation>
    </message>
    <message id="openTasks">
        <source>Open tasks</source>
        <translation>Mga bukas na gawain</translation>
    </message>
    <message id="inProgress">
        <source>In progress</source>
        <translation>Isinasagawa</translation>
    </message>
    <message id="completedWeek">
        <source>Completed this week</source>
        <translation>Natapos ngayong linggo</translation>
    </message>
    <message id="successRate">
        <source>Approval rate</source>
        <translation>Antas ng pag-apruba</translation>
    </message>
    <message id="weeklySnapshot">
        <source>Weekly snapshot</source>
        <translation>Lingguhang buod</translation>
    </message>
    <message id="snapshotSubtitle">
        <source>Your task and collaboration performance</source>
        <translation>Ang iyong pagganap sa gawain at pakikipagtulungan</translation>
    </message>
    <message id="activeDelivery">
        <source>Active delivery</source>
        <translation>Kasalukuyang paghahatid</translation>
    </message>
    <message id="progress">
        <source>Project progress</source>
        <translation>Progreso ng proyekto</translation>
    </message>
    <message id="dueTomorrow">
        <source>Due tomorrow at 18:00</source>
        <translation>Dapat maihatid bukas nang 18:00</translation>
    </message>
    <message id="viewWorkspace">
        <source>Open workspace</source>
        <translation>Buksan ang lugar ng trabaho</translation>
    </message>
    <message id="wallet">
        <source>Funds account</source>
        <translation>Akawnt ng pondo</translation>
    </message>
    <message id="demoBalance">
        <source>Available balance</source>
        <translation>Magagamit na balanse</translation>
    </message>
    <message id="frozen">
        <source>Frozen for tasks</source>
        <translation>Nakapigil para sa gawain</translation>
    </message>
    <message id="recentActivity">
        <source>Recent activity</source>
        <translation>Kamakailang aktibidad</translation>
    </message>
    <message id="activity1">
        <source>Creator submitted the first video draft</source>
        <translation>Isinumite ng tagalikha ang unang draft ng video</translation>
    </message>
    <message id="activity2">
        <source>Coffee launch task was accepted</source>
        <translation>Tinanggap ang gawain para sa paglulunsad ng kape</translation>
    </message>
    <message id="activity3">
        <source>Review passed and the deposit was released</source>
        <translation>Pumasa sa pagsusuri at naibalik na ang deposito</translation>
    </message>
    <message id="minutesAgo">
        <source>12 minutes ago</source>
        <translation>12 minuto na ang nakalipas</translation>
    </message>
    <message id="hoursAgo">
        <source>2 hours ago</source>
        <translation>2 oras na ang nakalipas</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Kahapon</translation>
    </message>
    <message id="workbenchTitle">
        <source>Your collaboration workbench</source>
        <translation>Ang iyong workspace sa pakikipagtulungan</translation>
    </message>
    <message id="workbenchSubtitle">
        <source>Track active projects, delivery milestones, and next actions.</source>
        <translation>Subaybayan ang mga aktibong proyekto, mahahalagang yugto ng paghahatid, at mga susunod na hakbang.</translation>
    </message>
    <message id="ongoing">
        <source>Ongoing</source>
        <translation>Nagpapatuloy</translation>
    </message>
    <message id="awaitingReview">
        <source>Awaiting review</source>
        <translation>Naghihintay ng pagsusuri</translation>
    </message>
    <message id="delivered">
        <source>Delivered</source>
        <translation>Naihatid na</translation>
    </message>
    <message id="priorityTask">
        <source>Priority task</source>
        <translation>Priyoridad na gawain</translation>
    </message>
    <message id="taskTimeline">
        <source>Task timeline</source>
        <translation>Timeline ng gawain</translation>
    </message>
    <message id="requirementConfirmed">
        <source>Brief and budget confirmed</source>
        <translation>Nakumpirma ang detalye at badyet</translation>
    </message>
    <message id="creatorMatched">
        <source>Creator accepted the task</source>
        <translation>Tinanggap ng tagalikha ang gawain</translation>
    </message>
    <message id="firstDraft">
        <source>First draft submitted</source>
        <translation>Naisumite ang unang draft</translation>
    </message>
    <message id="finalDelivery">
        <source>Final delivery and approval</source>
        <translation>Huling paghahatid at pag-apruba</translation>
    </message>
    <message id="current">
        <source>Current</source>
        <translation>Kasalukuyan</translation>
    </message>
    <message id="myTasksTitle">
        <source>Manage all your tasks</source>
        <translation>Pamahalaan ang lahat ng iyong gawain</translation>
    </message>
    <message id="myTasksSubtitle">
        <source>See posting, acceptance, delivery, and approval states at a glance.</source>
        <translation>Makita agad ang katayuan ng pag-post, pagtanggap, paghahatid, at pag-apruba.</translation>
    </message>
    <message id="skillStoreTitle">
        <source>Discover professional AI skills</source>
        <translation>Tuklasin ang mga propesyonal na kasanayan sa AI</translation>
    </message>
    <message id="skillStoreSubtitle">
        <source>Find better-matched creators by skills and proven work.</source>
        <translation>Maghanap ng mas angkop na tagalikha ayon sa kasanayan at napatunayang gawa.</translation>
    </message>
    <message id="communityTitle">
        <source>Connect with standout creators</source>
        <translation>Kumonekta sa mahuhusay na tagalikha</translation>
    </message>
    <message id="communitySubtitle">
        <source>Share work, exchange workflows, and build long-term partnerships.</source>
        <translation>Magbahagi ng gawa, magpalitan ng proseso, at bumuo ng pangmatagalang pakikipagsosyo.</translation>
    </message>
    <message id="messagesTitle">
        <source>All collaboration messages in one place</source>
        <translation>Lahat ng mensahe ng pakikipagtulungan sa iisang lugar</translation>
    </message>
    <message id="messagesSubtitle">
        <source>Keep task notices, delivery feedback, and system alerts in view.</source>
        <translation>Laging makita ang mga abiso sa gawain, puna sa paghahatid, at alerto ng sistema.</translation>
    </message>
    <message id="profileTitle">
        <source>Account and preferences</source>
        <translation>Akawnt at mga kagustuhan</translation>
    </message>
    <message id="profileSubtitle">
        <source>Manage your profile, language, security, and notifications.</source>
        <translation>Pamahalaan ang iyong profile, wika, seguridad, at mga abiso.</translation>
    </message>
    <message id="matching">
        <source>matching results</source>
        <translation>tugmang resulta</translation>
    </message>
    <message id="buyer">
        <source>Buyer</source>
        <translation>Mamimili</translation>
    </message>
    <message id="seller">
        <source>Seller</source>
        <translation>Nagbebenta</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message id="loginWelcome">
        <source>Welcome back to quorvel</source>
        <translation>Maligayang pagbabalik sa quorvel</translation>
    </message>
    <message id="loginSubtitle">
        <source>Sign in with an email code. Your account is created after the first successful verification.</source>
        <translation>Mag-sign in gamit ang code sa email. Gagawin ang iyong akawnt pagkatapos ng unang matagumpay na beripikasyon.</translation>
    </message>
    <message id="accountIdentifier">
        <source>Email address</source>
        <translation>Address ng email</translation>
    </message>
    <message id="identifierHint">
        <source>For example, name@example.com</source>
        <translation>Halimbawa, name@example.com</translation>
    </message>
    <message id="emailRequired">
        <source>Enter your email address</source>
        <translation>Ilagay ang iyong address ng email</translation>
    </message>
    <message id="emailInvalid">
        <source>Enter a valid email address</source>
        <translation>Maglagay ng wastong address ng email</translation>
    </message>
    <message id="otpCode">
        <source>Verification code</source>
        <translation>Code ng beripikasyon</translation>
    </message>
    <message id="otpHint">
        <source>Enter your verification code</source>
        <translation>Ilagay ang code</translation>
    </message>
    <message id="otpInvalidFormat">
        <source>Enter the 6-digit verification code</source>
        <translation>Ilagay ang 6 na digit na code ng beripikasyon</translation>
    </message>
    <message id="sendCode">
        <source>Send code</source>
        <translation>Ipadala ang code</translation>
    </message>
    <message id="sendingCode">
        <source>Sending…</source>
        <translation>Ipinapadala…</translation>
    </message>
    <message id="resendCodeIn">
        <source>Resend in {seconds}s</source>
        <translation>Ipadala muli sa {seconds}s</translation>
    </message>
    <message id="emailCodeSent">
        <source>Code sent. Check your inbox and spam folder.</source>
        <translation>Naipadala na ang code. Tingnan ang iyong inbox at spam folder.</translation>
    </message>
    <message id="emailOtpActive">
        <source>Secure email verification</source>
        <translation>Ligtas na beripikasyon sa email</translation>
    </message>
    <message id="emailOtpNotice">
        <source>The code is valid for 10 minutes and can be used once. Your account is created after the first successful verification.</source>
        <translation>May bisa ang code sa loob ng 10 minuto at isang beses lang magagamit. Gagawin ang iyong akawnt pagkatapos ng unang matagumpay na beripikasyon.</translation>
    </message>
    <message id="signIn">
        <source>Sign in / Register</source>
        <translation>Mag-sign in / Magparehistro</translation>
    </message>
    <message id="signingIn">
        <source>Connecting…</source>
        <translation>Kumokonekta…</translation>
    </message>
    <message id="logout">
        <source>Sign out</source>
        <translation>Mag-sign out</translation>
    </message>
    <message id="sessionNotRemembered">
        <source>This sign-in will not be remembered on this computer because no keyring is available.</source>
        <translation>Hindi maaalala ang pag-sign in na ito sa computer na ito dahil walang available na keyring.</translation>
    </message>
    <message id="refresh">
        <source>Refresh data</source>
        <translation>I-refresh ang datos</translation>
    </message>
    <message id="liveData">
        <source>Live API</source>
        <translation>Totoong API</translation>
    </message>
    <message id="noOpenTasks">
        <source>No open tasks right now</source>
        <translation>Walang bukas na gawain sa ngayon</translation>
    </message>
    <message id="claimTask">
        <source>Claim task</source>
        <translation>Kunin ang gawain</translation>
    </message>
    <message id="claiming">
        <source>Claiming…</source>
        <translation>Kinukuha…</translation>
    </message>
    <message id="ownTask">
        <source>Posted by me</source>
        <translation>Ipinost ko</translation>
    </message>
    <message id="publishAndFreeze">
        <source>Publish with no deposit</source>
        <translation>I-publish nang walang deposito</translation>
    </message>
    <message id="taskTitle">
        <source>Task title</source>
        <translation>Pamagat ng gawain</translation>
    </message>
    <message id="taskDescription">
        <source>Task brief</source>
        <translation>Detalye ng gawain</translation>
    </message>
    <message id="amount">
        <source>Budget amount</source>
        <translation>Halaga ng badyet</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <translation>Uri ng salapi</translation>
    </message>
    <message id="deadlineDays">
        <source>Delivery days</source>
        <translation>Mga araw ng paghahatid</translation>
    </message>
    <message id="taskType">
        <source>Task type</source>
        <translation>Uri ng gawain</translation>
    </message>
    <message id="publishSuccess">
        <source>Task published with no publisher deposit</source>
        <translation>Na-publish ang gawain nang walang deposito ng nag-post</translation>
    </message>
    <message id="creditSuccess">
        <source>Test funds credited</source>
        <translation>Naidagdag na ang pansubok na pondo</translation>
    </message>
    <message id="availableBalance">
        <source>Available</source>
        <translation>Magagamit</translation>
    </message>
    <message id="frozenBalance">
        <source>Frozen</source>
        <translation>Nakapigil</translation>
    </message>
    <message id="taskNumber">
        <source>Task</source>
        <translation>Gawain</translation>
    </message>
    <message id="tradeNumber">
        <source>Trade</source>
        <translation>Transaksiyon</translation>
    </message>
    <message id="submitDelivery">
        <source>Submit delivery</source>
        <translation>Isumite ang gawa</translation>
    </message>
    <message id="workUrl">
        <source>Work URL</source>
        <translation>URL ng gawa</translation>
    </message>
    <message id="deliveryNotes">
        <source>Delivery notes</source>
        <translation>Mga tala sa paghahatid</translation>
    </message>
    <message id="acceptAndSettle">
        <source>Accept &amp; release deposit</source>
        <translation>Tanggapin at ibalik ang deposito</translation>
    </message>
    <message id="requestRework">
        <source>Request rework</source>
        <translation>Ipaulit ang gawa</translation>
    </message>
    <message id="reworkReason">
        <source>Describe what needs to change</source>
        <translation>Ilarawan kung ano ang kailangang baguhin</translation>
    </message>
    <message id="operationSuccess">
        <source>Operation completed</source>
        <translation>Matagumpay ang operasyon</translation>
    </message>
    <message id="noTrades">
        <source>No active trades yet</source>
        <translation>Wala pang aktibong transaksiyon</translation>
    </message>
    <message id="statusClaimed">
        <source>Claimed</source>
        <translation>Nakuha na</translation>
    </message>
    <message id="statusDelivered">
        <source>Awaiting review</source>
        <translation>Naghihintay ng pagsusuri</translation>
    </message>
    <message id="statusRework">
        <source>Rework needed</source>
        <translation>Kailangang ulitin</translation>
    </message>
    <message id="statusCompleted">
        <source>Settled</source>
        <translation>Naayos na</translation>
    </message>
    <message id="statusDisputed">
        <source>Disputed</source>
        <translation>May pagtatalo</translation>
    </message>
    <message id="statusCancelled">
        <source>Cancelled</source>
        <translation>Kinansela</translation>
    </message>
    <message id="deliverySuccess">
        <source>Work submitted and awaiting buyer review</source>
        <translation>Naisumite ang gawa at naghihintay ng pagsusuri ng mamimili</translation>
    </message>
    <message id="settlementSuccess">
        <source>Accepted and claim deposit released</source>
        <translation>Tinanggap at naibalik ang deposito sa pagkuha</translation>
    </message>
    <message id="confirmSettlement">
        <source>Accept the work and release the claimant deposit? This cannot be undone.</source>
        <translation>Tanggapin ang gawa at ibalik ang deposito ng kumuha? Hindi na ito mababawi.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Kumpirmahin</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message id="requiredField">
        <source>This field is required</source>
        <translation>Kailangang punan ang field na ito</translation>
    </message>
    <message id="claimDeposit">
        <source>Claim deposit</source>
        <translation>Deposito sa pagkuha</translation>
    </message>
    <message id="claimDepositNotice">
        <source>The platform will freeze the globally configured percentage of your balance as a performance deposit.</source>
        <translation>Pipigilin ng platform ang itinakdang porsiyento ng iyong balanse bilang deposito sa pagganap.</translation>
    </message>
    <message id="autoClaim">
        <source>Automatic claiming</source>
        <translation>Awtomatikong pagkuha</translation>
    </message>
    <message id="autoClaimOn">
        <source>On</source>
        <translation>Naka-on</translation>
    </message>
    <message id="autoClaimOff">
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message id="autoClaimDescription">
        <source>Automatically claim by task type, currency, and amount range. It runs only when the required deposit was funded in advance.</source>
        <translation>Awtomatikong kumuha ng gawain ayon sa uri, salapi, at saklaw ng halaga. Gumagana lang ito kapag nailagay na nang maaga ang kinakailangang deposito.</translation>
    </message>
    <message id="configureAutoClaim">
        <source>Configure auto claim</source>
        <translation>I-configure ang awtomatikong pagkuha</translation>
    </message>
    <message id="prepaidDepositReady">
        <source>Prepaid deposit ready</source>
        <translation>Handa na ang paunang deposito</translation>
    </message>
    <message id="prepaidDepositRequired">
        <source>Automatic claiming requires the deposit for your maximum task amount to be funded in advance.</source>
        <translation>Kailangan sa awtomatikong pagkuha na nailagay nang maaga ang deposito para sa iyong pinakamataas na halaga ng gawain.</translation>
    </message>
    <message id="enableAutoClaim">
        <source>Enable automatic claiming</source>
        <translation>I-enable ang awtomatikong pagkuha</translation>
    </message>
    <message id="autoClaimTaskTypes">
        <source>Automatic claim task types</source>
        <translation>Mga uri ng gawain para sa awtomatikong pagkuha</translation>
    </message>
    <message id="minimumTaskAmount">
        <source>Minimum task amount</source>
        <translation>Pinakamababang halaga ng gawain</translation>
    </message>
    <message id="maximumTaskAmount">
        <source>Maximum task amount</source>
        <translation>Pinakamataas na halaga ng gawain</translation>
    </message>
    <message id="maxConcurrentTasks">
        <source>Maximum concurrent tasks</source>
        <translation>Pinakamaraming sabay-sabay na gawain</translation>
    </message>
    <message id="invalidAmount">
        <source>Enter a valid amount</source>
        <translation>Maglagay ng wastong halaga</translation>
    </message>
    <message id="autoClaimAmountInvalid">
        <source>The maximum task amount cannot be lower than the minimum.</source>
        <translation>Hindi maaaring mas mababa sa pinakamababa ang pinakamataas na halaga ng gawain.</translation>
    </message>
    <message id="autoClaimSaved">
        <source>Automatic claim settings saved</source>
        <translation>Na-save ang mga setting ng awtomatikong pagkuha</translation>
    </message>
    <message id="unfundedTaskRestricted">
        <source>Without a prepaid deposit, this task is outside the administrator-approved small amount or task types.</source>
        <translation>Kung walang paunang deposito, labas ang gawaing ito sa maliit na halaga o mga uri ng gawain na inaprubahan ng administrator.</translation>
    </message>
    <message id="directPaymentNotice">
        <source>After the claim succeeds, the publisher pays the task amount directly to your personal QR code or payment account.</source>
        <translation>Kapag matagumpay ang pagkuha, direktang babayaran ng nag-post ang halaga ng gawain sa iyong personal na QR code o akawnt na pambayad.</translation>
    </message>
    <message id="insufficientDepositBalance">
        <source>Insufficient available balance for the platform deposit.</source>
        <translation>Kulang ang magagamit na balanse para sa deposito ng platform.</translation>
    </message>
    <message id="paymentDestination">
        <source>Personal payment destination</source>
        <translation>Personal na destinasyon ng bayad</translation>
    </message>
    <message id="paymentDestinationDescription">
        <source>Used by the publisher after a match. Account fields are stored encrypted.</source>
        <translation>Ginagamit ng nag-post pagkatapos ng pagtutugma. Naka-encrypt ang pagkakaimbak ng mga field ng akawnt.</translation>
    </message>
    <message id="configurePaymentAccount">
        <source>Configure payment account</source>
        <translation>I-configure ang akawnt na pambayad</translation>
    </message>
    <message id="uploadPaymentQr">
        <source>Upload payment QR code</source>
        <translation>I-upload ang QR code na pambayad</translation>
    </message>
    <message id="paymentQrDescription">
        <source>Upload your personal payment QR code. JPEG, PNG, or WebP up to 10 MB; visible only to trade participants after matching.</source>
        <translation>I-upload ang iyong personal na QR code na pambayad. JPEG, PNG, o WebP hanggang 10 MB; makikita lang ng mga kalahok sa transaksiyon pagkatapos ng pagtutugma.</translation>
    </message>
    <message id="existingPaymentQrKept">
        <source>A payment QR code is configured. It will be kept unless you select a replacement.</source>
        <translation>May naka-configure nang QR code na pambayad. Mananatili ito maliban kung pipili ka ng kapalit.</translation>
    </message>
    <message id="qrImageRequired">
        <source>Select a payment QR image</source>
        <translation>Pumili ng larawan ng QR na pambayad</translation>
    </message>
    <message id="selectQrImage">
        <source>Select QR image</source>
        <translation>Pumili ng larawan ng QR</translation>
    </message>
    <message id="replaceQrImage">
        <source>Replace QR image</source>
        <translation>Palitan ang larawan ng QR</translation>
    </message>
    <message id="qrImageTooLarge">
        <source>The QR image must be 10 MB or smaller</source>
        <translation>Dapat 10 MB o mas maliit ang larawan ng QR</translation>
    </message>
    <message id="qrImageInvalid">
        <source>Invalid image. Select a genuine JPEG, PNG, or WebP file.</source>
        <translation>Hindi wastong larawan. Pumili ng tunay na JPEG, PNG, o WebP na file.</translation>
    </message>
    <message id="qrImageReadFailed">
        <source>Could not read the QR image. Please try again.</source>
        <translation>Hindi mabasa ang larawan ng QR. Pakisubukang muli.</translation>
    </message>
    <message id="paymentQrSaved">
        <source>Personal payment QR code saved securely</source>
        <translation>Ligtas na na-save ang personal na QR code na pambayad</translation>
    </message>
    <message id="paymentQrMissingTitle">
        <source>Personal payment QR code not configured</source>
        <translation>Hindi pa naka-configure ang personal na QR code na pambayad</translation>
    </message>
    <message id="paymentQrMissingDescription">
        <source>Upload your own payment QR code first so publishers can pay you using the matched trade instructions.</source>
        <translation>I-upload muna ang sarili mong QR code na pambayad para mabayaran ka ng mga nag-post gamit ang mga tagubilin ng naitugmang transaksiyon.</translation>
    </message>
    <message id="configureNow">
        <source>Configure now</source>
        <translation>I-configure ngayon</translation>
    </message>
    <message id="noPaymentDestination">
        <source>Configure a payment destination before claiming tasks.</source>
        <translation>Mag-configure ng destinasyon ng bayad bago kumuha ng gawain.</translation>
    </message>
    <message id="personalQrCode">
        <source>Personal payment QR code</source>
        <translation>Personal na QR code na pambayad</translation>
    </message>
    <message id="paymentChannel">
        <source>Payment channel</source>
        <translation>Channel ng pagbabayad</translation>
    </message>
    <message id="accountHolder">
        <source>Account holder</source>
        <translation>May-ari ng akawnt</translation>
    </message>
    <message id="accountNumber">
        <source>Account number</source>
        <translation>Numero ng akawnt</translation>
    </message>
    <message id="bankName">
        <source>Bank or payment provider</source>
        <translation>Bangko o tagapagbigay ng serbisyo sa pagbabayad</translation>
    </message>
    <message id="paymentDestinationSaved">
        <source>Payment destination saved securely</source>
        <translation>Ligtas na na-save ang destinasyon ng bayad</translation>
    </message>
    <message id="directPaymentInstruction">
        <source>Direct payment instruction</source>
        <translation>Tagubilin sa direktang pagbabayad</translation>
    </message>
    <message id="merchantMarkedPaid">
        <source>The merchant clicked "I have paid"</source>
        <translation>Pinindot ng merchant ang "Nakapagbayad na ako"</translation>
    </message>
    <message id="confirmPaymentReceived">
        <source>Confirm payment received</source>
        <translation>Kumpirmahin ang natanggap na bayad</translation>
    </message>
    <message id="verifyReceiptAmountDescription">
        <source>Check the amount actually received, then enter the full amount to confirm.</source>
        <translation>Suriin muna ang halagang talagang natanggap, saka ilagay ang buong halaga para kumpirmahin.</translation>
    </message>
    <message id="confirmReceivedAmount">
        <source>Enter the amount received</source>
        <translation>Ilagay ang natanggap na halaga</translation>
    </message>
    <message id="receiptAmountMismatch">
        <source>The entered amount does not match the amount due for this trade</source>
        <translation>Hindi tugma ang inilagay na halaga sa halagang dapat matanggap sa trade na ito</translation>
    </message>
    <message id="continueToSecondConfirmation">
        <source>Continue to second confirmation</source>
        <translation>Magpatuloy sa ikalawang kumpirmasyon</translation>
    </message>
    <message id="confirmReceiptAgain">
        <source>Confirm receipt again</source>
        <translation>Kumpirmahin muli ang pagtanggap</translation>
    </message>
    <message id="receiptIrreversibleWarning">
        <source>This confirms you checked and received the full amount shown above. It cannot be undone.</source>
        <translation>Kinukumpirma nito na sinuri mo at natanggap ang buong halagang nakalagay sa itaas. Hindi na ito mababawi.</translation>
    </message>
    <message id="backToCheck">
        <source>Back to check</source>
        <translation>Bumalik para suriin</translation>
    </message>
    <message id="confirmAmountReceived">
        <source>Confirm this amount received</source>
        <translation>Kumpirmahing natanggap ang halagang ito</translation>
    </message>
    <message id="receiptConfirmedSuccess">
        <source>Payment confirmed. You can now deliver the work.</source>
        <translation>Nakumpirma ang bayad. Maaari mo nang i-deliver ang gawa.</translation>
    </message>
    <message id="receiptConfirmed">
        <source>Payment confirmed</source>
        <translation>Nakumpirma ang bayad</translation>
    </message>
    <message id="receiptConfirmedDescription">
        <source>You completed the amount check and second confirmation. Delivery is now enabled.</source>
        <translation>Natapos mo na ang pagsuri ng halaga at ang ikalawang kumpirmasyon. Maaari ka nang mag-deliver.</translation>
    </message>
    <message id="receiptConfirmationOverdue">
        <source>Receipt confirmation overdue</source>
        <translation>Lampas na sa oras ang kumpirmasyon ng pagtanggap</translation>
    </message>
    <message id="receiptOverdueDescription">
        <source>The 2-minute window ended. The platform will not assume payment was received; contact support.</source>
        <translation>Natapos na ang 2-minutong palugit. Hindi ipagpapalagay ng platform na natanggap ang bayad; makipag-ugnayan sa suporta.</translation>
    </message>
    <message id="viewPaymentCode">
        <source>View payment code</source>
        <translation>Tingnan ang code na pambayad</translation>
    </message>
    <message id="depositHeldByPlatform">
        <source>Held by the platform and released after completion</source>
        <translation>Hawak ng platform at ibinabalik pagkatapos makumpleto</translation>
    </message>
    <message id="accountLabel">
        <source>Account</source>
        <translation>Akawnt</translation>
    </message>
    <message id="combined">
        <source>AI video + TikTok ads</source>
        <translation>AI na video + Mga ad sa TikTok</translation>
    </message>
    <message id="noMyTasks">
        <source>No tasks match this filter</source>
        <translation>Walang gawaing tumutugma sa filter na ito</translation>
    </message>
    <message id="cancelTask">
        <source>Cancel task</source>
        <translation>Kanselahin ang gawain</translation>
    </message>
    <message id="confirmCancelTask">
        <source>Cancel this task and release its frozen funds?</source>
        <translation>Kanselahin ang gawaing ito at pakawalan ang nakapigil na pondo nito?</translation>
    </message>
    <message id="statusDraft">
        <source>Draft</source>
        <translation>Borador</translation>
    </message>
    <message id="statusPublished">
        <source>Published</source>
        <translation>Na-publish</translation>
    </message>
    <message id="statusClosed">
        <source>Closed</source>
        <translation>Sarado</translation>
    </message>
    <message id="runningExecutions">
        <source>Running skills</source>
        <translation>Mga tumatakbong kasanayan</translation>
    </message>
    <message id="noSkills">
        <source>No published skills yet</source>
        <translation>Wala pang na-publish na kasanayan</translation>
    </message>
    <message id="runSkill">
        <source>Run skill</source>
        <translation>Patakbuhin ang kasanayan</translation>
    </message>
    <message id="completeDemoRun">
        <source>Complete run</source>
        <translation>Tapusin ang pagpapatakbo</translation>
    </message>
    <message id="skillStarted">
        <source>Skill execution started</source>
        <translation>Sinimulan ang pagpapatakbo ng kasanayan</translation>
    </message>
    <message id="skillCompleted">
        <source>Skill execution completed</source>
        <translation>Natapos ang pagpapatakbo ng kasanayan</translation>
    </message>
    <message id="createPost">
        <source>Create post</source>
        <translation>Gumawa ng post</translation>
    </message>
    <message id="noPosts">
        <source>No community posts yet</source>
        <translation>Wala pang post sa komunidad</translation>
    </message>
    <message id="communityLevel">
        <source>Community level</source>
        <translation>Antas sa komunidad</translation>
    </message>
    <message id="rewardPoints">
        <source>Reward points</source>
        <translation>Mga puntos na gantimpala</translation>
    </message>
    <message id="inviteCode">
        <source>Invite code</source>
        <translation>Code ng imbitasyon</translation>
    </message>
    <message id="creator">
        <source>Creator</source>
        <translation>Tagalikha</translation>
    </message>
    <message id="leaderboard">
        <source>Creator leaderboard</source>
        <translation>Ranggo ng mga tagalikha</translation>
    </message>
    <message id="noRanking">
        <source>No ranking data yet</source>
        <translation>Wala pang datos ng ranggo</translation>
    </message>
    <message id="postCategory">
        <source>Category</source>
        <translation>Kategorya</translation>
    </message>
    <message id="postTitle">
        <source>Post title</source>
        <translation>Pamagat ng post</translation>
    </message>
    <message id="postContent">
        <source>Share your workflow</source>
        <translation>Ibahagi ang iyong proseso sa trabaho</translation>
    </message>
    <message id="publish">
        <source>Publish</source>
        <translation>I-publish</translation>
    </message>
    <message id="postPublished">
        <source>Post published</source>
        <translation>Na-publish ang post</translation>
    </message>
    <message id="noComments">
        <source>No comments yet</source>
        <translation>Wala pang komento</translation>
    </message>
    <message id="writeComment">
        <source>Write a comment</source>
        <translation>Sumulat ng komento</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message id="unread">
        <source>Unread</source>
        <translation>Hindi pa nababasa</translation>
    </message>
    <message id="noMessages">
        <source>No messages right now</source>
        <translation>Walang mensahe sa ngayon</translation>
    </message>
    <message id="languageDescription">
        <source>Uses your system language by default, with six languages available</source>
        <translation>Wika ng iyong system ang default, at may anim na wikang mapagpipilian</translation>
    </message>
    <message id="changeLanguage">
        <source>Select language</source>
        <translation>Pumili ng wika</translation>
    </message>
    <message id="emailNotificationSettings">
        <source>Email notification settings</source>
        <translation>Mga setting ng abiso sa email</translation>
    </message>
    <message id="emailNotificationDescription">
        <source>Choose which task, trade, payment, and team events send email.</source>
        <translation>Piliin kung aling mga pangyayari sa gawain, transaksiyon, pagbabayad, at team ang magpapadala ng email.</translation>
    </message>
    <message id="emailNotificationSecurityNotice">
        <source>Turning these off does not affect security emails such as login codes.</source>
        <translation>Hindi maaapektuhan ng pag-off sa mga ito ang mga email pangseguridad gaya ng mga code sa pag-login.</translation>
    </message>
    <message id="notificationTaskCancelled">
        <source>Task cancelled</source>
        <translation>Kinansela ang gawain</translation>
    </message>
    <message id="notificationTaskExpired">
        <source>Task expired</source>
        <translation>Nag-expire ang gawain</translation>
    </message>
    <message id="notificationTaskClaimed">
        <source>Task claimed</source>
        <translation>Nakuha ang gawain</translation>
    </message>
    <message id="notificationClaimSuccess">
        <source>My claim succeeded</source>
        <translation>Matagumpay ang aking pagkuha</translation>
    </message>
    <message id="notificationTradeDelivered">
        <source>Work delivered</source>
        <translation>Naihatid ang gawa</translation>
    </message>
    <message id="notificationTradeRework">
        <source>Rework requested</source>
        <translation>Hiniling na ulitin ang gawa</translation>
    </message>
    <message id="notificationTradeDisputed">
        <source>Trade dispute</source>
        <translation>Pagtatalo sa transaksiyon</translation>
    </message>
    <message id="notificationDisputeResolved">
        <source>Dispute result</source>
        <translation>Resulta ng pagtatalo</translation>
    </message>
    <message id="notificationPaymentTimeout">
        <source>Payment status issue</source>
        <translation>Problema sa katayuan ng bayad</translation>
    </message>
    <message id="notificationMarkedPaid">
        <source>Payment marked as sent</source>
        <translation>Minarkahang naipadala na ang bayad</translation>
    </message>
    <message id="notificationReceiptConfirmed">
        <source>Receipt confirmed</source>
        <translation>Nakumpirma ang pagtanggap ng bayad</translation>
    </message>
    <message id="notificationReceiptOverdue">
        <source>Receipt confirmation needs attention</source>
        <translation>Kailangang asikasuhin ang kumpirmasyon ng pagtanggap</translation>
    </message>
    <message id="notificationTradeCompleted">
        <source>Trade completed</source>
        <translation>Nakumpleto ang transaksiyon</translation>
    </message>
    <message id="notificationInviteAccepted">
        <source>Invitation accepted</source>
        <translation>Tinanggap ang imbitasyon</translation>
    </message>
    <message id="notificationTeamMemberJoined">
        <source>New team member joined</source>
        <translation>May bagong miyembro ng team</translation>
    </message>
    <message id="permissions">
        <source>Permissions</source>
        <translation>Mga pahintulot</translation>
    </message>
    <message id="sellerQualification">
        <source>Seller performance</source>
        <translation>Pagganap ng nagbebenta</translation>
    </message>
    <message id="creditScore">
        <source>Credit score</source>
        <translation>Iskor ng kredito</translation>
    </message>
    <message id="deviceStability">
        <source>Device stability</source>
        <translation>Katatagan ng device</translation>
    </message>
    <message id="completedTasks">
        <source>Completed tasks</source>
        <translation>Mga natapos na gawain</translation>
    </message>
    <message id="skillRuns">
        <source>Skill successes</source>
        <translation>Mga matagumpay na pagpapatakbo ng kasanayan</translation>
    </message>
    <message id="devices">
        <source>Login and work devices</source>
        <translation>Mga device sa pag-login at trabaho</translation>
    </message>
    <message id="registerDevice">
        <source>Register this device</source>
        <translation>Irehistro ang device na ito</translation>
    </message>
    <message id="noDevices">
        <source>No registered devices</source>
        <translation>Walang nakarehistrong device</translation>
    </message>
    <message id="stability">
        <source>Stability</source>
        <translation>Katatagan</translation>
    </message>
    <message id="heartbeat">
        <source>Update device status</source>
        <translation>I-update ang katayuan ng device</translation>
    </message>
    <message id="deviceRegistered">
        <source>Current device registered</source>
        <translation>Nairehistro ang kasalukuyang device</translation>
    </message>
    <message id="deviceUpdated">
        <source>Device status updated</source>
        <translation>Na-update ang katayuan ng device</translation>
    </message>
    <message id="raiseDispute">
        <source>Raise dispute</source>
        <translation>Maghain ng pagtatalo</translation>
    </message>
    <message id="disputeReason">
        <source>Describe the issue and the outcome you expect</source>
        <translation>Ilarawan ang problema at ang resultang inaasahan mo</translation>
    </message>
    <message id="disputeCreated">
        <source>Dispute submitted for platform review</source>
        <translation>Naisumite ang pagtatalo para sa pagsusuri ng platform</translation>
    </message>
    <message id="updateAvailable">
        <source>Update available</source>
        <translation>May bagong update</translation>
    </message>
    <message id="updateDescription">
        <source>quorvel can be updated to version</source>
        <translation>Maaaring i-update ang quorvel sa bersyon</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Mamaya</translation>
    </message>
    <message id="updateNow">
        <source>Update now</source>
        <translation>I-update ngayon</translation>
    </message>
    <message id="updateDownloading">
        <source>Secure download</source>
        <translation>Ligtas na pag-download</translation>
    </message>
    <message id="updateInstalling">
        <source>Verified. Installing and restarting…</source>
        <translation>Na-verify na. Ini-install at nire-restart…</translation>
    </message>
    <message id="updateRetry">
        <source>Retry update</source>
        <translation>Subukang i-update muli</translation>
    </message>
    <message id="updateFailed">
        <source>The update did not finish. Check your connection and retry.</source>
        <translation>Hindi natapos ang update. Suriin ang iyong koneksiyon at subukang muli.</translation>
    </message>
    <message id="updateSignatureMissing">
        <source>The update could not be verified: its signature is missing. Nothing was installed.</source>
        <translation>Hindi ma-verify ang update: walang lagda. Walang na-install.</translation>
    </message>
    <message id="updateSignatureInvalid">
        <source>The update could not be verified: its signature does not match. Nothing was installed.</source>
        <translation>Hindi ma-verify ang update: hindi tugma ang lagda. Walang na-install.</translation>
    </message>
    <message id="updateManifestRollback">
        <source>The update offered is older than one already received. Nothing was installed.</source>
        <translation>Mas luma ang inaalok na update kaysa sa natanggap na dati. Walang na-install.</translation>
    </message>
    <message id="updateManifestStale">
        <source>The update offered is out of date. Nothing was installed.</source>
        <translation>Luma na ang inaalok na update. Walang na-install.</translation>
    </message>
    <message id="loadMore">
        <source>Load more</source>
        <translation>Mag-load pa</translation>
    </message>
    <message id="paymentCodeUnavailable">
        <source>The payment code cannot be shown: it is not a valid image, or the image is too large.</source>
        <translation>Hindi maipakita ang payment code: hindi ito wastong larawan, o masyadong malaki ang larawan.</translation>
    </message>
    <message id="clearSearch">
        <source>Clear search</source>
        <translation>I-clear ang paghahanap</translation>
    </message>
    <message id="addTestFunds">
        <source>Add test funds</source>
        <translation>Pondong pansubok</translation>
    </message>
    <message id="likePost">
        <source>Like</source>
        <translation>Gustuhin</translation>
    </message>
    <message id="viewComments">
        <source>View comments</source>
        <translation>Tingnan ang mga komento</translation>
    </message>
    <message id="sendComment">
        <source>Send comment</source>
        <translation>Ipadala ang komento</translation>
    </message>
    <message id="copyInviteCode">
        <source>Copy invite code</source>
        <translation>Kopyahin ang code ng imbitasyon</translation>
    </message>
    <message id="inviteCodeCopied">
        <source>Invite code copied</source>
        <translation>Nakopya ang code ng imbitasyon</translation>
    </message>
</context>
</TS>
