#pragma once

#include "core/components/clamped_lines.h"
#include "core/components/hover_card.h"
#include "core/components/painted_text.h"
#include "data/models/social_models.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace quorvel {

class AppStrings;
class BusyButton;

// One published skill in the store's grid: an icon tile with the category badge at the right
// edge, the name (two lines at most), the description (three), the latest version ("-" without
// one) and the run button at the bottom. Lifts while hovered.
//
// The card draws its tile, badge and texts itself and lays them out once per skill and width; only
// the run button is a widget. Its texts are reported to layout checks as painted texts, and tests
// read what it draws through the accessors below (rectangles in the card's coordinates, as drawn
// now).
class SkillCard : public HoverCard, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int padding = 20;
    static constexpr int badgeMaxWidth = 180;
    static constexpr int tileSize = 44;
    static constexpr int nameMaxLines = 2;
    static constexpr int descriptionMaxLines = 3;
    static constexpr int badgeTextLength = 80;

    // What the card shows; compared as a whole, so an unchanged sync costs one comparison.
    struct View {
        SkillItem skill;
        bool runEnabled = true;
        bool runBusy = false;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit SkillCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view);
    qint64 skillId() const { return _view.skill.id; }

    QRect tileRect() const;
    QString categoryText() const { return _categoryText; }
    // Empty when the skill has no category.
    QRect categoryRect() const;
    QString nameText() const { return _view.skill.name; }
    QStringList nameLines() const { return layout().nameLines.lines; }
    bool isNameCut() const { return layout().nameLines.cut; }
    QRect nameRect() const;
    QString descriptionText() const { return _view.skill.description; }
    QStringList descriptionLines() const { return layout().descriptionLines.lines; }
    // Empty when the skill has no description.
    QRect descriptionRect() const;
    QString versionText() const { return _versionText; }
    QStringList versionLines() const { return layout().versionLines.lines; }
    QRect versionRect() const;
    BusyButton *runButton() const { return _run; }

    QList<PaintedText> paintedTexts() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void runRequested(const SkillItem &skill);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where each part goes at one width, from the top left corner of the card's box (the face).
    // The run button stands at the bottom of the box, which a taller card of the row may stretch.
    struct Layout {
        int width = -1;
        int height = 0; // of the box, at its natural height
        QSize run;
        QRect tile;
        QRect category;
        QRect name;
        ClampedLines nameLines;
        int nameLineHeight = 0;
        QRect description;
        ClampedLines descriptionLines;
        int descriptionLineHeight = 0;
        QRect versionIcon;
        QRect version;
        ClampedLines versionLines;
    };
    const Layout &layoutFor(int width) const;
    const Layout &layout() const { return layoutFor(width()); }
    void forgetLayouts();
    void placeButton();
    void buttonChanged();
    QRect onCard(const QRect &rect) const;

    View _view;
    bool _synced = false;
    QString _categoryText;
    QString _versionText;
    QFont _badgeFont;
    QFont _nameFont;
    QColor _nameColor;
    int _nameBaseLine = 0;
    QFont _descriptionFont;
    QColor _descriptionColor;
    int _descriptionBaseLine = 0;
    QFont _versionFont;
    QColor _versionColor;
    int _versionBaseLine = 0;
    BusyButton *_run;
    static constexpr int cachedWidths = 2;
    mutable Layout _layouts[cachedWidths];
    mutable int _nextSlot = 0;
};

} // namespace quorvel
