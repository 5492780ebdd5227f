#pragma once

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

#include "core/components/painted_text.h"

class QScrollArea;

namespace quorvel {

class FlowLayout;

// How a selected chip looks.
enum class ChipLook {
    dark,   // dark fill, white text (the marketplace categories)
    accent, // indigo text on a pale indigo fill (role and status filters)
};

// One pill-shaped choice: its label in 13-pixel semi-bold type; hover and keyboard focus tint its
// border. Checkable; the group decides what is selected.
class ChipButton : public QAbstractButton, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int height = 36;
    static constexpr int horizontalPadding = 16;

    ChipButton(const QString &value, ChipLook look, QWidget *parent = nullptr);

    QString value() const { return _value; }
    void setLabel(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _value;
    ChipLook _look;
};

// A single choice among chips, keyed by value; at most one is selected (none when the selected
// value has no chip). Options can change at any time: chips of known values are kept (relabelled),
// new ones added, gone ones removed, all in the given order. Either one row that scrolls
// sideways (the wheel scrolls it too) or rows that wrap.
//
//     auto *chips = new ChoiceChips(ChipLook::dark, ChoiceChips::Arrangement::scrollRow);
//     chips->setOptions({{"", s.t("all")}, {"AI_VIDEO", s.t("videoProduction")}});
//     chips->setSelected(_category);
//     connect(chips, &ChoiceChips::chosen, this, [this](const QString &value) { ... });
class ChoiceChips : public QWidget {
    Q_OBJECT
public:
    enum class Arrangement { scrollRow, wrap };
    struct Option {
        QString value;
        QString label;
    };
    static constexpr int spacing = 8;

    ChoiceChips(ChipLook look, Arrangement arrangement, QWidget *parent = nullptr);

    void setOptions(const QList<Option> &options);
    void setSelected(const QString &value);
    QString selected() const { return _selected; }
    ChipButton *chip(const QString &value) const;
    QList<ChipButton *> chips() const { return _chips; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

Q_SIGNALS:
    // The member picked a chip (also the one already selected).
    void chosen(const QString &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildOrder();

    ChipLook _look;
    Arrangement _arrangement;
    QScrollArea *_scroll = nullptr;
    QWidget *_strip;
    QLayout *_layout;
    QList<ChipButton *> _chips;
    QString _selected;
};

} // namespace quorvel
