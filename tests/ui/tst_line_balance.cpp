// Wrapped lines that read right: which last lines stand alone, the wrapping label sharing such a
// line out with the one before it (line count and earlier lines kept), "·" separators kept with
// what follows, and the wrapped-lines check that reports both faults on what a widget draws.

#include "core/components/line_balance.h"
#include "core/components/painted_text.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/theme/app_theme.h"
#include "support/widgets/lone_line_check.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>

using namespace quorvel;

namespace {

QTextOption atWords() {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

// The first width from `from` up at which `text` wraps with a lone last line that narrowing the
// line before could share out; -1 when there is none below `to`.
int widthLeavingLoneLine(const QString &text, const QFont &font, int from, int to) {
    for (int width = from; width < to; ++width) {
        const QStringList lines = wrappedLines(text, font, atWords(), width);
        if (lines.size() >= 2 && isLoneLastLine(lines.constLast(), font, width) &&
            planWrap(text, font, atWords(), width).secondLastWidth >= 0)
            return width;
    }
    return -1;
}

// Paints one wrapped text into its whole area, as a card does, and reports it.
class PaintedParagraph : public QWidget, public PaintedTextSource {
public:
    PaintedParagraph(const QString &text, QWidget *parent) : QWidget(parent), _text(text) {
        setObjectName(QStringLiteral("painted-paragraph"));
    }
    QList<PaintedText> paintedTexts() const override {
        return {{_text, font(), rect(), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), false}};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, _text);
    }

private:
    QString _text;
};

} // namespace

class LineBalanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    void loneLastLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<bool>("lone");
        QTest::newRow("one Chinese character and its stop") << QStringLiteral("销。") << 400 << true;
        QTest::newRow("Chinese, a fair share") << QStringLiteral("此操作不可撤销。") << 300 << false;
        QTest::newRow("one Hindi word and its danda") << QStringLiteral("सकें।") << 300 << true;
        QTest::newRow("one word, trailing space") << QStringLiteral("pagsusuri ") << 130 << true;
        QTest::newRow("two short words, a sliver of the line") << QStringLiteral("đã khớp.") << 600 << true;
        QTest::newRow("two words, a fair share") << QStringLiteral("đã khớp.") << 120 << false;
        QTest::newRow("punctuation alone counts no word") << QStringLiteral("(a) —") << 60 << true;
        QTest::newRow("three words") << QStringLiteral("ng mga tagalikha") << 150 << false;
        QTest::newRow("Thai, two words without a space") << QStringLiteral("ครั้งแรกสำเร็จ") << 300 << false;
        QTest::newRow("one Thai word") << QStringLiteral("ใช่") << 300 << true;
    }
    void loneLastLine() {
        QFETCH(QString, line);
        QFETCH(int, lineWidth);
        QFETCH(bool, lone);
        QCOMPARE(isLoneLastLine(line, themeFont(14, 400), lineWidth), lone);
    }

    void labelSharesOutALoneLastLine_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("zh") << QStringLiteral(
            "此操作表示你已核对并确认实际收到上述完整金额，提交后不可撤销。");
        QTest::newRow("en") << QStringLiteral(
            "Accept the work and release the claimant deposit? This cannot be undone.");
        QTest::newRow("vi") << QStringLiteral("Hãy tải lên mã QR nhận tiền của chính bạn trước để người đăng "
                                              "có thể thanh toán cho bạn theo hướng dẫn giao dịch đã khớp.");
        QTest::newRow("hi") << QStringLiteral("पहले अपना भुगतान QR कोड अपलोड करें ताकि प्रकाशक मिलान किए गए "
                                              "लेनदेन के निर्देशों के अनुसार आपको भुगतान कर सकें।");
        QTest::newRow("fil") << QStringLiteral("Naghihintay ng pagsusuri");
    }
    // At a width where plain wrapping leaves a lone last line, the label draws the same number of
    // lines, the same lines up to the second-last, and a last line that no longer stands alone.
    void labelSharesOutALoneLastLine() {
        QFETCH(QString, text);
        const QFont font = themeFont(14, 400);
        const int width = widthLeavingLoneLine(text, font, 120, 700);
        QVERIFY2(width > 0, "no width leaves a lone last line: the row shows nothing");
        const QStringList plain = wrappedLines(text, font, atWords(), width);

        TextLabel label(text);
        label.setFont(font);
        label.setWordWrap(true);
        label.resize(width, label.heightForWidth(width));
        const QStringList shown = label.shownLines();
        QCOMPARE(shown.size(), plain.size());
        QCOMPARE(shown.mid(0, shown.size() - 2), plain.mid(0, plain.size() - 2));
        QVERIFY2(!isLoneLastLine(shown.constLast(), font, width),
                 qPrintable(shown.join(QStringLiteral(" | "))));
        QCOMPARE(shown.join(QString()), text);
        QVERIFY(label.sizeHint().isValid());
    }

    // A centred label stays centred: its narrowed line stands in the middle of the label, as its
    // last line does.
    void centredLabelKeepsItsLinesCentred() {
        const QFont font = themeFont(14, 400);
        const QString text = QStringLiteral("Naghihintay ng pagsusuri");
        const int width = widthLeavingLoneLine(text, font, 120, 400);
        QVERIFY(width > 0);
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: white"));
        auto *label = new TextLabel(text, &window);
        label->setFont(font);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: black"));
        label->setGeometry(0, 0, width, label->heightForWidth(width));
        window.resize(width, label->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->shownLines().size(), 2);
        const QImage image = window.grab().toImage();
        const qreal scale = image.devicePixelRatio();
        // The middle of the ink of each half of the label (one line each), in label pixels.
        const auto inkMiddle = [&](int fromY, int toY) {
            int left = image.width();
            int right = -1;
            for (int y = int(fromY * scale); y < int(toY * scale); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return (left + right) / 2.0 / scale;
        };
        const int half = label->height() / 2;
        QVERIFY2(std::abs(inkMiddle(0, half) - width / 2.0) <= 2,
                 qPrintable(QString::number(inkMiddle(0, half))));
        QVERIFY2(std::abs(inkMiddle(half, label->height()) - width / 2.0) <= 2,
                 qPrintable(QString::number(inkMiddle(half, label->height()))));
    }

    // What cannot be shared out stays as plain wrapping lays it: a last line after the text's own
    // line break, and a second-last line of one word.
    void labelKeepsWhatCannotBeShared_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("own line break") << QStringLiteral("A line of several words\nok") << 400;
        QTest::newRow("one word above") << QStringLiteral("Tindahan kasanayan") << 80;
    }
    void labelKeepsWhatCannotBeShared() {
        QFETCH(QString, text);
        QFETCH(int, width);
        const QFont font = themeFont(14, 400);
        QString laidOut = text;
        laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
        TextLabel label(text);
        label.setFont(font);
        label.setWordWrap(true);
        label.resize(width, 200);
        const QStringList plain = wrappedLines(laidOut, font, atWords(), width);
        QCOMPARE(plain.size(), 2);
        QCOMPARE(label.shownLines(), plain);
    }

    // However narrow, no line of a wrapped role list ends with its separator: the "·" starts the
    // line of the role it introduces.
    void separatorsStayWithWhatFollows() {
        const QString roles = QStringLiteral("MEMBER · BUYER · SELLER · MERCHANT");
        QCOMPARE(keepSeparatorsWithNext(roles).size(), roles.size());
        TextLabel label(roles);
        label.setFont(themeFont(12, 400));
        label.setWordWrap(true);
        bool wrapped = false;
        for (int width = 40; width < 300; width += 3) {
            label.resize(width, 200);
            const QStringList lines = label.shownLines();
            wrapped = wrapped || lines.size() > 1;
            for (const QString &line : lines)
                QVERIFY2(
                    !line.trimmed().endsWith(QChar(0x00B7)),
                    qPrintable(QStringLiteral("%1: %2").arg(width).arg(lines.join(QStringLiteral(" | ")))));
        }
        QVERIFY(wrapped);
    }

    // The check reads what is drawn: plain wrapping (a QLabel, a painted text) with a lone last
    // line or a line ending in "·" is reported by name; the wrapping label's own lines are not.
    void checkReportsWhatIsDrawn() {
        const QFont font = themeFont(14, 400);
        const QString text = QStringLiteral("确认作品符合要求并退回抢单人的平台押金？此操作不可撤销。");
        const int width = widthLeavingLoneLine(text, font, 80, 600);
        QVERIFY(width > 0);

        QWidget window;
        window.setFont(font);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto *plain = new QLabel(text);
        plain->setObjectName(QStringLiteral("plain-message"));
        plain->setWordWrap(true);
        plain->setFont(font);
        auto *own = new TextLabel(text);
        own->setObjectName(QStringLiteral("own-message"));
        own->setWordWrap(true);
        own->setFont(font);
        auto *painted = new PaintedParagraph(text, &window);
        painted->setFont(font);
        painted->setFixedHeight(120);
        for (QWidget *widget :
             {static_cast<QWidget *>(plain), static_cast<QWidget *>(own), static_cast<QWidget *>(painted)})
            column->addWidget(widget);
        window.setFixedWidth(width);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(plain->contentsRect().width(), width);

        const QStringList problems = test::loneLineProblems(&window);
        QCOMPARE(problems.size(), 2);
        QVERIFY2(problems.filter(QStringLiteral("QLabel#plain-message")).size() == 1,
                 qPrintable(problems.join('\n')));
        QVERIFY2(problems.filter(QStringLiteral("painted-paragraph")).size() == 1,
                 qPrintable(problems.join('\n')));
        QVERIFY(problems.first().contains(QStringLiteral("stands alone")));

        // A separator ending a plain line.
        const QString roles = QStringLiteral("MEMBER · BUYER");
        plain->setText(roles);
        own->setText(roles);
        painted->hide();
        const qreal beforeSeparator = QFontMetricsF(font).horizontalAdvance(QStringLiteral("MEMBER ·"));
        window.setFixedWidth(int(beforeSeparator) + 4);
        QCoreApplication::processEvents();
        const QStringList separated = test::loneLineProblems(&window);
        QVERIFY2(separated.size() == 1 && separated.first().contains(QStringLiteral("plain-message")) &&
                     separated.first().contains(QStringLiteral("parted from what follows")),
                 qPrintable(separated.join('\n')));
    }
};

QTEST_MAIN(LineBalanceTest)
#include "tst_line_balance.moc"
