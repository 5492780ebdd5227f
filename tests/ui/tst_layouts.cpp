// Width breakpoints of the shared layout helpers and of the page header, each
// at its threshold and one unit below; the badge and section heading shapes.

#include "core/components/app_badge.h"
#include "core/components/column_grid_layout.h"
#include "core/components/flow_layout.h"
#include "core/components/page_header.h"
#include "core/components/section_heading.h"
#include "core/components/split_layout.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "support/widgets/text_fit_check.h"

#include "image_checks.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quorvel;

namespace {

// A child whose size hint is fixed at (width, height).
class Sized : public QWidget {
public:
    // The hint never depends on width or font, so the tests can state the expected rectangles as
    // plain numbers. The fixed vertical policy keeps a child at its hinted height, while its width
    // may grow or shrink.
    Sized(QWidget *parent, int width, int height) : QWidget(parent), _hint(width, height) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return _hint; }
    // A minimum width of 0 lets a layout squeeze the child below its hint, as
    // flowLayoutNarrowsAnOversizedChild needs, and keeps the host from refusing a narrow width.
    QSize minimumSizeHint() const override { return QSize(0, _hint.height()); }

private:
    QSize _hint;
};

// Resizes the shown host of `layout` to `width` (and the height the layout
// wants there), which lays it out as a window resize would.
void layOut(QLayout *layout, int width) {
    // The host must be shown first, because a hidden widget does not get its resize event until it
    // is shown and the layout would keep its old geometry. Sending the posted events delivers
    // layout requests still waiting, for example after a child was added or hidden.
    QWidget *host = layout->parentWidget();
    host->resize(width, layout->heightForWidth(width));
    QCoreApplication::sendPostedEvents();
    // Margins or a minimum size on the host could keep the layout from getting the requested
    // width, and the rectangles compared afterwards would then mean nothing.
    QCOMPARE(layout->geometry().width(), width);
}

} // namespace

