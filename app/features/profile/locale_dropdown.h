#pragma once

#include "core/components/painted_text.h"

#include <QAbstractButton>
#include <QList>
#include <QLocale>

class QAction;
class QMenu;

namespace quorvel {

// The profile's language selector: a field-like box labelled "select language" with a translate
// icon, the current language's own name and a drop-down arrow (its tooltip is the label). Opening
// it lists the six interface languages in their fixed order, 48 high each: a check circle in the
// accent colour on the current language, a grey globe on the others. Choosing one emits `selected`
// with that supported locale; applying it is the owner's work.
//
// objectNames: the box "profile-locale-selector", the menu "profile-locale-menu", the entries
// "profile-locale-option-" + language subtag.
class LocaleDropdown : public QAbstractButton, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int boxHeight = 52;
    static constexpr int entryHeight = 48;
    static constexpr int minimumMenuWidth = 220;

    explicit LocaleDropdown(const QLocale &locale, QWidget *parent = nullptr);

    // The current interface locale (resolved to one of the six): the name shown and the check mark.
    void setLocale(const QLocale &locale);
    QLocale locale() const { return _locale; }
    // The box's label, in the interface language.
    void setLabel(const QString &label);
    QString label() const { return _label; }

    QMenu *menu() const { return _menu; }
    QList<QAction *> entries() const { return _entries; }
    // Opens the list below the box (what a click does).
    void openMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QList<PaintedText> paintedTexts() const override;

Q_SIGNALS:
    void selected(const QLocale &locale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Geometry {
        QRectF box;
        QRect labelText;
        QRect labelGap;
        QRect icon;
        QRect name;
        QRect arrow;
    };
    Geometry geometry() const;
    void refresh();

    QLocale _locale;
    QString _label;
    bool _hovered = false;
    QMenu *_menu;
    QList<QAction *> _entries;
};

} // namespace quorvel
