// The text-fit check itself: it finds cut texts, controls shown in half, overlapping controls and
// texts, and characters no font can draw, names the widget at fault, and stays quiet about what a person sees as sound
// (a fitting form, a text cut with an ellipsis on purpose, content scrolled out of view, controls
// under an overlay, hidden widgets).

#include "core/components/painted_text.h"
#include "core/theme/text_baseline.h"
#include "core/components/text_label.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "support/widgets/text_fit_check.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace quorvel;

namespace {

// A widget that paints one text into a fixed box and reports it.
class PaintedBox : public QWidget, public PaintedTextSource {
public:
    // The box is in the widget's own coordinates and does not size the widget, so a row sets the
    // geometry itself and can place the box partly outside it.
    PaintedBox(const QString &text, const QRect &box, bool elides, QWidget *parent)
        : QWidget(parent), _text(text), _box(box), _elides(elides) {}
    // Reports the whole text, not the shortened one that paintEvent() draws, so the check can
    // compare the full width with the box. The font is read at the call and follows the widget's
    // current style.
    QList<PaintedText> paintedTexts() const override {
        return {{_text, font(), _box, int(Qt::AlignLeft | Qt::AlignVCenter), _elides}};
    }

protected:
    // Draws the text elided to the box width whatever _elides says. Two boxes that differ in that
    // flag therefore look the same on screen, and what they report is the sole difference.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        drawCentredLine(painter, _box, Qt::AlignLeft,
                        fontMetrics().elidedText(_text, Qt::ElideRight, _box.width()));
    }

private:
    QString _text;
    QRect _box;
    bool _elides;
};

