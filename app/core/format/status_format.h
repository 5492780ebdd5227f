#pragma once

#include <QColor>
#include <QString>

namespace quorvel {

class AppStrings;

// Labels, colours and icons of the service's task and trade codes. Codes are
// compared exactly; every code the client does not know falls back to a
// defined label, colour and icon, so none of these fails.

// "DELIVERED" → statusDelivered, "REWORK_REQUIRED" → statusRework, "COMPLETED" →
// statusCompleted, "DISPUTED" → statusDisputed, "CANCELLED" → statusCancelled,
// anything else (also "CLAIMED") → statusClaimed.
QString tradeStatusLabel(const AppStrings &strings, const QString &status);

// The icon tile and status badge colour of a trade card, and its icon.
struct TradeAppearance {
    QColor color;
    QString icon; // a name from app_icons.h
    // The badge background: the colour at 10 % opacity.
    QColor background() const;
};
TradeAppearance tradeAppearance(const QString &status);

// Position of a trade in its lifecycle, 0..1: CLAIMED 0.45, REWORK_REQUIRED
// 0.55, DELIVERED 0.8, COMPLETED 1.0, anything else 0.25.
double tradeProgress(const QString &status);

// "DOUYIN_PROMOTION" → promotion, "COMBINED" → combined, anything else (also
// "AI_VIDEO") → videoProduction.
QString taskTypeLabel(const AppStrings &strings, const QString &type);

// The three task type codes in the order they are offered for picking.
QStringList taskTypeCodes();

// The icon tile and type badge colour of a task card, and its icon.
struct TaskTypeAccent {
    QColor color;
    QString icon;
};
TaskTypeAccent taskTypeAccent(const QString &type);

// My-tasks filter and status labels: "ALL" → all, "DRAFT" → statusDraft,
// "PUBLISHED", "CLAIMED", "COMPLETED", "CANCELLED", "CLOSED" → their status
// keys; any other code is shown as it is.
QString taskStatusLabel(const AppStrings &strings, const QString &status);

// COMPLETED green, CANCELLED and CLOSED red, PUBLISHED blue, CLAIMED amber,
// anything else (also DRAFT) indigo.
QColor taskStatusColor(const QString &status);

} // namespace quorvel
