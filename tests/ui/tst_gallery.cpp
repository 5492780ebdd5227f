// Renders every shared component, a sample of notices and the open language
// menu offscreen, in Chinese and English, to PNG files under
// $QUORVEL_BUILD_DIR/gallery/ so a person can look at them.

#include "core/components/app_badge.h"
#include "core/components/app_locale_menu.h"
#include "core/components/app_panel.h"
#include "core/components/column_grid_layout.h"
#include "core/components/flow_layout.h"
#include "core/components/notice_host.h"
#include "core/components/page_header.h"
#include "core/components/section_heading.h"
#include "core/components/split_layout.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace quorvel;

namespace {

// The button is returned without a parent; the layout or header it is handed to takes it over. An
// icon drawn without an explicit colour is white, because the default QColor() is invalid. That
// suits the filled buttons below, while the outlined and text ones pass a theme colour. The
// variant is a dynamic property and is set before the button is first shown.
QPushButton *button(const QString &text, const char *variant, const char *icon = nullptr,
                    const QColor &iconColor = QColor()) {
    auto *result = new QPushButton(text);
    result->setProperty("variant", variant);
    if (icon)
        result->setIcon(AppIcons::icon(QLatin1String(icon), iconColor.isValid() ? iconColor : Qt::white));
    return result;
}

// Word wrap makes the label's height depend on its width, which is why the frames built from these
// labels are sized through heightForWidth. An empty tone passes no override of the role's own
// colour name.
QLabel *label(const QString &text, TextRole role, const QString &tone = QString()) {
    auto *result = new QLabel(text);
    result->setWordWrap(true);
    AppTheme::current().applyTextStyle(result, role, tone);
    return result;
}

// A page-coloured top-level frame holding `content` with a margin, for shadows.
QWidget *page(QWidget *content, int width) {
    // The frame has no parent, so whoever receives it must delete it; save() does. The width
    // includes both margins of 28, so page(content, 760) leaves 704 for the content.
    auto *frame = new QWidget;
    AppTheme::setSurface(frame, QStringLiteral("page"));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(28, 28, 28, 28);
    column->addWidget(content);
    // QWidget::heightForWidth returns -1 when nothing in the layout depends on width, and the size
    // hint then supplies the height. This is only a first size; save() sets the final height once
    // the frame is shown.
    frame->resize(width, frame->heightForWidth(width) > 0 ? frame->heightForWidth(width)
                                                          : frame->sizeHint().height());
    return frame;
}

// True when the image holds more than one colour (something was drawn).
bool hasContent(const QImage &image) {
    // The top left pixel is the reference, so one differing sample is enough to return true. A
    // null image has no rows, so the loop is skipped and the result is false.
    const QRgb first = image.pixel(0, 0);
    // Steps of two in both directions read a quarter of the pixels, 67,500 of the 270,000 in a 900
    // by 300 image.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test calls initTestCase once, then render once for each row of render_data. The rows share
// nothing but the output folder and the installed theme; the widgets are built anew for each
// language.
class GalleryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The theme is installed before any widget exists, since the helpers and render() read
        // colours and text styles from AppTheme::current().
        AppTheme::current().install(*qApp);
        const QByteArray buildDir = qgetenv("QUORVEL_BUILD_DIR");
        // An unset or empty variable falls back to the working directory. mkpath also succeeds
        // when the folder is already there, so a repeated run writes into the same one.
        _folder = QDir(buildDir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(buildDir))
                      .filePath(QStringLiteral("gallery"));
        QVERIFY(QDir().mkpath(_folder));
    }