// The parent owns the label. The object name is what a report shows after the class, as in
// "QLabel#cut", so it has to match the row's expected part. No layout is involved: the caller
// places the label or adds it to one.
QLabel *label(const QString &text, const char *name, QWidget *parent) {
    auto *result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

QPushButton *button(const QString &text, const char *name, QWidget *parent) {
    auto *result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

using Builder = std::function<void(QWidget *window)>;

} // namespace

// The test table stores its cells by meta type, so Builder has to be known to Qt's type system
// before addColumn() and QFETCH use it. The macro specialises a Qt template and must stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Builder)

class TextFitCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the rows. Fonts and style come from the application, and the text widths
    // that decide whether a text fits depend on them.
    void initTestCase() { AppTheme::light().install(*qApp); }

    // The builders are only stored here. findings() runs them later, one per row, on a fresh
    // window that is not shown yet.
    void findings_data() {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QStringList>("expected"); // each a part of one reported line; empty: none

        QTest::newRow("a fitting form") << Builder([](QWidget *window) {
            auto *column = new QVBoxLayout(window);
            column->addWidget(label(QStringLiteral("Email address"), "title", window));
            auto *wrapped = label(QStringLiteral("A longer description that wraps onto several lines "
                                                 "when the window is narrow, as descriptions do."),
                                  "description", window);
            wrapped->setWordWrap(true);
            column->addWidget(wrapped);
            column->addWidget(new QLineEdit(window));
            column->addWidget(button(QStringLiteral("Sign in / Register"), "submit", window));
            column->addStretch(1);
        }) << QStringList();

        QTest::newRow("a label cut at its end") << Builder([](QWidget *window) {
            // Without a layout the 60 px width stays as set. The expected part stops before the
            // measured width, which depends on the installed font.
            label(QStringLiteral("A label that is far too long"), "cut", window)->setGeometry(10, 10, 60, 30);
        }) << QStringList{"QLabel#cut \"A label that is far too long\" in window: text needs"};

        QTest::newRow("a wrapped label with lines cut off") << Builder([](QWidget *window) {
            auto *wrapped =
                label(QStringLiteral("one two three four five six seven eight nine ten"), "wrapped", window);
            wrapped->setWordWrap(true);
            // Ten words in 90 px wrap onto several lines, while 24 px of height has no room for
            // them all. The width is enough for the words, so the height is at fault.
            wrapped->setGeometry(10, 10, 90, 24);
        }) << QStringList{"QLabel#wrapped", "lines are cut off"};

        QTest::newRow("a word wider than its line") << Builder([](QWidget *window) {
            auto *wrapped = label(QStringLiteral("Supercalifragilisticexpialidocious"), "word", window);
            wrapped->setWordWrap(true);
            // Word wrap breaks between words, so one long word cannot get narrower than itself.
            // The 200 px of height rule out cut lines as the cause.
            wrapped->setGeometry(10, 10, 80, 200);
        }) << QStringList{"QLabel#word", "a word is"};

        QTest::newRow("a wrapped label without its line height")
            << Builder([](QWidget *window) {
                   auto *plain = label(QStringLiteral("Subtitle"), "subtitle", window);
                   AppTheme::current().applyTextStyle(plain, TextRole::bodyLarge);
                   plain->setWordWrap(true);
                   plain->setGeometry(10, 10, 200, 60);
                   auto *styled = new TextLabel(TextRole::bodyLarge, QString(), window);
                   styled->setWordWrap(true);
                   styled->setText(QStringLiteral("Subtitle"));
                   styled->setGeometry(10, 100, 200, 60);
               })
            << QStringList{
                   "QLabel#subtitle \"Subtitle\" in window: wrapped text whose style spaces lines by 1.55"};

        QTest::newRow("a label cut with an ellipsis on purpose") << Builder([](QWidget *window) {
            QLabel *elided = label(QStringLiteral("A label that is far too long"), "elided", window);
            // Same text and size as the label cut at its end; this mark is what turns the finding
            // off.
            setElidesText(elided);
            elided->setGeometry(10, 10, 60, 30);
        }) << QStringList();

        QTest::newRow("a hidden cut label") << Builder([](QWidget *window) {
            QLabel *hidden = label(QStringLiteral("A label that is far too long"), "hidden", window);
            hidden->setGeometry(10, 10, 60, 30);
            // An explicit hide() outlasts the later show of the window, which reveals just those
            // children that were not hidden by hand.
            hidden->hide();
        }) << QStringList();

        QTest::newRow("a label cut by its parent") << Builder([](QWidget *window) {
            auto *box = new QWidget(window);
            box->setObjectName(QStringLiteral("narrow-box"));
            box->setGeometry(10, 10, 50, 40);
            QLabel *inside = label(QStringLiteral("Longer than its box"), "inside", box);
            // The label gets its full size hint, so by its own measure the text fits. The 50 px
            // wide parent clips it, and the report has to name that parent.
            inside->setGeometry(0, 0, inside->sizeHint().width(), inside->sizeHint().height());
        }) << QStringList{"QLabel#inside", "runs past QWidget#narrow-box"};

        QTest::newRow("a label partly scrolled out of view") << Builder([](QWidget *window) {
            auto *scroll = new QScrollArea(window);
            scroll->setGeometry(0, 0, 300, 120);
            auto *content = new QWidget;
            auto *column = new QVBoxLayout(content);
            for (int i = 0; i < 12; ++i)
                column->addWidget(new QLabel(QStringLiteral("Row %1 of the list").arg(i)));
            // The scroll area takes ownership of the content, which was created without a parent.
            // A row clipped by the viewport is no finding here, since the scroll bar can bring the
            // rest into view.
            scroll->setWidget(content);
            scroll->setWidgetResizable(true);
            scroll->verticalScrollBar()->setValue(37);
        }) << QStringList();

        // Controls shown in part: by a parent's edge, or by a viewport that cannot scroll to them.
        const auto buttonList = [](QWidget *window, const char *name, Qt::ScrollBarPolicy policy, int value) {
            auto *scroll = new QScrollArea(window);
            scroll->setObjectName(QLatin1String(name));
            scroll->setGeometry(0, 0, 300, 120);
            // The policy separates the two rows that use this helper: with a bar as needed, a
            // button at the fold can be scrolled to; with the bar always off, the same button
            // counts as cut by the viewport.
            scroll->setVerticalScrollBarPolicy(policy);
            auto *content = new QWidget;
            auto *column = new QVBoxLayout(content);
            for (int i = 0; i < 8; ++i)
                column->addWidget(new QPushButton(QStringLiteral("Open task %1").arg(i)));
            scroll->setWidget(content);
            scroll->setWidgetResizable(true);
            scroll->verticalScrollBar()->setValue(value);
        };
        QTest::newRow("a button cut by its parent's edge") << Builder([](QWidget *window) {
            auto *row = new QWidget(window);
            row->setObjectName(QStringLiteral("short-row"));
            row->setGeometry(10, 10, 200, 30);
            // The button is 44 high in a row of 30, so 14 px are clipped at the bottom. Its width
            // of 120 fits the row's 200, which gives the "120x30 of its 120x44" in the report.
            button(QStringLiteral("Confirm"), "half", row)->setGeometry(0, 0, 120, 44);
        }) << QStringList{"QPushButton#half", "control is cut by QWidget#short-row", "120x30 of its 120x44"};
        // buttonList is captured by copy because the builder runs in findings(), after this
        // function has returned. A reference to the local would dangle by then.
        QTest::newRow("buttons at the fold of a scrolling list") << Builder([buttonList](QWidget *window) {
            buttonList(window, "list", Qt::ScrollBarAsNeeded, 37);
        }) << QStringList();
        QTest::newRow("buttons cut at the end of a list that cannot scroll")
            << Builder([buttonList](QWidget *window) { buttonList(window, "no-bar", Qt::ScrollBarAlwaysOff, 0); })
            << QStringList{"control is cut by the viewport of QScrollArea#no-bar"};

        QTest::newRow("two overlapping buttons")
            << Builder([](QWidget *window) {
                   button(QStringLiteral("First"), "first", window)->setGeometry(10, 10, 120, 44);
                   // The first button covers x 10 to 130 and y 10 to 54, the second x 100 to 220
                   // and y 30 to 74. They share x 100 to 130 and y 30 to 54, the reported 30x24
                   // px.
                   button(QStringLiteral("Second"), "second", window)->setGeometry(100, 30, 120, 44);
               })
            << QStringList{"QPushButton#first \"First\" in window: overlaps QPushButton#second \"Second\" in "
                           "window by 30x24 px"};

        QTest::newRow("a text under a control") << Builder([](QWidget *window) {
            label(QStringLiteral("Balance"), "balance", window)->setGeometry(10, 10, 120, 30);
            // Siblings stack in the order they are created, so the button lies above the label and
            // covers it from x 60 on. Created the other way round, the label would be on top.
            button(QStringLiteral("Go"), "go", window)->setGeometry(60, 0, 100, 44);
        }) << QStringList{"QLabel#balance", "text lies under QPushButton#go"};

        QTest::newRow("two texts on each other") << Builder([](QWidget *window) {
            label(QStringLiteral("Frozen balance"), "upper", window)->setGeometry(10, 10, 200, 30);
            // The labels share y 25 to 40. Their texts are centred at y 25 and y 40, 15 px apart,
            // and the report is about the texts rather than the boxes.
            label(QStringLiteral("VANTIRO  ·  TASK"), "lower", window)->setGeometry(10, 25, 200, 30);
        }) << QStringList{"QLabel#upper", "overlaps the text of QLabel#lower"};

        QTest::newRow("a notice floating above the content") << Builder([](QWidget *window) {
            button(QStringLiteral("Sign in"), "submit", window)->setGeometry(10, 10, 140, 44);
            auto *notice = new QWidget(window);
            // The notice spans y 20 to 60 and so covers the button's centre at (80, 32), as does
            // the label inside it. The mark tells the check that this covering is meant.
            setFloatsAboveContent(notice);
            notice->setAttribute(Qt::WA_TransparentForMouseEvents);
            notice->setGeometry(0, 20, 300, 40);
            label(QStringLiteral("Code sent"), "notice-text", notice)->setGeometry(10, 5, 200, 30);
        }) << QStringList();

        QTest::newRow("a label lying over a button")
            << Builder([](QWidget *window) {
                   button(QStringLiteral("Claim"), "claim", window)->setGeometry(10, 10, 140, 44);
                   // The label's whole rectangle counts, not just its one letter: 200x80 from the
                   // corner encloses the button and its centre at (80, 32).
                   label(QStringLiteral("x"), "cover", window)->setGeometry(0, 0, 200, 80);
               })
            << QStringList{"QPushButton#claim \"Claim\" in window: QLabel#cover \"x\" in window lies over "
                           "its centre"};

        QTest::newRow("controls and texts under an overlay") << Builder([](QWidget *window) {
            button(QStringLiteral("Claim"), "claim", window)->setGeometry(10, 10, 140, 44);
            label(QStringLiteral("Balance"), "balance", window)->setGeometry(20, 60, 140, 30);
            auto *scrim = new QWidget(window);
            // The window has not been sized yet. A top-level QWidget starts at 640x480, so the
            // scrim still covers everything once the window is shown at 400x300.
            scrim->setGeometry(window->rect());
            // A plain child QWidget paints no background of its own. With the fill the scrim is
            // opaque, and what lies beneath is out of sight and not judged against the buttons on
            // top.
            scrim->setAutoFillBackground(true);
            button(QStringLiteral("Confirm"), "confirm", scrim)->setGeometry(20, 20, 140, 44);
            button(QStringLiteral("Cancel"), "cancel", scrim)->setGeometry(20, 70, 140, 44);
        }) << QStringList();

        QTest::newRow("a placeholder cut")
            << Builder([](QWidget *window) {
                   auto *edit = new QLineEdit(window);
                   edit->setObjectName(QStringLiteral("code"));
                   edit->setPlaceholderText(QStringLiteral("Ilagay ang iyong code ng beripikasyon"));
                   // The leading icon takes part of the 260 px, so the placeholder has less room
                   // than the field's width suggests.
                   edit->addAction(AppIcons::icon(QLatin1String(icons::lock), Qt::black),
                                   QLineEdit::LeadingPosition);
                   edit->setGeometry(10, 10, 260, 44);
               })
            << QStringList{
                   "QLineEdit#code \"Ilagay ang iyong code ng beripikasyon\" in window: placeholder needs"};

        QTest::newRow("a character no font can draw") << Builder([](QWidget *window) {
            // U+0378 is an unassigned code point in Unicode's Greek block, so no font is expected
            // to have a glyph for it. The label is wide enough for the rest of the text.
            label(QStringLiteral("Total \u0378 due"), "total", window)->setGeometry(10, 10, 200, 30);
        }) << QStringList{"QLabel#total \"Total \u0378 due\" in window: no font in use can draw U+0378"};

        QTest::newRow("six scripts drawn") << Builder([](QWidget *window) {
            auto *column = new QVBoxLayout(window);
            // The texts mix Chinese, Thai, Devanagari and Latin with Vietnamese marks. The row
            // stays quiet only when the installed fonts together cover every character, so it
            // depends on the fonts of the machine.
            for (const char *text : {"任务市场", "Marketplace", "Chợ nhiệm vụ", "ตลาดงาน", "कार्य बाज़ार",
                                     "Pamilihan ng gawain", "VANTIRO  \u00B7  TASK"})
                column->addWidget(new QLabel(QString::fromUtf8(text)));
        }) << QStringList();

        QTest::newRow("a painted text cut") << Builder([](QWidget *window) {
            // The box spans x 4 to 64 and lies inside the 100 px wide widget, so the text's width
            // is the sole fault. The expected part ends in the first digit of that width: 100 to
            // 199 px all match.
            auto *painted = new PaintedBox(QStringLiteral("Komunidad ng mga tagalikha"), QRect(4, 0, 60, 30),
                                           false, window);
            // PaintedBox has no Q_OBJECT, so its meta object gives the class name QWidget. The
            // expected part starts at the object name.
            painted->setObjectName(QStringLiteral("painted"));
            painted->setGeometry(10, 10, 100, 30);
        }) << QStringList{"#painted \"Komunidad ng mga tagalikha\" in window: text needs 1"};

        QTest::newRow("a painted text elided on purpose") << Builder([](QWidget *window) {
            (new PaintedBox(QStringLiteral("Komunidad ng mga tagalikha"), QRect(4, 0, 60, 30), true, window))
                ->setGeometry(10, 10, 100, 30);
        }) << QStringList();

        QTest::newRow("a painted line too tall for its widget") << Builder([](QWidget *window) {
            // Box and widget are both 12 px high, and Thai tone marks stand above the letters, so
            // the glyphs need more height than a Latin text of the same size.
            auto *painted = new PaintedBox(QStringLiteral("ส่งใหม่"), QRect(4, 0, 90, 12), false, window);
            painted->setObjectName(QStringLiteral("short"));
            painted->setGeometry(10, 10, 100, 12);
        }) << QStringList{"#short \"ส่งใหม่\" in window: its glyphs reach from y"};

        // The box spans x 80 to 140 in a widget 100 wide, so 40 px of it lie outside. The box
        // itself is judged, however short its text.
        QTest::newRow("a painted box outside its widget") << Builder([](QWidget *window) {
            (new PaintedBox(QStringLiteral("ok"), QRect(80, 0, 60, 30), false, window))
                ->setGeometry(10, 10, 100, 30);
        }) << QStringList{"\"ok\" in window: text box 60x30 at (80, 0) lies outside its widget"};
    }

    // A placeholder is reported as cut exactly when the field draws it shortened: the drawn text
    // reaches less far than in a field with room to spare.
    void placeholderCutAsDrawn_data() {
        QTest::addColumn<bool>("icon");
        QTest::newRow("plain field") << false;
        QTest::newRow("field with a leading icon") << true;
    }
    void placeholderCutAsDrawn() {
        QFETCH(bool, icon);
        // Returns the column of the rightmost dark pixel, or -1 without any. The skipped 12 rows
        // and 14 columns keep the field's frame from counting as text. The limit of 200 takes in
        // the theme's placeholder grey, about 152, and leaves out the white fill at 255.
        const auto inkRight = [](QLineEdit *edit) {
            const QImage image = edit->grab().toImage();
            int right = -1;
            for (int y = 12; y < image.height() - 12; ++y)
                for (int x = 0; x < image.width() - 14; ++x)
                    if (qGray(image.pixel(x, y)) < 200)
                        right = std::max(right, x);
            return right;
        };
        QWidget window;
        auto *edit = new QLineEdit(&window);
        edit->setPlaceholderText(QStringLiteral("Ilagay ang iyong code ng beripikasyon"));
        if (icon)
            edit->addAction(AppIcons::icon(QLatin1String(icons::lock), Qt::black),
                            QLineEdit::LeadingPosition);
        // The wide field comes first: its whole placeholder is drawn, and the right edge measured
        // after showing is what the narrower widths are compared with.
        edit->setGeometry(0, 0, 600, 44);
        test::showAt(&window, QSize(620, 60));
        const int fullRight = inkRight(edit);
        int cut = 0;
        for (int width = 200; width <= 340; width += 3) {
            edit->setGeometry(0, 0, width, 44);
            // The text starts at the same x at each width, so a smaller right edge means that the
            // end was replaced by an ellipsis.
            const bool drawnShort = inkRight(edit) < fullRight;
            // The field is the window's one child, so any problem found concerns it.
            const bool reported = !test::textFitProblems(&window).isEmpty();
            // Fails both ways: on a cut placeholder without a report and on a report for one drawn
            // in full.
            QVERIFY2(reported == drawnShort, qPrintable(QStringLiteral("at width %1").arg(width)));
            cut += drawnShort;
        }
        // The loop tries 47 widths, 200 to 338 in steps of 3. At least 4 must be cut and at least
        // 3 must fit, or one of the two answers would hardly be tested.
        QVERIFY(cut > 3 && cut < 45); // the sweep crosses the point where the text starts to fit
    }

    void findings() {
        QFETCH(Builder, build);
        QFETCH(QStringList, expected);
        // Builders make their widgets children of this window, so its destruction at the end of
        // the row frees them.
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        build(&window);
        // Comes after build() and before the check: showing applies the style and the layouts, and
        // hidden widgets are not judged.
        test::showAt(&window, QSize(400, 300));
        const QStringList problems = test::textFitProblems(&window);
        const QString all = problems.join(QLatin1Char('\n'));
        if (expected.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(all));
        // Each part may match anywhere in the joined lines, and further findings do not fail the
        // row. An empty list skips this loop and relies on the test above.
        for (const QString &part : expected)
            QVERIFY2(all.contains(part), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(part, all)));
    }
};

// Creates the QApplication before initTestCase() uses qApp. Since the Q_OBJECT class is defined in
// a .cpp, the moc output has to be included after it.
QTEST_MAIN(TextFitCheckTest)
#include "tst_text_fit_check.moc"
