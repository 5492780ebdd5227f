/*
 * Shows the ranking as a fixed set of rows that are built once, hidden, and reused by each update
 * that brings a change. sync() stores the entries, fills as many rows as there are entries to show
 * and hides the rest, with a text in their place when the list is empty. The row accessors read
 * the same fixed set, so they depend on the constructor having filled it.
 */
#include "features/community/leaderboard_panel.h"

#include "core/components/clamped_label.h"
#include "core/components/text_label.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_theme.h"
#include "features/community/community_figures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Makes a one-line label; a `maxWidth` of 0 means no upper limit, as the account column uses.
ClampedLabel *figure(const QString &name, int maxWidth) {
    auto *label = new ClampedLabel(1);
    label->setObjectName(name);
    label->setTextStyle(TextRole::labelLarge);
    if (maxWidth > 0)
        label->setMaximumWidth(maxWidth);
    return label;
}

} // namespace

LeaderboardPanel::LeaderboardPanel(QWidget *parent) : AppPanel(nullptr, 20, QColor(), parent) {
    setObjectName(QStringLiteral("leaderboard-panel"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *column = contentLayout();
    column->setSpacing(14);
    _title = new TextLabel;
    _title->setObjectName(QStringLiteral("leaderboard-title"));
    _title->setWordWrap(true);
    theme.applyTextStyle(_title, TextRole::titleMedium);
    column->addWidget(_title);
    _empty = new TextLabel;
    _empty->setObjectName(QStringLiteral("leaderboard-empty"));
    _empty->setWordWrap(true);
    theme.applyTextStyle(_empty, TextRole::bodyMedium);
    column->addWidget(_empty);

    for (int i = 0; i < leaderboardRowLimit; ++i) {
        Row row;
        row.widget = new QWidget;
        row.widget->setObjectName(QStringLiteral("leaderboard-row-%1").arg(i));
        auto *line = new QHBoxLayout(row.widget);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        // The rank column can be 40 to 96 wide. The account label has the row's stretch, so it
        // takes the room the rank and the count leave.
        row.rank = figure(QStringLiteral("leaderboard-rank-%1").arg(i), figureMaxWidth);
        row.rank->setMinimumWidth(40); // short ranks line up
        row.account = figure(QStringLiteral("leaderboard-account-%1").arg(i), 0);
        row.account->setColor(theme.color(ColorRole::text));
        row.count = figure(QStringLiteral("leaderboard-count-%1").arg(i), figureMaxWidth);
        row.count->setColor(theme.color(ColorRole::accent));
        line->addWidget(row.rank);
        line->addWidget(row.account, 1);
        line->addWidget(row.count);
        row.widget->hide();
        column->addWidget(row.widget);
        _rows.append(row);
    }
}

// Counts from the stored entries, not from widget visibility, so the result also holds while the
// panel itself is hidden. The list size is capped before the narrowing to int.
int LeaderboardPanel::rowCount() const {
    return int(std::min<qsizetype>(_entries.size(), leaderboardRowLimit));
}

// An index outside the fixed rows yields a default Row and so a null pointer. An index of a hidden
// row still yields its label, which may carry text from an earlier sync().
ClampedLabel *LeaderboardPanel::rankLabel(int row) const {
    return _rows.value(row).rank;
}

ClampedLabel *LeaderboardPanel::accountLabel(int row) const {
    return _rows.value(row).account;
}

ClampedLabel *LeaderboardPanel::countLabel(int row) const {
    return _rows.value(row).count;
}

void LeaderboardPanel::sync(const AppStrings &s, const QList<LeaderboardEntry> &entries) {
    // The first call must pass even with an empty list, which equals the initial _entries;
    // otherwise the heading and the empty text would not be set.
    if (_synced && entries == _entries && s.languageSubtag() == _language)
        return;
    _synced = true;
    _entries = entries;
    _language = s.languageSubtag();
    const AppTheme &theme = AppTheme::current();
    _title->setText(s.t(QStringLiteral("leaderboard")));
    _empty->setText(s.t(QStringLiteral("noRanking")));
    setShown(_empty, entries.isEmpty());
    const QList<LeaderboardEntry> shown = shownLeaderboard(entries);
    // Runs over all rows, not just the entries, so that a shrinking list clears its tail: going
    // from 7 entries to 4 hides the rows with index 4, 5 and 6.
    for (int i = 0; i < _rows.size(); ++i) {
        const Row &row = _rows.at(i);
        const bool used = i < shown.size();
        setShown(row.widget, used);
        if (!used)
            continue;
        const LeaderboardEntry &entry = shown.at(i);
        row.rank->setText(QLatin1Char('#') + QString::number(entry.rank));
        // The colour follows the entry's own rank, not its row index, so tied or skipped ranks are
        // coloured by the number shown.
        row.rank->setColor(theme.color(isTopRank(entry.rank) ? ColorRole::warning : ColorRole::mutedText));
        row.account->setText(QString::number(entry.accountId));
        row.count->setText(QString::number(entry.completedTaskCount));
    }
}

} // namespace quorvel
