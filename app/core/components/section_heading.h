#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace quorvel {

class AppBadge;

// A heading inside a screen or panel: the title (title large), the optional
// subtitle 3 below it (body medium), and the optional badge at the right end
// of the row. Without subtitle and badge only the title shows.
class SectionHeading : public QWidget {
    Q_OBJECT
public:
    static constexpr int subtitleGap = 3;

    explicit SectionHeading(const QString &title, const QString &subtitle = QString(),
                            AppBadge *badge = nullptr, QWidget *parent = nullptr);

    void setTitle(const QString &text);
    // An empty subtitle hides it.
    void setSubtitle(const QString &text);
    // Replaces the badge (the old one is deleted); null removes it.
    void setBadge(AppBadge *badge);

    QLabel *titleLabel() const { return _title; }
    QLabel *subtitleLabel() const { return _subtitle; }
    AppBadge *badge() const { return _badge; }

private:
    QLabel *_title;
    QLabel *_subtitle;
    QPointer<AppBadge> _badge;
    QHBoxLayout *_row;
};

} // namespace quorvel