// Each test builds its own host or header on the stack, so the tests share only the installed
// theme and can run alone or in any order. A function ending in _data supplies the rows for the
// test of the same name.
class LayoutsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The light theme is named outright because later tests compare literal colours, such as
    // 0x5B5CE2 for the accent.
    void initTestCase() { AppTheme::light().install(*qApp); }

    void splitFirstFillsSecondFixed_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        // The threshold itself counts as wide: 1060 is side by side and 1059 is stacked.
        QTest::newRow("at 1060") << 1060 << true;
        QTest::newRow("one below") << 1059 << false;
        QTest::newRow("wide") << 1400 << true;
    }

    // The marketplace placement: task list filling, a gap of 20 and a 310-wide
    // side column; stacked with a gap of 12 below the threshold.
    void splitFirstFillsSecondFixed() {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QWidget host;
        // The constructor installs the layout on the host, which then owns both it and the
        // children.
        auto *split = new SplitLayout(1060, &host);
        QWidget *list = new Sized(&host, 500, 300);
        QWidget *side = new Sized(&host, 200, 180);
        split->addWidget(list);
        split->addWidget(side);
        // This overrides the side child's hinted width of 200, but only while the two stand side
        // by side.
        split->setSecondWidth(310);
        split->setRowSpacing(20);
        split->setStackSpacing(12);
        host.show();
        layOut(split, width);

        QCOMPARE(split->isSideBySide(), sideBySide);
        if (sideBySide) {
            // The 330 is the side width of 310 plus the gap of 20. At 1060 the list is 730 wide
            // and the side column starts at 750. The side column keeps its own height of 180, and
            // the taller child alone sets the row height.
            QCOMPARE(list->geometry(), QRect(0, 0, width - 330, 300));
            QCOMPARE(side->geometry(), QRect(width - 310, 0, 310, 180));
            QCOMPARE(split->heightForWidth(width), 300);
        } else {
            QCOMPARE(list->geometry(), QRect(0, 0, width, 300));
            // The second child starts at 300 + 12 = 312 and the whole is 300 + 12 + 180 = 492
            // high. Both children take the full width, so the fixed 310 no longer applies.
            QCOMPARE(side->geometry(), QRect(0, 312, width, 180));
            QCOMPARE(split->heightForWidth(width), 492);
        }
    }

    void splitEqualHalvesAndHiddenChild_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("at 900") << 900 << true;
        QTest::newRow("one below") << 899 << false;
    }

    // The login body: halves from 900 up; below, the form alone (the showcase,
    // the first child, is hidden and takes no room).
    void splitEqualHalvesAndHiddenChild() {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QWidget host;
        auto *split = new SplitLayout(900, &host);
        QWidget *showcase = new Sized(&host, 300, 400);
        QWidget *form = new Sized(&host, 300, 350);
        split->addWidget(showcase);
        split->addWidget(form);
        split->setEqualWidths(true);
        split->setRowSpacing(0);
        // The argument is the index of the child to hide, here the showcase that was added first.
        split->setHiddenWhenStacked(0);
        host.show();
        layOut(split, width);

        QCOMPARE(split->isSideBySide(), sideBySide);
        // The test never hides the showcase itself; the layout does so as it changes arrangement.
        // The host has to be shown for this to work, since a child of a hidden window always
        // reports itself as not visible.
        QCOMPARE(showcase->isVisible(), sideBySide);
        if (sideBySide) {
            // The 450 is half of 900, the only side by side width among the rows. A wider row
            // would need the halves worked out from the width.
            QCOMPARE(showcase->geometry(), QRect(0, 0, 450, 400));
            QCOMPARE(form->geometry(), QRect(450, 0, 450, 350));
        } else {
            QCOMPARE(form->geometry(), QRect(0, 0, width, 350));
            // The hidden showcase is the taller child, so a height of 350 shows that its 400 is
            // not counted.
            QCOMPARE(split->heightForWidth(width), 350);
        }
    }

    void splitSecondAboveWhenStacked_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("at 820") << 820 << true;
        QTest::newRow("one below") << 819 << false;
    }

    // The community feed: posts filling, a gap of 16 and a 300-wide leaderboard;
    // below 820 the leaderboard stands above the posts.
    void splitSecondAboveWhenStacked() {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QWidget host;
        auto *split = new SplitLayout(820, &host);
        QWidget *posts = new Sized(&host, 400, 500);
        QWidget *board = new Sized(&host, 250, 200);
        split->addWidget(posts);
        split->addWidget(board);
        split->setSecondWidth(300);
        split->setRowSpacing(16);
        split->setStackSpacing(16);
        // Only the stacked order changes. Side by side, the first child added still stands on the
        // left.
        split->setSecondAboveWhenStacked(true);
        host.show();
        layOut(split, width);

        if (sideBySide) {
            // The 316 is 300 for the board plus the gap of 16. At 820 the posts are 504 wide and
            // the board starts at 520.
            QCOMPARE(posts->geometry(), QRect(0, 0, width - 316, 500));
            QCOMPARE(board->geometry(), QRect(width - 300, 0, 300, 200));
        } else {
            QCOMPARE(board->geometry(), QRect(0, 0, width, 200));
            // The board's height of 200 and the gap of 16 put the posts at 216.
            QCOMPARE(posts->geometry(), QRect(0, 216, width, 500));
        }
    }

    void splitSkipsHiddenChild() {
        QWidget host;
        auto *split = new SplitLayout(600, &host);
        QWidget *first = new Sized(&host, 100, 40);
        QWidget *second = new Sized(&host, 100, 60);
        split->addWidget(first);
        split->addWidget(second);
        split->setStackSpacing(20);
        host.show();
        // Here the child is hidden from outside, not through setHiddenWhenStacked, and the layout
        // has to skip it just the same. If it were still counted, the height would be 40 + 20 + 60
        // = 120.
        second->hide();
        layOut(split, 300);
        // No gap is left for a hidden child.
        QCOMPARE(split->heightForWidth(300), 40);
    }

    void splitSignalsArrangementChange() {
        QWidget host;
        auto *split = new SplitLayout(500, &host);
        split->addWidget(new Sized(&host, 100, 40));
        split->addWidget(new Sized(&host, 100, 40));
        host.show();
        // This first pass settles the side by side arrangement before the signal is connected, so
        // only later changes are counted.
        layOut(split, 600);
        int changes = 0;
        // It starts as true, so the false expected at the end can only have come from the signal.
        bool last = true;
        connect(split, &SplitLayout::arrangementChanged, this, [&](bool sideBySide) {
            ++changes;
            last = sideBySide;
        });
        layOut(split, 499);
        // 499 crosses the threshold of 500 and signals once. 450 is another resize within the
        // stacked arrangement and must stay silent.
        layOut(split, 450);
        QCOMPARE(changes, 1);
        QCOMPARE(last, false);
    }

    void columnGrid_data() {
        // Each pair is flattened into two consecutive numbers, which columnGrid() turns back into
        // breakpoints. The fallback is the number of columns below the lowest threshold.
        QTest::addColumn<QList<int>>("thresholds"); // minWidth, columns pairs
        QTest::addColumn<int>("fallback");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // Three columns from 920, two from 600 and otherwise the fallback of one. The four rows
        // test both thresholds and the width just below each.
        const QList<int> skills = {920, 3, 600, 2};
        QTest::newRow("skills at 920") << skills << 1 << 14 << 920 << 3;
        QTest::newRow("skills at 919") << skills << 1 << 14 << 919 << 2;
        QTest::newRow("skills at 600") << skills << 1 << 14 << 600 << 2;
        QTest::newRow("skills at 599") << skills << 1 << 14 << 599 << 1;
        const QList<int> metrics = {840, 4};
        QTest::newRow("metrics at 840") << metrics << 2 << 12 << 840 << 4;
        QTest::newRow("metrics at 839") << metrics << 2 << 12 << 839 << 2;
        const QList<int> summary = {720, 3};
        QTest::newRow("summary at 720") << summary << 1 << 12 << 720 << 3;
        QTest::newRow("summary at 719") << summary << 1 << 12 << 719 << 1;
    }

    // Cells are (width − (columns − 1) × gap) ÷ columns wide within a pixel,
    // the gaps are exact, and each row ends exactly at the right edge.
    void columnGrid() {
        QFETCH(QList<int>, thresholds);
        QFETCH(int, fallback);
        QFETCH(int, gap);
        QFETCH(int, width);
        QFETCH(int, columns);
        QList<ColumnBreakpoint> breakpoints;
        // Takes two entries at a time, so {920, 3, 600, 2} becomes {920, 3} and {600, 2}. The
        // condition i + 1 < size keeps the second read inside the list.
        for (qsizetype i = 0; i + 1 < thresholds.size(); i += 2)
            breakpoints.append({thresholds.at(i), thresholds.at(i + 1)});

        QWidget host;
        auto *grid = new ColumnGridLayout(breakpoints, fallback, &host);
        grid->setSpacing(gap);
        QList<QWidget *> cells;
        for (int i = 0; i < 5; ++i) {
            // The second cell is taller than the rest, so a row's height depends on whether that
            // cell is in it. Equal cells would hide a layout that ignores the tallest one.
            cells.append(new Sized(&host, 100, i == 1 ? 90 : 60));
            // Replaces the fixed vertical policy of Sized, which would hold each cell at its own
            // hint and stop it from filling the row.
            cells.last()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            grid->addWidget(cells.last());
        }
        host.show();
        layOut(grid, width);
        QCOMPARE(grid->columns(), columns);

        // Rarely a whole number: three columns at 920 give (920 - 28) / 3 = 297.33, so cells of
        // 297 and 298 both pass.
        const double exact = double(width - (columns - 1) * gap) / columns;
        int rowTop = 0;
        for (int i = 0; i < 5; ++i) {
            const QRect cell = cells.at(i)->geometry();
            QVERIFY2(std::abs(cell.width() - exact) < 1.0, qPrintable(QString::number(cell.width())));
            const int column = i % columns;
            // At the first cell of a later row, the height of the row above and one gap are added.
            // With three columns the second row starts at 90 + 14 = 104. With two columns the rows
            // start at 104 and at 104 + 60 + 14 = 178.
            if (column == 0 && i > 0)
                rowTop += rowHeight(cells, i - columns, columns) + gap;
            QCOMPARE(cell.top(), rowTop);
            // Cells of a row share its height (the tallest cell's).
            QCOMPARE(cell.height(), rowHeight(cells, i - column, columns));
            // QRect::right() is the last pixel inside the rectangle, so 1 is added before the gap
            // to reach the next cell's left edge.
            if (column > 0)
                QCOMPARE(cell.left(), cells.at(i - 1)->geometry().right() + 1 + gap);
            else
                QCOMPARE(cell.left(), 0);
            // The pixels left over by the division must be spread within the row for its last cell
            // to end at the edge. A final row that is not full never reaches the last column and
            // is not checked here.
            if (column == columns - 1)
                QCOMPARE(cell.right(), width - 1);
        }
    }

    void flowLayoutWraps_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<QPoint>>("positions"); // of the 100-, 80- and 60-wide chips
        // 100 + 8 + 80 + 8 + 60 = 256 fits one line exactly.
        QTest::newRow("at 256") << 256 << 1 << QList<QPoint>{{0, 0}, {108, 0}, {196, 0}};
        // One pixel less moves the last chip to a second line, which starts at the chip height of
        // 32 plus the line gap of 10.
        QTest::newRow("one below") << 255 << 2 << QList<QPoint>{{0, 0}, {108, 0}, {0, 42}};
        // 80 + 8 + 60 = 148: the second line holds the last two chips exactly.
        QTest::newRow("at 148") << 148 << 2 << QList<QPoint>{{0, 0}, {0, 42}, {88, 42}};
        QTest::newRow("one below 148") << 147 << 3 << QList<QPoint>{{0, 0}, {0, 42}, {0, 84}};
    }

    void flowLayoutWraps() {
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(QList<QPoint>, positions);
        QWidget host;
        // The first number is the gap between chips on a line and the second the gap between
        // lines. They differ, so mixing them up would show in the positions.
        auto *flow = new FlowLayout(&host, 8, 10);
        const QList<QWidget *> chips = {new Sized(&host, 100, 32), new Sized(&host, 80, 32),
                                        new Sized(&host, 60, 32)};
        for (QWidget *chip : chips)
            flow->addWidget(chip);
        host.show();
        layOut(flow, width);
        QCOMPARE(flow->lineCount(), lines);
        // Line gaps stand only between lines, so the height is 32 for one line, 74 for two and 116
        // for three.
        QCOMPARE(flow->heightForWidth(width), lines * 32 + (lines - 1) * 10);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(chips.at(i)->geometry(), QRect(positions.at(i), chips.at(i)->sizeHint()));
    }

    void flowLayoutNarrowsAnOversizedChild() {
        QWidget host;
        auto *flow = new FlowLayout(&host);
        QWidget *wide = new Sized(&host, 400, 32);
        flow->addWidget(wide);
        host.show();
        layOut(flow, 150);
        // The child hints at 400 but is cut to the 150 available, and stays on the first line at
        // its own height. The default gaps play no part with a single child.
        QCOMPARE(wide->geometry(), QRect(0, 0, 150, 32));
    }

    void pageHeader_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::newRow("at 720") << 720 << true;
        QTest::newRow("one below") << 719 << false;
        QTest::newRow("wide") << 1200 << true;
        QTest::newRow("narrow") << 400 << false;
    }

    // From 720 the action stands at the right end, bottom-aligned with the
    // texts, 24 apart; below it stands under the texts, 20 below, at its own width.
    void pageHeader() {
        QFETCH(int, width);
        QFETCH(bool, beside);
        auto *action = new QPushButton(QStringLiteral("Refresh data"));
        PageHeader header(QStringLiteral("Workbench"), QStringLiteral("Your collaboration workbench"),
                          QStringLiteral("Track active projects, delivery milestones, and next actions."),
                          action);
        // The height follows from the width, so both are set before the first show.
        header.resize(width, header.heightForWidth(width));
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        // Runs any pending layout at once, so that the geometries read next are final.
        header.layout()->activate();

        const QRect texts = header.textBlock()->geometry();
        const QRect button = action->geometry();
        QCOMPARE(header.actionBesideTexts(), beside);
        // Holds in both arrangements: the button is never stretched to the header's width or to
        // the height of the texts.
        QCOMPARE(button.size(), action->sizeHint());
        if (beside) {
            QCOMPARE(button.right(), width - 1);
            QCOMPARE(texts.left(), 0);
            // The texts end exactly one gap before the button, so they take all the width that the
            // button and the gap leave.
            QCOMPARE(texts.right() + 1 + PageHeader::actionGap, button.left());
            QCOMPARE(button.bottom(), texts.bottom());
        } else {
            QCOMPARE(button.left(), 0);
            QCOMPARE(texts.width(), width);
            // As right() does, bottom() names the last pixel inside, hence the added 1 before the
            // gap.
            QCOMPARE(button.top(), texts.bottom() + 1 + PageHeader::stackedActionGap);
        }
        QVERIFY(header.subtitleLabel()->width() <= PageHeader::subtitleMaxWidth);
        // Nothing is cut: the header is as tall as its contents.
        QVERIFY(header.height() >= std::max(texts.bottom(), button.bottom()) + 1);
    }

    // The header is as tall as its texts need at the widths they really get: the subtitle at most
    // 720 wide even where the column is wider, so a subtitle that wraps only at 720 keeps its second
    // line, and the title its descenders. Nothing is cut, in English and in Filipino.
    void pageHeaderNothingCut_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("subtitleKey");
        // Empty keys mark the rows that use the built-in English sample. addRow formats the width
        // into the name, so each row can be told apart in a report.
        for (int width : {1200, 1440, 1600, 1920})
            QTest::addRow("two-line subtitle at %d", width) << width << "en" << QString() << QString();
        for (int width : {980, 1440, 1920}) {
            QTest::addRow("fil marketplace at %d", width) << width << "fil"
                                                          << "discoverTitle"
                                                          << "discoverSubtitle";
            QTest::addRow("fil workbench at %d", width) << width << "fil"
                                                        << "workbenchTitle"
                                                        << "workbenchSubtitle";
        }
    }
    void pageHeaderNothingCut() {
        QFETCH(int, width);
        QFETCH(QString, language);
        QFETCH(QString, titleKey);
        QFETCH(QString, subtitleKey);
        // The strings are built straight from the locale, so the test needs no AppLocalization
        // object.
        const AppStrings strings{QLocale(language)};
        const QString title = titleKey.isEmpty() ? QStringLiteral("Your collaboration workbench, right here")
                                                 : strings.t(titleKey);
        const QString subtitle =
            subtitleKey.isEmpty()
                ? QStringLiteral("Track every active project, its delivery milestones, the payments waiting "
                                 "for you and the next actions in one place.")
                : strings.t(subtitleKey);
        PageHeader header(QStringLiteral("Good morning"), title, subtitle,
                          new QPushButton(QStringLiteral("Refresh data")));
        test::showAt(&header, QSize(width, header.heightForWidth(width)));
        // The rows go no lower than 980, well above the switch at 720, so the texts here always
        // share the width with the button.
        QVERIFY(header.actionBesideTexts());
        // Tells two lines from one with a little slack. With a font height of 18, for example, the
        // label must be taller than 32, which a single line does not reach.
        if (subtitleKey.isEmpty()) // the sample wraps at 720 only
            QVERIFY(header.subtitleLabel()->height() >
                    2 * header.subtitleLabel()->fontMetrics().height() - 4);
        QVERIFY_TEXT_FITS(&header);
    }

    // The switch itself: from 720 the action stands beside the texts; at 719.9 under them.
    void pageHeaderSwitch_data() {
        // Widget widths are whole pixels, so 719.9 cannot be reached by resizing. The column is a
        // qreal and the static rule is asked directly, with no widget involved.
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("beside");
        QTest::newRow("720") << 720.0 << true;
        QTest::newRow("719.9") << 719.9 << false;
    }
    void pageHeaderSwitch() {
        QFETCH(qreal, width);
        QFETCH(bool, beside);
        QCOMPARE(SplitLayout::sideBySideAt(width, PageHeader::sideBySideWidth), beside);
    }

    void pageHeaderTextStyles() {
        // The fonts are compared before the header is shown and the palette colours after it, once
        // the labels have been polished by the style.
        PageHeader header(QStringLiteral("eyebrow"), QStringLiteral("title"), QStringLiteral("subtitle"),
                          new QPushButton(QStringLiteral("go")));
        QCOMPARE(header.eyebrowLabel()->font().pixelSize(), 13);
        QCOMPARE(header.eyebrowLabel()->font().weight(), QFont::DemiBold);
        QCOMPARE(header.titleLabel()->font().pixelSize(), 32);
        QCOMPARE(header.titleLabel()->font().weight(), QFont::Bold);
        QCOMPARE(header.subtitleLabel()->font().pixelSize(), 15);
        header.show();
        QCOMPARE(header.eyebrowLabel()->palette().color(QPalette::WindowText), QColor(0x5B5CE2));
        QCOMPARE(header.subtitleLabel()->palette().color(QPalette::WindowText), QColor(0x697386));
        QCOMPARE(header.titleLabel()->palette().color(QPalette::WindowText), QColor(0x151824));
    }

    // A badge without an icon has no leading gap; with one the text moves by
    // the icon (13) and the gap (4).
    void badgeIconGap() {
        AppBadge plain(QStringLiteral("已接单"));
        AppBadge withIcon(QStringLiteral("已接单"), QColor(0x17A673), QColor(0xE9F8F2),
                          QLatin1String(icons::globe));
        QCOMPARE(plain.textLeft(), AppBadge::horizontalPadding);
        QCOMPARE(withIcon.textLeft(), AppBadge::horizontalPadding + 13 + 4);
        // Both badges have the same text, so the difference of 17 is the icon of 13 plus the gap
        // of 4 and nothing else. The icon must widen the badge by as much as it moves the text, or
        // the label would lose room.
        QCOMPARE(withIcon.sizeHint().width() - plain.sizeHint().width(), 17);
        QCOMPARE(plain.font().pixelSize(), 12);
        QCOMPARE(plain.font().weight(), QFont::DemiBold);
        // Accent on accent-soft unless told otherwise.
        QCOMPARE(plain.foreground(), QColor(0x5B5CE2));
        QCOMPARE(plain.background(), QColor(0xEEF0FF));
    }

    // At its own size a badge shows its whole label: the text pixels are the
    // same as those of a badge with room to spare (no ellipsis).
    void badgeIsAsWideAsItsLabel_data() {
        QTest::addColumn<QString>("text");
        // The three rows bring in different scripts. A fitted width has to hold for Chinese mixed
        // with Latin letters and for Thai with its combining marks too.
        QTest::newRow("latin") << "PUBLISHED";
        QTest::newRow("mixed") << "AI 视频 + 抖音推广";
        QTest::newRow("thai") << "ส่งใหม่";
    }

    void badgeIsAsWideAsItsLabel() {
        QFETCH(QString, text);
        AppBadge fitted(text);
        AppBadge roomy(text);
        fitted.resize(fitted.sizeHint());
        // Only the width grows. The height stays equal, so the text sits at the same vertical
        // position in both images and the pixels can be compared directly.
        roomy.resize(fitted.sizeHint() + QSize(60, 0));
        // The middle band of the label, clear of the pill's rounded ends.
        const QRect label(fitted.textLeft(), fitted.height() / 2 - 6,
                          fitted.width() - fitted.textLeft() - AppBadge::horizontalPadding, 12);
        QCOMPARE(fitted.grab().toImage().copy(label), roomy.grab().toImage().copy(label));
    }

    void badgeIsPaintedInItsColours() {
        AppBadge badge(QStringLiteral("PUBLISHED"), QColor(0x17A673), QColor(0xE9F8F2));
        // No layout sizes this badge, so it is given its hinted size before being drawn.
        badge.resize(badge.sizeHint());
        const QImage image = badge.grab().toImage();
        // The pill's middle left is its background; its corners are left clear.
        QCOMPARE(image.pixelColor(4, image.height() / 2).rgb(), QColor(0xE9F8F2).rgb());
        // The corner passes if it is at all transparent, or if it is opaque in some colour other
        // than the pill's. What lies behind the rounded corner therefore does not matter.
        QCOMPARE(image.pixelColor(0, 0).alpha() < 255 ||
                     image.pixelColor(0, 0).rgb() != QColor(0xE9F8F2).rgb(),
                 true);
        // The search starts where the text does, so the foreground colour has to be found in the
        // label's part of the badge.
        QVERIFY(test::containsColor(image, QColor(0x17A673),
                                    QRect(badge.textLeft(), 0, image.width(), image.height())));
    }

    void sectionHeadingParts() {
        SectionHeading onlyTitle(QStringLiteral("为你推荐"));
        // Shown first because isVisible() is false for every child of a hidden parent, which would
        // make the check on the missing subtitle meaningless.
        onlyTitle.show();
        QVERIFY(onlyTitle.titleLabel()->isVisible());
        QVERIFY(!onlyTitle.subtitleLabel()->isVisible());
        QVERIFY(onlyTitle.findChildren<AppBadge *>().isEmpty());
        QCOMPARE(onlyTitle.titleLabel()->font().pixelSize(), 18);

        auto *badge = new AppBadge(QStringLiteral("5"));
        SectionHeading full(QStringLiteral("为你推荐"), QStringLiteral("5 个匹配结果"), badge);
        full.resize(600, full.heightForWidth(600));
        full.show();
        QVERIFY(QTest::qWaitForWindowExposed(&full));
        full.layout()->activate();
        QVERIFY(full.subtitleLabel()->isVisible());
        QCOMPARE(full.subtitleLabel()->geometry().top(),
                 full.titleLabel()->geometry().bottom() + 1 + SectionHeading::subtitleGap);
        // The badge is pushed to the far right, its last pixel at 599 in a heading 600 wide.
        QCOMPARE(badge->geometry().right(), full.width() - 1);

        // The badge must stop being a child at once, since the search follows with no event loop
        // turn between. The local pointer is not used after this call.
        full.setBadge(nullptr);
        QVERIFY(full.findChildren<AppBadge *>().isEmpty());
        // An empty subtitle hides its label while the heading stays on screen, matching the
        // heading that was built without one.
        full.setSubtitle(QString());
        QVERIFY(!full.subtitleLabel()->isVisible());
    }

private:
    // Gives the tallest hint among the cells of the row beginning at start. It reads hints rather
    // than geometry, so the expected height does not depend on the layout under test. The upper
    // bound is cut to the list size for a last row that is not full: with five cells and three
    // columns, start 3 covers cells 3 and 4.
    static int rowHeight(const QList<QWidget *> &cells, int start, int columns) {
        int height = 0;
        for (int i = start; i < std::min<int>(start + columns, int(cells.size())); ++i)
            height = std::max(height, cells.at(i)->sizeHint().height());
        return height;
    }
};

// Supplies main() and the QApplication that the widgets need. The moc file is included after the
// class because the class is declared in this .cpp.
QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
