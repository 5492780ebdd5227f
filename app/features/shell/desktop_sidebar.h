#pragma once

#include "core/components/painted_text.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class QLabel;

namespace quorvel {

class AppStrings;
struct AccountInfo;

// One navigation entry of the sidebar (43 high): the section's icon, its label and an optional
// count badge. A label too long for one line takes two, balanced, and the entry grows to keep the
// room above and below them; only one too long for two is shortened with an ellipsis. Selected:
// the filled icon, violet text on a light violet background, faded in 160 ms.
class SidebarItem : public QAbstractButton, public PaintedTextSource {
    Q_OBJECT
public:
    // The height of an entry whose label takes one line.
    static constexpr int itemHeight = 43;

    SidebarItem(int section, QWidget *parent = nullptr);

    int section() const { return _section; }
    void setContent(const QString &label, const QString &icon, const QString &selectedIcon);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    // The badge count; 0 shows no badge. There is no upper cap.
    void setBadgeCount(qint64 count);
    qint64 badgeCount() const { return _badgeCount; }
    QString label() const { return text(); }
    // Whether the label takes two lines at the item's current width.
    bool labelWraps() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the label, the badge and its count go, in what fonts: at the current size, or at a
    // width and height.
    struct Parts {
        PaintedText label;
        PaintedText count; // empty text without a badge
        QRectF badge;
    };
    Parts parts() const;
    Parts partsAt(int width, int height) const;

    int _section;
    QString _icon;
    QString _selectedIcon;
    bool _selected = false;
    qint64 _badgeCount = 0;
    qreal _highlight = 0; // 0 idle .. 1 selected
    QVariantAnimation _fade;
};

// The member's card at the foot of the sidebar: a monogram, "Account #<id>" and the roles, which
// wrap onto further lines (the card grows) rather than being cut. Highlighted while the profile
// section is selected; pressing it selects the profile.
class SidebarAccountCard : public QAbstractButton, public PaintedTextSource {
    Q_OBJECT
public:
    explicit SidebarAccountCard(QWidget *parent = nullptr);

    void setLines(const QString &title, const QString &subtitle);
    QString title() const { return _title; }
    QString subtitle() const { return _subtitle; }
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The title and the roles at a card width, the block starting at `top`.
    QList<PaintedText> textsFrom(int width, int top) const;
    int textHeight(int width) const;

    QString _title;
    QString _subtitle;
    bool _selected = false;
};

// The shell's navigation column on wide windows (224 wide, white).
class DesktopSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 224;

    explicit DesktopSidebar(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, int selectedIndex, qint64 unreadCount,
              const std::optional<AccountInfo> &account);

    QLabel *heading() const { return _heading; }
    QList<SidebarItem *> items() const { return _items; }
    SidebarItem *messagesItem() const { return _items.value(5); }
    SidebarAccountCard *accountCard() const { return _account; }

    // The account card's two lines for an account (or none).
    static QString accountTitle(const AppStrings &strings, const std::optional<AccountInfo> &account);
    static QString accountSubtitle(const AppStrings &strings, const std::optional<AccountInfo> &account);

Q_SIGNALS:
    void sectionSelected(int section);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_heading;
    QList<SidebarItem *> _items;
    SidebarAccountCard *_account;
};

} // namespace quorvel
