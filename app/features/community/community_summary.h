#pragma once

#include "features/community/community_figures.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvel {

class AppStrings;
class ColumnGridLayout;

// The member's standing in the community: three tiles (community level, reward points, invite
// code), each an icon, the value in large bold type and its label in small grey type. Values can
// be selected and copied; the invite code also has a copy button. From 720 wide the tiles stand
// side by side, (width − 2 × 12) ÷ 3 each; narrower they stack, 12 apart.
class CommunitySummary : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideWidth = 720;
    static constexpr int gap = 12;

    explicit CommunitySummary(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const CommunitySummaryValues &values);

    QLabel *levelValue() const { return _level; }
    QLabel *pointsValue() const { return _points; }
    QLabel *inviteCodeValue() const { return _invite; }
    QPushButton *copyInviteButton() const { return _copy; }
    ColumnGridLayout *grid() const { return _grid; }

Q_SIGNALS:
    // The copy button was pressed; the code is on the clipboard.
    void inviteCodeCopied();

private:
    QWidget *tile(const QString &name, const QString &icon, QLabel *&value, QLabel *&label,
                  QPushButton *action = nullptr);

    CommunitySummaryValues _values;
    QString _language;
    bool _synced = false;
    ColumnGridLayout *_grid;
    QLabel *_level;
    QLabel *_points;
    QLabel *_invite;
    QLabel *_levelLabel;
    QLabel *_pointsLabel;
    QLabel *_inviteLabel;
    QPushButton *_copy;
};

} // namespace quorvel
