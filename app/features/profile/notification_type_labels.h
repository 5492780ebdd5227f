#pragma once

#include <QList>
#include <QString>

namespace quorvel {

// A notification type the client knows, with the catalogue key that names it.
struct NotificationTypeLabel {
    QString type;     // as the service sends it, e.g. "TASK_CANCELLED"
    QString labelKey; // e.g. "notificationTaskCancelled"
};

// The fifteen known notification types, in the order the e-mail switches list them.
const QList<NotificationTypeLabel> &knownNotificationTypes();

} // namespace quorvel
