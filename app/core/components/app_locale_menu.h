#pragma once

#include "core/components/painted_text.h"

#include <QAbstractButton>
#include <QList>
#include <QLocale>

class QAction;
class QMenu;

namespace quorvel {

// The compact language menu of the title bars. The button shows a globe (and,
// with `showLabel`, the current language's own name and a down arrow); its
// tooltip is the catalogue's "language" text. Pressing it opens a menu below
// it with the six interface languages in their fixed order: a check mark in
// the accent colour on the current one, a grey globe on the others. Choosing
// an entry emits `selected` with that supported locale (zh-CN for Chinese);
// applying it is the caller's work.
//
// objectNames: the button "top-locale-selector", the entries
// "top-locale-option-" + language subtag ("top-locale-option-zh", ... "-fil").
class AppLocaleMenu : public QAbstractButton, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int menuWidth = 208; // within the 196..224 the menu may take

    AppLocaleMenu(const QLocale &locale, bool showLabel, QWidget *parent = nullptr);

    // The current interface locale: updates the name, the tooltip and the check mark.
    void setLocale(const QLocale &locale);
    QLocale locale() const { return _locale; }
    bool showLabel() const { return _showLabel; }

    // The pop-up menu (built once; its entries follow the current locale).
    QMenu *menu() const { return _menu; }
    QList<QAction *> entries() const { return _entries; }
    // Opens the menu below the button (what a click does).
    void openMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QList<PaintedText> paintedTexts() const override;

Q_SIGNALS:
    void selected(const QLocale &locale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void refresh();
    QString label() const;
    int labelWidth() const;
    QRect labelRect() const;

    QLocale _locale;
    bool _showLabel;
    bool _hovered = false;
    QMenu *_menu;
    QList<QAction *> _entries;
};

} // namespace quorvel