    // The first two letters of each value, zh and en, end up in the file names. A new language
    // needs a different two-letter start, or its pictures would replace those of an earlier row.
    void render_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh") << "zh-CN";
        QTest::newRow("en") << "en";
    }

    void render() {
        QFETCH(QString, language);
        AppLocalization scope{QLocale(language)};
        const AppStrings strings = scope.strings();
        const QString tag = language.left(2);
        // The lambda holds a reference to strings, so it must not outlive this call of render().
        const auto t = [&strings](const char *key) { return strings.t(QLatin1String(key)); };

        // Page headers, wide and narrow.
        for (int width : {1000, 640}) {
            // Less the page margins, the header gets 944 and 584 pixels. These lie on either side
            // of its switch at 720, so one picture has the button beside the texts and the other
            // has it below them.
            auto *header = new PageHeader(
                t("workbench") + QStringLiteral("  ·  ") + t("liveData"), t("workbenchTitle"),
                t("workbenchSubtitle"),
                button(t("refresh"), "outlined", icons::refresh, AppTheme::current().color(ColorRole::text)));
            save(page(header, width), QStringLiteral("page-header-%1-%2").arg(width).arg(tag));
        }

        // Section headings and badges.
        {
            auto *content = new QWidget;
            auto *column = new QVBoxLayout(content);
            column->setSpacing(18);
            column->addWidget(new SectionHeading(t("recommended"), QStringLiteral("5 ") + t("matching"),
                                                 new AppBadge(t("autoClaimOn"),
                                                              AppTheme::current().color(ColorRole::success),
                                                              QColor(0xE9F8F2), QLatin1String(icons::bolt))));
            column->addWidget(new SectionHeading(t("leaderboard")));
            // The badges sit in a widget of their own, so that the flow layout can wrap them
            // inside the vertical column.
            auto *badges = new QWidget;
            auto *flow = new FlowLayout(badges, 8, 8);
            flow->addWidget(new AppBadge(t("ownTask")));
            flow->addWidget(new AppBadge(QStringLiteral("PUBLISHED"),
                                         AppTheme::current().color(ColorRole::success), QColor(0xE9F8F2),
                                         QLatin1String(icons::globe)));
            // The same raw status code selects both the translated label and the look, so the
            // colour and icon belong to the text they are shown with.
            for (const char *status : {"CLAIMED", "DELIVERED", "REWORK_REQUIRED", "COMPLETED", "DISPUTED"}) {
                const TradeAppearance look = tradeAppearance(QLatin1String(status));
                flow->addWidget(new AppBadge(tradeStatusLabel(strings, QLatin1String(status)), look.color,
                                             look.background(), look.icon));
            }
            for (const QString &type : taskTypeCodes()) {
                const TaskTypeAccent accent = taskTypeAccent(type);
                // The tint is a copy, so lowering its alpha to a tenth leaves accent.color opaque
                // for the text and icon.
                QColor tint = accent.color;
                tint.setAlphaF(0.1f);
                flow->addWidget(new AppBadge(taskTypeLabel(strings, type), accent.color, tint, accent.icon));
            }
            column->addWidget(badges);
            save(page(content, 760), QStringLiteral("headings-badges-%1").arg(tag));
        }

        // Panels in a column grid, with money and progress.
        {
            auto *grid = new QWidget;
            // Inside the margins the grid is 944 wide, which is past the 920 threshold. The five
            // panels therefore form a row of three and a row of two.
            auto *layout = new ColumnGridLayout({{920, 3}, {600, 2}}, 1, grid);
            layout->setSpacing(14);
            const QList<QPair<QString, qint64>> amounts = {
                {QStringLiteral("VND"), 200000}, {QStringLiteral("CNY"), 123450}, {QStringLiteral("USD"), 5}};
            for (int i = 0; i < 5; ++i) {
                auto *content = new QWidget;
                auto *column = new QVBoxLayout(content);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(8);
                column->addWidget(label(t("activeDelivery"), TextRole::titleLarge));
                column->addWidget(
                    label(t(i % 2 ? "discoverSubtitle" : "snapshotSubtitle"), TextRole::bodyMedium));
                // The index wraps round the three currencies while the factor keeps growing:
                // 200000 VND, 246900 CNY, 15 USD, 800000 VND and 617250 CNY. Large and tiny
                // amounts thus appear side by side.
                const auto &[currency, amount] = amounts.at(i % amounts.size());
                column->addWidget(
                    label(formatMoney(amount * (i + 1), currency), TextRole::titleMedium, "accent"));
                auto *progress = new QProgressBar;
                // The fraction is scaled to the progress bar's default range of 0 to 100, and the
                // cast drops any remainder.
                progress->setValue(int(
                    tradeProgress(i % 2 ? QStringLiteral("DELIVERED") : QStringLiteral("CLAIMED")) * 100));
                column->addWidget(progress);
                // Panels in a row share the tallest one's height. The stretch takes up the spare
                // room, so the texts stay at the top instead of spreading out.
                column->addStretch(1);
                layout->addWidget(new AppPanel(content, 20));
            }
            save(page(grid, 1000), QStringLiteral("panels-grid-%1").arg(tag));
        }

        // Buttons and inputs.
        {
            auto *content = new QWidget;
            auto *column = new QVBoxLayout(content);
            column->setSpacing(12);
            auto *row = new QWidget;
            auto *flow = new FlowLayout(row, 10, 10);
            flow->addWidget(button(t("claimTask"), "filled", icons::arrowForward));
            flow->addWidget(
                button(t("refresh"), "outlined", icons::refresh, AppTheme::current().color(ColorRole::text)));
            flow->addWidget(button(t("raiseDispute"), "text", icons::gavel,
                                   AppTheme::current().color(ColorRole::accent)));
            // The tone is a second property on top of the variant, and like it is set before the
            // first show.
            auto *success = button(t("confirmPaymentReceived"), "filled", icons::payments);
            success->setProperty("tone", "success");
            flow->addWidget(success);
            auto *disabled = button(t("claiming"), "filled");
            disabled->setEnabled(false);
            flow->addWidget(disabled);
            column->addWidget(row);
            auto *input = new QLineEdit;
            input->setPlaceholderText(t("searchTask"));
            column->addWidget(input);
            auto *invalid = new QLineEdit(QStringLiteral("12.345"));
            // The invalid state is set by hand; no validator is attached to the field, so the
            // sample text stays as given.
            invalid->setProperty("invalid", true);
            column->addWidget(invalid);
            column->addWidget(label(t("invalidAmount"), TextRole::bodySmall, QStringLiteral("error")));
            save(page(new AppPanel(content, 24), 760), QStringLiteral("controls-%1").arg(tag));
        }

        // Notices: a window with each kind shown in turn.
        const QList<QPair<QString, NoticeStyle>> notices = {
            {QStringLiteral("error"), NoticeStyle::error()},
            {QStringLiteral("success"), NoticeStyle::success()},
            {QStringLiteral("plain"), NoticeStyle::plain()},
            {QStringLiteral("success-green"), NoticeStyle::successGreen()},
        };
        for (const auto &[name, style] : notices) {
            // Each notice gets a window of its own, so no earlier notice can still be in the
            // picture. The window is on the stack and destroys the panel with it.
            QWidget window;
            AppTheme::setSurface(&window, QStringLiteral("page"));
            window.resize(900, 300);
            auto *panel = new AppPanel(label(t("noTrades"), TextRole::bodyLarge), 24, QColor(), &window);
            // There is no layout here, so the panel is placed by hand: 28 from the left, right and
            // top, ending at 208 and leaving 92 pixels free below.
            panel->setGeometry(28, 28, 844, 180);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The error text is a fixed Chinese sentence in both languages. Of the other three,
            // plain uses noMessages and both success styles use publishSuccess.
            const QString text = name == QLatin1String("error")
                                     ? QStringLiteral("操作失败，请稍后重试（追踪号 7f3a-22）")
                                     : t(name == QLatin1String("plain") ? "noMessages" : "publishSuccess");
            // No event loop turn comes between show() and the grab, so the picture has the notice
            // as show() leaves it.
            NoticeHost::of(&window)->show(text, style);
            saveImage(window.grab().toImage(), QStringLiteral("notice-%1-%2").arg(name, tag));
        }

        // The language menu: both buttons and the open menu.
        {
            QWidget bar;
            AppTheme::setSurface(&bar, QStringLiteral("card"));
            bar.resize(420, 60);
            // The two menus differ only in the boolean, false here and true for the labelled one,
            // and in their position.
            auto *iconOnly = new AppLocaleMenu(QLocale(language), false, &bar);
            iconOnly->move(16, 12);
            auto *labelled = new AppLocaleMenu(QLocale(language), true, &bar);
            labelled->move(80, 12);
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            saveImage(bar.grab().toImage(), QStringLiteral("locale-button-%1").arg(tag));

            labelled->openMenu();
            // The menu may become visible only after some events, so the check polls. It is a
            // window of its own and has to be grabbed separately from the bar.
            QTRY_VERIFY(labelled->menu()->isVisible());
            saveImage(labelled->menu()->grab().toImage(), QStringLiteral("locale-menu-%1").arg(tag));
            labelled->menu()->close();
        }
    }

private:
    // Takes the frame over: after the grab it is deleted with everything in it, so callers must
    // not use the content again. The frame must have a layout, as those from page() do.
    void save(QWidget *frame, const QString &name) {
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // Once shown, the widgets have their final fonts and styles, so the height is worked out
        // again at the unchanged width. Processing events then lets the layouts settle before the
        // grab.
        frame->resize(frame->width(), frame->layout()->totalHeightForWidth(frame->width()));
        QCoreApplication::processEvents();
        saveImage(frame->grab().toImage(), name);
        delete frame;
    }

    // A single-coloured image fails under its picture's name, and a failed write fails under its
    // full path. The .png suffix selects the format.
    void saveImage(const QImage &image, const QString &name) {
        QVERIFY2(hasContent(image), qPrintable(name));
        const QString path = QDir(_folder).filePath(name + QStringLiteral(".png"));
        QVERIFY2(image.save(path), qPrintable(path));
    }

    // Set once by initTestCase, before any picture is written, and only read by saveImage
    // afterwards.
    QString _folder;
};

// Creates the QApplication that qApp refers to. The class with Q_OBJECT is declared in a .cpp, so
// its moc file has to be included here, after the class.
QTEST_MAIN(GalleryTest)
#include "tst_gallery.moc"
