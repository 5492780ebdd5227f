#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace quorvel {

class IconTile;

// The head row of a panel: an optional icon in a tinted tile, the heading (title medium) with an
// optional grey description under it (body medium), and an optional control at the row's end
// (a button, a switch, a badge), centred on the texts. The texts wrap; the control keeps its size.
//
//     auto *heading = new PanelHeading(icons::bell, theme.color(ColorRole::accent));
//     heading->setTexts(s.t("emailNotificationSettings"), s.t("emailNotificationDescription"));
//     heading->setTrailing(masterSwitch);
class PanelHeading : public QWidget {
    Q_OBJECT
public:
    static constexpr int iconTileSize = 40;

    // An empty icon: no tile.
    explicit PanelHeading(const QString &icon = QString(), const QColor &iconColor = QColor(),
                          QWidget *parent = nullptr);

    // An empty description hides it.
    void setTexts(const QString &title, const QString &description = QString());
    // Puts `control` at the row's end (the old one is deleted); null removes it.
    void setTrailing(QWidget *control);

    QLabel *titleLabel() const { return _title; }
    QLabel *descriptionLabel() const { return _description; }
    IconTile *iconTile() const { return _tile; }
    QWidget *trailing() const { return _trailing; }

private:
    IconTile *_tile = nullptr;
    QLabel *_title;
    QLabel *_description;
    QPointer<QWidget> _trailing;
    QHBoxLayout *_row;
};

} // namespace quorvel
