// Screen-kit pieces the social screens brought: the wrapped plain text, the one-line excerpt, the
// multi-line length limit and the character counter, the scrolling screen column, the card that
// follows its content's size, the first frame of a screen covered by its children, and the
// standard and plain-error notices.
#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/form_field.h"
#include "core/components/hover_card.h"
#include "core/components/multi_line_field.h"
#include "core/components/notice_host.h"
#include "core/components/wrapped_text.h"
#include "core/format/text_excerpt.h"
#include "core/screen_kit/first_frame.h"
#include "core/screen_kit/screen_notices.h"
#include "core/screen_kit/screen_scroll.h"
#include "core/theme/app_theme.h"

#include "../ui/image_checks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace quorvel;

// Checks the screen pieces by building real widgets, driving them and comparing text, geometry or
// pixels. Each case makes its own widgets and the class has no fields, so no state passes between
// cases except the theme installed on the application at the start. Slots ending in _data fill a
// table, and Qt Test runs the slot of the same name once per row. Cases that measure laid-out
// geometry mostly show the window and wait until it is exposed first, because sizes are not
// settled before that. Where a change reaches the layout later through the event loop, the check
// polls with a QTRY macro.
class TestScreenParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first case, so the fixed colours expected further down are
    // compared under the light theme.
    void initTestCase() { AppTheme::light().install(*qApp); }

    // Every line of a wrapped text fits its width: words wrap at their boundaries, a word longer
    // than the line breaks anywhere, the text's own line breaks end lines, and markup stays text.
    void wrappedTextLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minLines");
        QTest::addColumn<int>("maxLines");
        QTest::newRow("short") << "Nice clip" << 1 << 1;
        // The pair \r\n counts as one break, which gives 4 lines; counting its two characters
        // apart would give 5.
        QTest::newRow("line breaks") << "one\ntwo\r\nthree\rfour" << 4 << 4;
        // The range is wide because the number of letters per line depends on the font of the
        // machine.
        QTest::newRow("one long word") << QString(400, QLatin1Char('x')) << 3 << 30;
        QTest::newRow("markup") << "<b>bold</b> <a href='x'>link</a>" << 1 << 2;
        QTest::newRow("right-to-left marks")
            << QString::fromUtf8("\u200F\u202Eשלום עולם\u202C hello") << 1 << 2;
    }
    void wrappedTextLines() {
        QFETCH(QString, text);
        QFETCH(int, minLines);
        QFETCH(int, maxLines);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *wrapped = new WrappedText;
        wrapped->setTextStyle(TextRole::bodyMedium);
        wrapped->setText(text);
        layout->addWidget(wrapped);
        // The stretch takes the spare height of the 600 pixel window, so the text keeps the height
        // it asks for and can be compared with heightForWidth.
        layout->addStretch(1);
        window.resize(240, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(wrapped->lineCount() >= minLines && wrapped->lineCount() <= maxLines);
        const QList<PaintedText> lines = wrapped->paintedTexts();
        QCOMPARE(lines.size(), wrapped->lineCount());
        QCOMPARE(wrapped->height(), wrapped->heightForWidth(wrapped->width()));
        QString joined;
        for (const PaintedText &line : lines) {
            // Each line is measured in the font it is painted with, so a line that is too wide
            // fails even if its box lies inside the widget.
            QVERIFY(QFontMetrics(line.font).horizontalAdvance(line.text) <= line.box.width());
            QVERIFY(wrapped->rect().contains(line.box));
            joined += line.text;
        }
        // Only the markup row starts with this character. The fragment looked for has no space, so
        // a wrap between words does not disturb the joined text.
        if (text.startsWith(QLatin1Char('<')))
            QVERIFY(joined.contains(QStringLiteral("<b>bold</b>")));
    }

    // A hundred thousand characters lay out once per width and paint without trouble.
    void wrappedTextHuge() {
        QString text;
        // Each pass adds 19 + 60 = 79 characters, so the loop ends after 1266 passes with 100014.
        while (text.size() < 100000)
            text += QStringLiteral("word\n<i>markup</i> ") + QString(60, QLatin1Char('y'));
        WrappedText wrapped;
        wrapped.setText(text);
        // The widget is never shown, so no layout sizes it; it gets the full height for its width
        // by hand.
        wrapped.resize(500, wrapped.heightForWidth(500));
        // The text's own 1266 breaks give only 1267 lines, so passing 2000 also needs wrapping at
        // the width.
        QVERIFY(wrapped.lineCount() > 2000);
        QImage image(500, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // Only the top 300 pixels of the much taller widget are drawn.
        wrapped.render(&image, QPoint(), QRegion(0, 0, 500, 300));
        // The accessible name is held to 601 characters, however long the text is.
        QCOMPARE(wrapped.accessibleName().size(), 601);
    }

    void excerpts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "  Hello  world " << 20 << "Hello world";
        // The blanks collapse to "Line one line two", 17 characters; 11 of them and the ellipsis
        // make the 12 allowed.
        QTest::newRow("line breaks") << "Line one\n\nline two" << 12 << QString::fromUtf8("Line one li…");
        QTest::newRow("exactly") << "abcdef" << 6 << "abcdef";
        QTest::newRow("one over") << "abcdefg" << 6 << QString::fromUtf8("abcde…");
        // Each emoji takes two UTF-16 units, so the text has 6. Beside the ellipsis 3 units fit,
        // and the third would be half an emoji, so it is dropped and the result is shorter than
        // the limit.
        QTest::newRow("surrogate pair kept whole")
            << QString::fromUtf8("ab😀😀") << 4 << QString::fromUtf8("ab…");
        // Three units would keep the "e" but cut off its combining accent, so the letter goes too.
        QTest::newRow("mark kept with its letter")
            << QString::fromUtf8("abe\u0301cd") << 4 << QString::fromUtf8("ab…");
        QTest::newRow("huge") << QString(100000, QLatin1Char('z')) << 5 << QString::fromUtf8("zzzz…");
        // Blanks past the limit are not lost text, so no ellipsis is added.
        QTest::newRow("huge blank tail")
            << QStringLiteral("ok") + QString(100000, QLatin1Char(' ')) << 5 << QStringLiteral("ok");
        // "ok m…" would also fit in 5, but the expected excerpt stops at the long run of blanks;
        // the ellipsis still tells that text follows.
        QTest::newRow("short head, long text")
            << QStringLiteral("ok") + QString(100, QLatin1Char(' ')) + QStringLiteral("more") << 5
            << QString::fromUtf8("ok…");
    }
    void excerpts() {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QString, expected);
        QCOMPARE(excerpt(text, maxLength), expected);
        // The limit includes the ellipsis and counts UTF-16 units, as QString::size does.
        QVERIFY(excerpt(text, maxLength).size() <= maxLength);
    }

    // Typed or pasted text beyond the limit is cut; the counter follows the field.
    void lengthLimitAndCounter() {
        auto *edit = new MultiLineField(3, 5);
        edit->setObjectName(QStringLiteral("body"));
        edit->setMaxLength(10);
        FormField field(edit);
        field.setCharacterCounter(10);
        // The counter has to be right as soon as it is switched on, before any edit.
        QCOMPARE(field.counterLabel()->text(), QStringLiteral("0/10"));
        QCOMPARE(field.counterLabel()->objectName(), QStringLiteral("body-counter"));
        // Sixteen characters go in at once, as with a paste; the first ten stay and the cursor
        // must end at 10, not 16.
        edit->insertPlainText(QStringLiteral("0123456789ABCDEF"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("0123456789"));
        QCOMPARE(field.counterLabel()->text(), QStringLiteral("10/10"));
        QCOMPARE(edit->textCursor().position(), 10);

        auto *line = new QLineEdit;
        line->setMaxLength(5);
        FormField lineField(line);
        lineField.setCharacterCounter(5);
        QTest::keyClicks(line, QStringLiteral("abcdefg"));
        QCOMPARE(line->text(), QStringLiteral("abcde"));
        QCOMPARE(lineField.counterLabel()->text(), QStringLiteral("5/5"));
        // An error and the counter share the line under the field.
        lineField.setError(QStringLiteral("Required"));
        // isVisible is true only when the parents are shown too, and the two labels need a
        // laid-out form before their positions can be compared.
        lineField.show();
        QVERIFY(lineField.errorLabel()->isVisible());
        QCOMPARE(lineField.errorLabel()->y(), lineField.counterLabel()->y());
    }

    // A clamped label given the width it asks for shows its text on one line, whatever the font.
    void clampedLabelKeepsItsWidth_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("text");
        QTest::newRow("bold Latin") << int(QFont::Bold) << "Trade #88 completed";
        QTest::newRow("medium Chinese") << int(QFont::Medium) << QString::fromUtf8("交易 64 已交付");
        QTest::newRow("semi-bold Thai") << int(QFont::DemiBold) << QString::fromUtf8("ทำการรันให้เสร็จ");
    }
    void clampedLabelKeepsItsWidth() {
        QFETCH(int, weight);
        QFETCH(QString, text);
        ClampedLabel label(3);
        label.setTextStyle(TextRole::labelLarge);
        QFont font = label.font();
        font.setWeight(QFont::Weight(weight));
        // The weight is set after the text style, on a copy of the style's font, so the style
        // cannot replace it.
        label.setFont(font);
        label.setText(text);
        // The size hint is read last because it depends on both the font and the text.
        label.resize(label.sizeHint());
        // A list with just the full text rules out both a wrap and a shortened end.
        QCOMPARE(label.shownLines(), QStringList{text});
    }

    // A button's label is drawn in the colour of its state, also after the state changed back.
    void busyButtonLabelColour_data() {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("color");
        QTest::newRow("filled") << "filled" << true << QColor(Qt::white);
        QTest::newRow("filled, disabled") << "filled" << false << QColor(Qt::white);
        QTest::newRow("outlined") << "outlined" << true << QColor(0x151824);
        QTest::newRow("outlined, disabled") << "outlined" << false << QColor(0x9299A8);
        QTest::newRow("text") << "text" << true << QColor(0x5B5CE2);
        QTest::newRow("text, disabled") << "text" << false << QColor(0x9299A8);
    }
    void busyButtonLabelColour() {
        QFETCH(QString, variant);
        QFETCH(bool, enabled);
        QFETCH(QColor, color);
        BusyButton button(variant, QString());
        // Wide letters have strokes with more than blended edges, so the label colour itself
        // appears in the image.
        button.setLabel(QStringLiteral("MMMMMMMM"));
        button.resize(button.sizeHint());
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // The opposite state comes first, so every row ends with a real change into the state it
        // checks.
        button.setActionState(!enabled, false);
        button.setActionState(enabled, false);
        auto *label = button.findChild<QLabel *>();
        QImage drawn(button.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        button.render(&drawn);
        // The search stays within the label's rectangle, so a border elsewhere on the button
        // cannot pass for the text.
        QVERIFY(quorvel::test::containsColor(drawn, color, label->geometry()));
    }

    // A lifting card takes the height its content needs after that content changed.
    void hoverCardFollowsItsContent() {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *card = new HoverCard;
        auto *text = new QLabel(QStringLiteral("one line"));
        text->setWordWrap(true);
        card->contentLayout()->addWidget(text);
        layout->addWidget(card);
        layout->addStretch(1);
        window.resize(300, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int before = card->height();
        // The new text is (40 + 20) × 6 = 360 characters, far more than one line of a 300 pixel
        // window holds.
        text->setText(
            QString(40, QLatin1Char('w')).append(QStringLiteral(" and many more words")).repeated(6));
        // The new height arrives with a later layout pass, so it is polled for; the 40 pixels ask
        // for clearly more than a small shift.
        QTRY_VERIFY(card->height() > before + 40);
        QCOMPARE(card->height(), card->heightForWidth(card->width()));
    }

    // The column is centred and at most its width; what it holds fills it.
    void screenScrollColumn() {
        ScreenScroll scroll(600);
        auto *child = new QLabel(QStringLiteral("content"));
        scroll.column()->addWidget(child);
        scroll.resize(1000, 400);
        scroll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroll));
        QCOMPARE(scroll.columnWidget()->width(), 600);
        const int left = scroll.columnWidget()->mapTo(&scroll, QPoint()).x();
        // Half the spare width may round either way, hence the tolerance of one pixel.
        QVERIFY(qAbs(left - (scroll.viewport()->width() - 600) / 2) <= 1);
        // The view is now narrower than the column's 600, so the column shrinks to the viewport
        // less a margin on both sides.
        scroll.resize(500, 400);
        QTRY_COMPARE(scroll.columnWidget()->width(),
                     scroll.viewport()->width() - 2 * ScreenScroll::sideMargin);
    }

    // A screen whose scroll area covers it is never painted itself: its parts' first paint counts.
    void firstFrameOfACoveredScreen() {
        int loads = 0;
        QWidget screen;
        AppTheme::setSurface(&screen, QStringLiteral("page"));
        auto *layout = new QVBoxLayout(&screen);
        // Without margins the scroll area leaves no strip of the screen uncovered, which is the
        // situation under test.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *scroll = new ScreenScroll(800);
        scroll->column()->addWidget(new QLabel(QStringLiteral("header")));
        layout->addWidget(scroll);
        runAfterFirstFrame(&screen, [&loads] { ++loads; });
        screen.resize(600, 400);
        // Handling events while the screen is still hidden must not count as a first frame.
        QCoreApplication::processEvents();
        QCOMPARE(loads, 0);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_COMPARE(loads, 1);
        // repaint draws at once, and the short wait gives a wrongly repeated callback time to run.
        scroll->viewport()->repaint();
        QTest::qWait(20);
        QCOMPARE(loads, 1);
    }

    // The standard notice floats in the standard colours; the plain error notice lies on the edge.
    void standardAndPlainErrorNotices() {
        QWidget window;
        window.resize(800, 500);
        auto *screen = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(showStandardNotice(QPointer<QWidget>(screen), QStringLiteral("Post published")));
        NoticeBar *bar = NoticeHost::of(&window)->current();
        QCOMPARE(bar->style().kind, QStringLiteral("success"));
        QVERIFY(bar->style().floating);
        QCOMPARE(bar->style().background, AppTheme::current().color(ColorRole::inverseSurface));
        // Notices wait their turn: clear the first so the second is shown at once.
        NoticeHost::of(&window)->clear();
        QVERIFY(showPlainErrorNotice(QPointer<QWidget>(screen), QStringLiteral("<b>failed</b>")));
        bar = NoticeHost::of(&window)->current();
        QCOMPARE(bar->style().kind, QStringLiteral("plain-error"));
        QVERIFY(!bar->style().floating);
        // rgb() leaves out the alpha, so only the colour itself is compared.
        QCOMPARE(bar->style().background.rgb(), QColor(0xE5484D).rgb());
        QCOMPARE(bar->label()->textFormat(), Qt::PlainText);
        // QRect::bottom is top + height - 1, so a bar touching the edge of the 500 pixel window
        // ends at 499.
        QCOMPARE(bar->geometry().bottom(), window.height() - 1);
        QCOMPARE(bar->width(), window.width());
        // A notice for a screen that is no longer visible is refused, and the return value says
        // so.
        screen->hide();
        QVERIFY(!showStandardNotice(QPointer<QWidget>(screen), QStringLiteral("late")));
    }
};

// The generated main creates the QApplication that initTestCase uses. The moc file is included
// below because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestScreenParts)
#include "tst_screen_parts.moc"
