#pragma once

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

// One navigation entry of the sidebar (43 high): the section's icon, its label (elided when too
// long) and an optional count badge. Selected: the filled icon, violet text on a light violet
// background, faded in 160 ms.
class SidebarItem : public QAbstractButton {
    Q_OBJECT
public:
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

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _section;
    QString _icon;
    QString _selectedIcon;
    bool _selected = false;
    qint64 _badgeCount = 0;
    qreal _highlight = 0; // 0 idle .. 1 selected
    QVariantAnimation _fade;
};

// The member's card at the foot of the sidebar: a monogram, "Account #<id>" and the roles.
// Highlighted while the profile section is selected; pressing it selects the profile.
class AccountCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit AccountCard(QWidget *parent = nullptr);

    void setLines(const QString &title, const QString &subtitle);
    QString title() const { return _title; }
    QString subtitle() const { return _subtitle; }
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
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
    AccountCard *accountCard() const { return _account; }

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
    AccountCard *_account;
};

} // namespace quorvel
