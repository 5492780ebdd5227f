#pragma once

#include "core/components/app_panel.h"
#include "data/models/social_models.h"

#include <QList>
#include <QString>

class QLabel;

namespace quorvel {

class AppStrings;
class ClampedLabel;

// The creator leaderboard: a white panel with its heading and one row for each of the first ten
// entries in the service's order ("#" and the rank, amber for ranks 1 to 3 and grey otherwise;
// the account number filling the row; the completed tasks in the accent colour at the end), or
// the grey `noRanking` text when there are none. Figures too wide for their place are cut with an
// ellipsis and shown whole in their tooltip.
class LeaderboardPanel : public AppPanel {
    Q_OBJECT
public:
    static constexpr int panelWidth = 300;
    static constexpr int figureMaxWidth = 96;

    explicit LeaderboardPanel(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const QList<LeaderboardEntry> &entries);

    QLabel *emptyLabel() const { return _empty; }
    // The rows shown, top to bottom.
    int rowCount() const;
    ClampedLabel *rankLabel(int row) const;
    ClampedLabel *accountLabel(int row) const;
    ClampedLabel *countLabel(int row) const;

private:
    struct Row {
        QWidget *widget;
        ClampedLabel *rank;
        ClampedLabel *account;
        ClampedLabel *count;
    };

    QList<LeaderboardEntry> _entries;
    QString _language;
    bool _synced = false;
    QLabel *_title;
    QLabel *_empty;
    QList<Row> _rows;
};

} // namespace quorvel
