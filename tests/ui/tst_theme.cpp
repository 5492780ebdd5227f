// The light theme as a person sees it: control shapes from the style sheet,
// tinted icons, the panel's box and its soft shadow on the parent.

#include "core/components/app_badge.h"
#include "core/components/app_panel.h"
#include "core/components/rounded_box.h"
#include "core/components/busy_button.h"
#include "core/components/page_header.h"
#include "core/components/section_heading.h"
#include "core/components/soft_shadow.h"
#include "core/components/text_label.h"
#include "core/components/tinted_box.h"
#include "core/components/tinted_label.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/product_icon.h"

#include "image_checks.h"

#include <cmath>
#include <functional>
#include <memory>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <utility>

using namespace quorvel;
using quorvel::test::containsColor;

namespace {

// The colour at a point of a widget as rendered.
QColor renderedAt(QWidget *widget, const QPoint &point) {
    return widget->grab().toImage().pixelColor(point);
}

// The contrast ratio of two opaque colours, by their relative luminance (WCAG 2).
qreal contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &color) {
        const auto linear = [](qreal channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
               0.0722 * linear(color.blueF());
    };
    const qreal first = luminance(a) + 0.05;
    const qreal second = luminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

// The drawn colour that stands out most against `fill`: the core of a text's glyphs.
QColor strongestInk(const QImage &image, const QColor &fill) {
    QColor ink = fill;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (contrast(image.pixelColor(x, y), fill) > contrast(ink, fill))
                ink = image.pixelColor(x, y);
    return ink;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    void palette() {
        const AppTheme theme = AppTheme::light();
        QCOMPARE(theme.color(ColorRole::accent), QColor(0x5B5CE2));
        QCOMPARE(theme.color(ColorRole::pageBackground), QColor(0xF4F6FA));
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Highlight), QColor(0x5B5CE2));
        QCOMPARE(palette.color(QPalette::Text), QColor(0x151824));
        QCOMPARE(palette.color(QPalette::Base), QColor(0xFFFFFF));
        QCOMPARE(palette.color(QPalette::PlaceholderText), QColor(0x9299A8));
        // Of the theme's families, those this system has (the Noto ones the test command installs).
        QCOMPARE(QApplication::font().families().first(), QStringLiteral("Noto Sans"));
        for (const QString &family : QApplication::font().families())
            QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    }

    // The font families keep the theme's order and leave out only those the system lacks: with
    // Segoe UI installed it comes first, as on Windows.
    void installedFamilies_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("expected");
        const QStringList noto = {"Noto Sans", "Noto Sans CJK SC", "Noto Sans Thai", "Noto Sans Devanagari"};
        QTest::newRow("Windows") << QStringList{"Arial", "Microsoft YaHei UI", "Segoe UI"}
                                 << QStringList{"Segoe UI", "Microsoft YaHei UI"};
        QTest::newRow("Debian with Noto") << (QStringList{"DejaVu Sans"} + noto) << noto;
        QTest::newRow("Linux with Segoe UI added")
            << (noto + QStringList{"segoe ui"}) << (QStringList{"Segoe UI"} + noto);
        QTest::newRow("none of them") << QStringList{"DejaVu Sans"} << QStringList{};
    }
    void installedFamilies() {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, expected);
        const QStringList candidates = {
            "Segoe UI",         "Microsoft YaHei UI", "Noto Sans SC",        "Noto Sans",
            "Noto Sans CJK SC", "Noto Sans Thai",     "Noto Sans Devanagari"};
        QCOMPARE(AppTheme::installedFamilies(candidates, installed), expected);
    }

    void textStyles_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("spacing");
        QTest::newRow("display small") << int(TextRole::displaySmall) << 32 << 700 << -0.8;
        QTest::newRow("headline small") << int(TextRole::headlineSmall) << 24 << 700 << -0.35;
        QTest::newRow("title large") << int(TextRole::titleLarge) << 18 << 600 << 0.0;
        QTest::newRow("title medium") << int(TextRole::titleMedium) << 15 << 600 << 0.0;
        QTest::newRow("body large") << int(TextRole::bodyLarge) << 15 << 400 << 0.0;
        QTest::newRow("body medium") << int(TextRole::bodyMedium) << 14 << 400 << 0.0;
        QTest::newRow("label large") << int(TextRole::labelLarge) << 14 << 600 << 0.0;
    }

    void textStyles() {
        QFETCH(int, role);
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(qreal, spacing);
        const QFont font = AppTheme::light().font(TextRole(role));
        QCOMPARE(font.pixelSize(), size);
        QCOMPARE(int(font.weight()), weight);
        // Qt keeps letter spacing in 1/64 pixel steps.
        QVERIFY(std::abs(font.letterSpacing() - spacing) <= 1.0 / 64);
    }

    // Wrapped texts space their lines by their style's line height: the second line's glyphs
    // stand that far below the first line's (within the rounding of a fractional step).
    void lineHeights_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<qreal>("step");
        QTest::newRow("page title") << "page-header-title" << 32 * 1.18;
        QTest::newRow("page subtitle") << "page-header-subtitle" << 15 * 1.55;
        QTest::newRow("section heading title") << "section-heading-title" << 18 * 1.35;
        QTest::newRow("section heading subtitle") << "section-heading-subtitle" << 14 * 1.5;
        QTest::newRow("member name") << "headlineSmall" << 24 * 1.25;
        QTest::newRow("panel heading") << "titleMedium" << 15 * 1.35;
    }
    void lineHeights() {
        QFETCH(QString, where);
        QFETCH(qreal, step);
        const QString text = QStringLiteral("Hamburg Hamburg");
        QWidget page;
        AppTheme::setSurface(&page, QStringLiteral("card"));
        auto *column = new QVBoxLayout(&page);
        column->addWidget(new PageHeader(text, text, text, new QPushButton(QStringLiteral("go"))));
        column->addWidget(new SectionHeading(text, text));
        for (TextRole role : {TextRole::headlineSmall, TextRole::titleMedium}) {
            auto *label = new TextLabel(role);
            label->setObjectName(AppTheme::roleName(role));
            label->setWordWrap(true);
            label->setText(text);
            column->addWidget(label);
        }
        QLabel *label = page.findChild<QLabel *>(where);
        QVERIFY(label);
        // One word per line.
        const int wordWidth = label->fontMetrics().horizontalAdvance(QStringLiteral("Hamburg ")) + 4;
        label->setMaximumWidth(wordWidth);
        label->setMinimumWidth(wordWidth);
        page.resize(700, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCoreApplication::processEvents();
        const QImage image = label->grab().toImage();
        QList<int> lineTops; // the first row of ink of each line
        bool inInk = false;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 160;
            if (ink && !inInk)
                lineTops.append(y);
            inInk = ink;
        }
        QCOMPARE(lineTops.size(), 2);
        QVERIFY2(std::abs(lineTops[1] - lineTops[0] - step) < 0.8,
                 qPrintable(
                     QStringLiteral("lines %1 apart, expected %2").arg(lineTops[1] - lineTops[0]).arg(step)));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

    // A label remembers its measurements, and forgets them when what they depend on changes: after
    // each change it measures what a new label with the same settings measures.
    void measurementsFollowChanges_data() {
        QTest::addColumn<QString>("change");
        for (const char *change : {"longer text", "larger font", "line height", "no wrapping", "the same text"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void measurementsFollowChanges() {
        QFETCH(QString, change);
        const auto configured = [](TextLabel &label) {
            label.setWordWrap(true);
            label.setText(QStringLiteral("Hamburg Hamburg Hamburg"));
            label.ensurePolished(); // the style's font first, so that a changed font stays
        };
        const auto changed = [&change](TextLabel &label) {
            if (change == QLatin1String("longer text")) {
                label.setText(QStringLiteral("Hamburg Hamburg Hamburg Hamburg Hamburg Hamburg"));
            } else if (change == QLatin1String("larger font")) {
                QFont font = label.font();
                font.setPixelSize(30);
                label.setFont(font);
            } else if (change == QLatin1String("line height")) {
                label.setProperty("lineHeight", 2.0);
            } else if (change == QLatin1String("no wrapping")) {
                label.setWordWrap(false);
            } else {
                label.setText(label.text());
            }
        };
        TextLabel label(TextRole::bodyLarge);
        configured(label);
        const int width = label.fontMetrics().horizontalAdvance(QStringLiteral("Hamburg Hamburg")) + 4;
        const int before = label.heightForWidth(width);
        QCOMPARE(label.heightForWidth(width), before); // remembered
        const QSize hintBefore = label.sizeHint();

        changed(label);
        TextLabel fresh(TextRole::bodyLarge);
        configured(fresh);
        changed(fresh);
        QCOMPARE(label.heightForWidth(width), fresh.heightForWidth(width));
        QCOMPARE(label.sizeHint(), fresh.sizeHint());
        QCOMPARE(label.heightForWidth(width + 200), fresh.heightForWidth(width + 200));
        if (change != QLatin1String("the same text"))
            QVERIFY(label.heightForWidth(width) != before || label.sizeHint() != hintBefore);
    }

    // A button's label sits on the same baseline in every script, where its font's own metrics put
    // it: a Hindi, Thai or Chinese label lines up with the icon beside it as a Latin one does. The
    // label's glyphs are compared with the same glyphs drawn on the baseline of a Latin label.
    void labelsShareTheBaseline_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        for (const char *kind : {"busy button", "push button", "label"}) {
            QTest::addRow("%s, hindi", kind) << kind << QStringLiteral("साइन इन / पंजीकरण");
            QTest::addRow("%s, thai", kind) << kind << QStringLiteral("ส่งใหม่ใน 60 วินาที");
            QTest::addRow("%s, chinese", kind) << kind << QStringLiteral("登录 / 注册");
        }
    }
    void labelsShareTheBaseline() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const auto inkRows = [](const QImage &image, int fromX) {
            int top = -1, bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = fromX; x < image.width() - 4; ++x)
                    if (qGray(image.pixel(x, y)) < 128) {
                        top = top < 0 ? y : top;
                        bottom = y;
                    }
            return std::pair{top, bottom};
        };
        // Each kind of widget, its text's left edge and its font.
        QWidget *widget = nullptr;
        std::function<void(const QString &)> setText;
        std::function<int()> textLeft;
        QFont font;
        if (kind == QLatin1String("busy button")) {
            auto *button = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::arrowForward));
            QLabel *label = button->findChild<QLabel *>();
            setText = [button](const QString &value) { button->setLabel(value); };
            textLeft = [label] { return label->geometry().left(); };
            font = label->font();
            widget = button;
        } else if (kind == QLatin1String("push button")) {
            auto *button = new QPushButton;
            button->setProperty("variant", "outlined");
            setText = [button](const QString &value) { button->setText(value); };
            textLeft = [] { return 0; };
            font = button->font();
            widget = button;
        } else {
            auto *label = new QLabel;
            label->setMinimumHeight(44);
            setText = [label](const QString &value) { label->setText(value); };
            textLeft = [] { return 0; };
            font = label->font();
            widget = label;
        }
        std::unique_ptr<QWidget> owner(widget);
        widget->resize(320, 44);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        // The Latin baseline: the bottom of an "x".
        setText(QStringLiteral("xxxx"));
        QCoreApplication::processEvents();
        const int baseline = inkRows(widget->grab().toImage(), textLeft()).second + 1;

        setText(text);
        QCoreApplication::processEvents();
        const int left = textLeft();
        const int top = inkRows(widget->grab().toImage(), left).first;
        QImage reference(widget->size(), QImage::Format_ARGB32);
        reference.fill(Qt::white);
        QPainter painter(&reference);
        painter.setFont(font);
        painter.setPen(AppTheme::current().color(ColorRole::text));
        painter.drawText(QPointF(left, baseline), text);
        painter.end();
        QCOMPARE(top, inkRows(reference, left).first);
    }

    // A disabled filled button is clearly disabled (its fill loses most of its colour) yet its
    // text stays readable: at least 3:1 against the fill, measured on the drawn pixels.
    void disabledFilledButtonsReadable_data() {
        QTest::addColumn<QString>("tone");
        QTest::newRow("accent") << QString();
        QTest::newRow("success") << "success";
        QTest::newRow("error") << "error";
    }
    void disabledFilledButtonsReadable() {
        QFETCH(QString, tone);
        QWidget page;
        AppTheme::setSurface(&page, QStringLiteral("card"));
        auto *column = new QVBoxLayout(&page);
        auto *enabled = new QPushButton(QStringLiteral("Claim task"));
        auto *disabled = new QPushButton(QStringLiteral("Claim task"));
        for (QPushButton *button : {enabled, disabled}) {
            button->setProperty("variant", "filled");
            if (!tone.isEmpty())
                button->setProperty("tone", tone);
            column->addWidget(button);
        }
        disabled->setEnabled(false);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QImage image = disabled->grab().toImage();
        const QColor fill = image.pixelColor(6, image.height() / 2);
        const QColor text = strongestInk(image, fill);
        QVERIFY2(
            contrast(text, fill) >= 3.0,
            qPrintable(
                QStringLiteral("%1 on %2: %3:1").arg(text.name(), fill.name()).arg(contrast(text, fill))));
        const QColor enabledFill = renderedAt(enabled, QPoint(6, enabled->height() / 2));
        QVERIFY2(fill.hslSaturationF() < 0.6 * enabledFill.hslSaturationF(),
                 qPrintable(fill.name() + QLatin1Char(' ') + enabledFill.name()));
    }

    // A button that has the keyboard focus shows a ring that follows its rounded shape: the ring
    // runs along the button's edge and its straight top starts where the corner's curve ends (a
    // square frame inside the button starts further in); the corners beyond the curve keep the
    // page colour.
    void focusRingFollowsTheButton_data() {
        QTest::addColumn<QString>("variant");
        QTest::newRow("outlined") << "outlined";
        QTest::newRow("filled") << "filled";
        QTest::newRow("text") << "text";
    }
    void focusRingFollowsTheButton() {
        QFETCH(QString, variant);
        QWidget page;
        AppTheme::setSurface(&page, QStringLiteral("card"));
        auto *column = new QVBoxLayout(&page);
        auto *first = new QLineEdit;
        auto *button = new BusyButton(variant, QLatin1String(icons::upload));
        button->setLabel(QStringLiteral("Choose image"));
        column->addWidget(first);
        column->addWidget(button);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        first->setFocus();
        QCoreApplication::processEvents();
        const QImage idle = page.grab(button->geometry()).toImage();
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_VERIFY(button->hasFocus());
        const QImage focused = page.grab(button->geometry()).toImage();
        QCOMPARE(focused.size(), idle.size());
        const auto changed = [&](int x, int y) {
            return contrast(focused.pixelColor(x, y), idle.pixelColor(x, y)) > 1.25;
        };
        // The ring's top edge: the first row from the top that changed in the middle.
        const int middle = focused.width() / 2;
        int top = -1;
        for (int y = 0; y < focused.height() / 2 && top < 0; ++y)
            if (changed(middle, y))
                top = y;
        QVERIFY2(top >= 0, "no focus ring drawn");
        int start = middle;
        while (start > 0 && changed(start - 1, top))
            --start;
        const int radius = AppTheme::current().shapes().buttonRadius;
        QVERIFY2(top <= 4 && start >= radius - 4 && start <= radius + 2,
                 qPrintable(QStringLiteral("ring's top edge at y %1 starts at x %2").arg(top).arg(start)));
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(focused.width() - 2, 1)})
            QVERIFY2(!changed(corner.x(), corner.y()), qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }

    // Texts on the pale rows and tinted boxes read well: the claim dialog's amounts on the page
    // background (the deposit in the warning tone), the confirmed amount on its green box. Measured
    // on the drawn pixels: the text pixel that stands out most against the row's fill reaches
    // 4.5:1, or 3:1 for large text (from 24 px, or 18.7 px bold).
    void textOnTintedRowsReadable_data() {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<int>("tint"); // ColorRole of the box, -1 for the page background row
        QTest::addColumn<int>("textRole");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<qreal>("minimum");
        QTest::newRow("label and amount on the pale row") << "text" << -1 << -1 << 14 << 4.5;
        QTest::newRow("deposit on the pale row") << "warning" << -1 << -1 << 14 << 4.5;
        QTest::newRow("confirmed amount on its green box")
            << QString() << int(ColorRole::success) << int(ColorRole::successText) << 26 << 3.0;
        QTest::newRow("warning text on its amber box")
            << QString() << int(ColorRole::warning) << int(ColorRole::warningText) << 14 << 4.5;
        QTest::newRow("success text on its green box")
            << QString() << int(ColorRole::success) << int(ColorRole::successText) << 14 << 4.5;
    }
    void textOnTintedRowsReadable() {
        QFETCH(QString, tone);
        QFETCH(int, tint);
        QFETCH(int, textRole);
        QFETCH(int, pixelSize);
        QFETCH(qreal, minimum);
        const AppTheme &theme = AppTheme::current();
        QWidget page;
        AppTheme::setSurface(&page, QStringLiteral("card"));
        auto *column = new QVBoxLayout(&page);
        QWidget *row = nullptr;
        QLabel *text = nullptr;
        if (tint < 0) {
            row = new QWidget;
            AppTheme::setSurface(row, QStringLiteral("page"));
            auto *inside = new QVBoxLayout(row);
            text = new QLabel(QStringLiteral("VND 25,000"));
            theme.applyTextStyle(text, TextRole::labelLarge, tone);
            inside->addWidget(text);
        } else {
            auto *box = new TintedBox(theme.color(ColorRole(tint)), 0.10, 0.35);
            text = tintedLabel(nullptr, pixelSize, 700, theme.color(ColorRole(textRole)));
            text->setText(QStringLiteral("VND 1,000,000"));
            box->contentLayout()->addWidget(text);
            row = box;
        }
        column->addWidget(row);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QImage image = page.grab(QRect(text->mapTo(&page, QPoint(0, 0)), text->size())).toImage();
        const QColor fill = image.pixelColor(0, 0);
        const QColor ink = strongestInk(image, fill);
        QVERIFY2(contrast(ink, fill) >= minimum,
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), fill.name()).arg(contrast(ink, fill))));
    }

    // A focused field's border is 1.5 wide in the accent colour: the outer pixel row is the accent,
    // the next one half of it over the white fill, the one after the fill. The text does not move.
    void focusedInputBorder() {
        QWidget page;
        AppTheme::setSurface(&page, QStringLiteral("card"));
        auto *column = new QVBoxLayout(&page);
        auto *field = new QLineEdit(QStringLiteral("name@example.com"));
        auto *other = new QLineEdit;
        column->addWidget(field);
        column->addWidget(other);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        other->setFocus();
        field->setCursorPosition(0);
        const int textLeft = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        field->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(field->hasFocus());

        const QImage image = field->grab().toImage();
        const int x = image.width() / 2;
        const QColor accent(0x5B5CE2);
        const QColor outer = image.pixelColor(x, 0);
        const QColor second = image.pixelColor(x, 1);
        const QColor third = image.pixelColor(x, 2);
        QVERIFY2(contrast(outer, accent) < 1.1, qPrintable(outer.name()));
        QVERIFY2(contrast(second, accent) > 1.3 && contrast(second, Qt::white) > 1.3,
                 qPrintable(second.name()));
        QCOMPARE(third.rgb(), QColor(Qt::white).rgb());
        QCOMPARE(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), textLeft);
    }

    // Buttons are at least 44 high; filled ones are accent with white text,
    // outlined ones white with a border; a label's tone overrides its role colour.
    void styleSheetShapes() {
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        auto *filled = new QPushButton(QStringLiteral("Claim task"));
        filled->setProperty("variant", "filled");
        auto *outlined = new QPushButton(QStringLiteral("Refresh data"));
        outlined->setProperty("variant", "outlined");
        auto *input = new QLineEdit;
        auto *muted = new QLabel(QStringLiteral("muted"));
        AppTheme::light().applyTextStyle(muted, TextRole::titleLarge, QStringLiteral("muted"));
        column->addWidget(filled);
        column->addWidget(outlined);
        column->addWidget(input);
        column->addWidget(muted);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QCOMPARE(filled->height(), 44);
        QCOMPARE(outlined->height(), 44);
        QVERIFY(input->height() >= 44);
        QCOMPARE(renderedAt(filled, QPoint(6, filled->height() / 2)).rgb(), QColor(0x5B5CE2).rgb());
        QCOMPARE(renderedAt(outlined, QPoint(6, outlined->height() / 2)).rgb(), QColor(0xFFFFFF).rgb());
        // The outline is the border colour; the corner beyond the radius is not drawn.
        QCOMPARE(renderedAt(outlined, QPoint(outlined->width() / 2, 0)).rgb(), QColor(0xE7EAF0).rgb());
        QCOMPARE(muted->palette().color(QPalette::WindowText), QColor(0x697386));

        filled->setEnabled(false);
        QVERIFY(renderedAt(filled, QPoint(6, filled->height() / 2)).rgb() != QColor(0x5B5CE2).rgb());
    }

    void everyNamedIconExists() {
        const QStringList names = {
            icons::globe,          icons::check,     icons::checkCircle, icons::arrowDown,
            icons::verified,       icons::review,    icons::replay,      icons::gavel,
            icons::handshake,      icons::campaign,  icons::film,        icons::error,
            icons::warning,        icons::close,     icons::refresh,     icons::sparkle,
            icons::bell,           icons::wallet,    icons::payments,    icons::qrCode,
            icons::cloudDone,      icons::group,     icons::phone,       icons::desktop,
            icons::windowRestore,  icons::logout,    icons::download,    icons::storefront,
            icons::manageAccounts, icons::translate,
        };
        for (const QString &name : names)
            QVERIFY2(AppIcons::has(name), qPrintable(name));
        for (const char *name : {icons::storefront, icons::dashboard, icons::assignment, icons::extension,
                                 icons::groups, icons::bell, icons::manageAccounts})
            QVERIFY2(AppIcons::has(icons::filled(QLatin1String(name))), name);
        QVERIFY(!AppIcons::has(QStringLiteral("no-such-icon")));
    }

    // Icons are drawn in the colour asked for, sharp at the device scale.
    void iconsAreTinted() {
        const QColor accent(0x5B5CE2);
        const QPixmap pixmap = AppIcons::pixmap(QLatin1String(icons::globe), accent, 24, 2.0);
        QCOMPARE(pixmap.size(), QSize(48, 48));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        const QImage image = pixmap.toImage();
        QVERIFY(containsColor(image, accent));
        QVERIFY(!containsColor(image, Qt::black));
        // Transparent around the shape.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);

        const QIcon icon = AppIcons::icon(QLatin1String(icons::check), accent, QColor(0x9299A8));
        QVERIFY(containsColor(icon.pixmap(QSize(20, 20)).toImage(), accent));
        QVERIFY(containsColor(icon.pixmap(QSize(20, 20), QIcon::Disabled).toImage(), QColor(0x9299A8)));
        QVERIFY(AppIcons::icon(QStringLiteral("no-such-icon"), accent).isNull());
    }

    // The window icon offers every size from 16 to 128 pixels, each the white sparkle on the accent
    // square with its corners rounded off.
    void productIconSizes() {
        const QIcon icon = productIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes.size(), 5);
        QCOMPARE(sizes.first(), QSize(16, 16));
        QCOMPARE(sizes.last(), QSize(128, 128));
        for (const QSize &size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            const int side = size.width();
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(side / 2, side / 8).rgb(), QColor(0x5B5CE2).rgb());
            // The sparkle: near-white in the middle (the accent is far darker; at 16 pixels the
            // sparkle blends into it a little).
            int lightest = 0;
            for (int y = side / 3; y < side * 2 / 3; ++y)
                for (int x = side / 3; x < side * 2 / 3; ++x)
                    lightest = std::max(lightest, image.pixelColor(x, y).lightness());
            QVERIFY2(lightest > 200,
                     qPrintable(QStringLiteral("no sparkle at %1 pixels: %2").arg(side).arg(lightest)));
        }
    }

    // The panel's geometry is its box: white inside, a border on the edge, rounded
    // corners, and a faint shadow on the parent below it that fades out.
    void panelBoxAndShadow() {
        QWidget page;
        AppTheme::setSurface(&page, QStringLiteral("page"));
        page.resize(400, 300);
        auto *panel = new AppPanel(new QLabel(QStringLiteral("content")), 20, QColor(), &page);
        panel->setGeometry(100, 80, 200, 120);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QImage image = page.grab().toImage();
        const QColor background(0xF4F6FA);
        QCOMPARE(image.pixelColor(200, 140).rgb(), QColor(0xFFFFFF).rgb());
        QCOMPARE(image.pixelColor(5, 5).rgb(), background.rgb());
        // Rounded corner: the panel's own corner pixel shows what is behind it.
        QVERIFY(image.pixelColor(100, 80).rgb() != QColor(0xFFFFFF).rgb());
        // The border (E7EAF0 at 85 %) on the top edge, away from the corners.
        const QColor top = image.pixelColor(200, 80);
        QVERIFY2(top.red() < 245 && top.red() > 225, qPrintable(top.name()));

        // Below the box the shadow darkens the page a little, fading with distance.
        const QColor near = image.pixelColor(200, 80 + 120 + 4);
        const QColor far = image.pixelColor(200, 80 + 120 + 40);
        QVERIFY2(near.red() < background.red(), qPrintable(near.name()));
        QVERIFY2(background.red() - near.red() <= 12, qPrintable(near.name()));
        QCOMPARE(far.rgb(), background.rgb());
        // The shadow is offset downwards: above the box it is fainter than below.
        const QColor above = image.pixelColor(200, 80 - 4);
        QVERIFY2(above.red() > near.red(), qPrintable(above.name() + QLatin1Char(' ') + near.name()));

        // Moving the panel moves its shadow and leaves nothing behind.
        panel->move(100, 20);
        const QImage moved = page.grab().toImage();
        QCOMPARE(moved.pixelColor(200, 80 + 120 + 4).rgb(), background.rgb());
        QVERIFY(moved.pixelColor(200, 20 + 120 + 4).red() < background.red());

        panel->hide();
        QCOMPARE(page.grab().toImage().pixelColor(200, 20 + 120 + 4).rgb(), background.rgb());
    }

    void panelPaddingAndBackground() {
        auto *content = new QLabel(QStringLiteral("x"));
        AppPanel panel(content, 24, QColor(0x101828));
        panel.resize(200, 100);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(content->geometry().topLeft(), QPoint(24, 24));
        QCOMPARE(renderedAt(&panel, QPoint(100, 10)).rgb(), QColor(0x101828).rgb());
        panel.setPadding(0);
        panel.layout()->activate();
        QCOMPARE(content->geometry().topLeft(), QPoint(0, 0));
    }

    void roundedBoxMatchesThePath_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("border");
        QColor border(0xE7EAF0);
        border.setAlphaF(0.85f);
        QColor tint(0x2F6BFF);
        tint.setAlphaF(0.08f);
        QColor tintBorder(0x2F6BFF);
        tintBorder.setAlphaF(0.3f);
        QTest::newRow("panel") << QSize(300, 200) << 13.5 << 1 << QColor(Qt::white) << border;
        QTest::newRow("tall panel, ratio 2") << QSize(120, 900) << 13.5 << 2 << QColor(Qt::white) << border;
        QTest::newRow("tinted box") << QSize(200, 60) << 12.0 << 1 << tint << tintBorder;
        QTest::newRow("fill alone") << QSize(90, 90) << 12.0 << 1 << tint << QColor();
        QTest::newRow("smaller than two corners") << QSize(20, 20) << 13.5 << 1 << QColor(Qt::white) << border;
    }

    // The nine-patch of a rounded box paints what the antialiased path paints, on a background
    // (within two steps of 255 per channel: the patch is blended once, the path twice).
    void roundedBoxMatchesThePath() {
        QFETCH(QSize, size);
        QFETCH(qreal, radius);
        QFETCH(int, ratio);
        QFETCH(QColor, fill);
        QFETCH(QColor, border);
        const QSize canvas = size + QSize(20, 20);
        const auto render = [&](bool byPath) {
            QImage image(canvas * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(0xF4F6FA));
            QPainter painter(&image);
            const QRectF area(QPointF(10, 10), QSizeF(size));
            if (byPath) {
                painter.setRenderHint(QPainter::Antialiasing);
                QPainterPath path;
                path.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
                painter.fillPath(path, fill);
                if (border.isValid()) {
                    painter.setPen(QPen(border, 1));
                    painter.drawPath(path);
                }
            } else {
                paintRoundedBox(painter, area, radius, fill, border);
            }
            return image;
        };
        const QImage expected = render(true);
        const QImage drawn = render(false);
        const int worst = test::largestChannelDifference(expected, drawn);
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void shadowExtentFollowsOffset() {
        const QMargins extent = softShadowExtent(ShadowSpec::panel());
        // Offset 5 down: the shadow reaches 10 further below than above.
        QCOMPARE(extent.bottom() - extent.top(), 10);
        QCOMPARE(extent.left(), extent.right());
        QVERIFY(extent.top() > 0);
    }
};

QTEST_MAIN(ThemeTest)
#include "tst_theme.moc"
