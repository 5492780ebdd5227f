// The screen kit's small pieces, driven as a person would: action buttons following the
// controller's busy state, the lifting card, chips and segments, form fields with their errors,
// the amount field, switches and tick rows, the loading / empty / content switch, the screen
// notices and the load after the first frame; countdown figures, multi-line fields, selectable
// links and key-figure tiles.

#include "core/components/amount_field.h"
#include "core/components/busy_button.h"
#include "core/components/busy_spinner.h"
#include "core/components/choice_chips.h"
#include "core/components/clamped_label.h"
#include "core/components/content_switch.h"
#include "core/components/empty_state_panel.h"
#include "core/components/form_field.h"
#include "core/components/hover_card.h"
#include "core/components/multi_line_field.h"
#include "core/components/notice_host.h"
#include "core/components/rounded_box.h"
#include "core/components/soft_shadow.h"
#include "core/components/segmented_control.h"
#include "core/components/selectable_text.h"
#include "core/components/split_layout.h"
#include "core/components/stat_tiles.h"
#include "core/components/tabular_figures.h"
#include "core/components/text_label.h"
#include "core/components/tinted_label.h"
#include "core/components/toggle_switch.h"
#include "core/screen_kit/action_state.h"
#include "core/screen_kit/first_frame.h"
#include "core/screen_kit/screen_notices.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "support/widgets/screen_reader_check.h"

#include "../ui/image_checks.h"
#include "support/widgets/text_fit_check.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

using namespace quorvel;

class TestKitWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppTheme::light().install(*qApp); }

    void actionState_data() {
        QTest::addColumn<QString>("busyAction"); // "-" for none
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("busy");
        const int idle = int(ActionRule::whenIdle);
        const int own = int(ActionRule::unlessOwnBusy);
        const int always = int(ActionRule::always);
        QTest::newRow("idle, nothing runs") << "-" << idle << true << false;
        QTest::newRow("idle, other runs") << "claim:8" << idle << false << false;
        QTest::newRow("idle, own runs") << "claim:7" << idle << false << true;
        QTest::newRow("own rule, other runs") << "claim:8" << own << true << false;
        QTest::newRow("own rule, own runs") << "claim:7" << own << false << true;
        QTest::newRow("own rule, prefix only") << "claim:77" << own << true << false;
        QTest::newRow("always, own runs") << "claim:7" << always << true << true;
    }

    void actionState() {
        QFETCH(QString, busyAction);
        QFETCH(int, rule);
        QFETCH(bool, enabled);
        QFETCH(bool, busy);
        const std::optional<QString> current =
            busyAction == QLatin1String("-") ? std::nullopt : std::optional<QString>(busyAction);
        const ActionState state = ActionState::of(current, QStringLiteral("claim:7"), ActionRule(rule));
        QCOMPARE(state.enabled, enabled);
        QCOMPARE(state.busy, busy);

        BusyButton button(QStringLiteral("filled"), QLatin1String(icons::add));
        applyActionState(&button, state);
        QCOMPARE(button.isEnabled(), enabled && !busy);
        QCOMPARE(button.isBusy(), busy);
        QCOMPARE(button.spinner()->isVisibleTo(&button), busy);
    }

    // Ending the busy state returns to the rule in force, never to "enabled" by itself.
    void busyButtonKeepsItsRule() {
        BusyButton button(QStringLiteral("outlined"), QLatin1String(icons::refresh));
        button.setEnabled(false);
        button.setBusy(true);
        button.setBusy(false);
        QVERIFY(!button.isEnabled());
        button.setActionState(false, true);
        button.setBusy(false);
        QVERIFY(!button.isEnabled());
        button.setActionState(true, false);
        QVERIFY(button.isEnabled());

        // A disabled parent is no rule of the button's: enabling the parent enables the button.
        QWidget parent;
        auto *child = new BusyButton(QStringLiteral("filled"), QString(), &parent);
        parent.setEnabled(false);
        child->setBusy(true);
        parent.setEnabled(true);
        child->setBusy(false);
        QVERIFY(child->isEnabled());
    }

    // The pointer over the card lifts it by 2 within 170 ms, tints its border towards indigo and
    // deepens its painted shadow; leaving brings it back.
    void hoverCardLifts() {
        QWidget page;
        AppTheme::setSurface(&page, QStringLiteral("page"));
        page.resize(500, 300);
        auto *card = new HoverCard(&page);
        card->contentLayout()->addWidget(new QLabel(QStringLiteral("A task")));
        card->setGeometry(60, 60, 380, 120);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(card->face()->y(), HoverCard::lift);
        QVERIFY(card->graphicsEffect() == nullptr);
        const QImage rest = page.grab().toImage();
        const QColor restBorder = card->borderColor();

        QTest::mouseMove(card, card->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(card->hoverProgress(), 1.0, 1000);
        QCOMPARE(card->face()->y(), 0);
        QCOMPARE(card->boxRect().top(), 0);
        QVERIFY(card->borderColor() != restBorder);
        QVERIFY(card->borderColor().blue() - card->borderColor().red() >
                restBorder.blue() - restBorder.red()); // towards indigo
        const QImage lifted = page.grab().toImage();
        // Below the card the shadow is darker than at rest.
        const QPoint belowCard(250, 60 + 120 + 6);
        QVERIFY(qGray(lifted.pixel(belowCard)) < qGray(rest.pixel(belowCard)));

        QTest::mouseMove(&page, QPoint(5, 5));
        QTRY_COMPARE_WITH_TIMEOUT(card->hoverProgress(), 0.0, 1000);
        QCOMPARE(card->face()->y(), HoverCard::lift);
    }

    // Chips: one selected at a time, a click tells the value, options are keyed by value.
    void chips() {
        ChoiceChips chips(ChipLook::dark, ChoiceChips::Arrangement::scrollRow);
        chips.resize(600, 60);
        chips.setOptions({{QString(), QStringLiteral("All tasks")},
                          {QStringLiteral("AI_VIDEO"), QStringLiteral("AI video")},
                          {QStringLiteral("COMBINED"), QStringLiteral("AI video + TikTok ads")}});
        chips.setSelected(QString());
        chips.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chips));
        QVERIFY(chips.chip(QString())->isChecked());
        ChipButton *video = chips.chip(QStringLiteral("AI_VIDEO"));
        QSignalSpy chosen(&chips, &ChoiceChips::chosen);
        QTest::mouseClick(video, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toString(), QStringLiteral("AI_VIDEO"));
        QVERIFY(video->isChecked());
        QVERIFY(!chips.chip(QString())->isChecked());
        // Clicking the selected chip keeps it selected and tells again.
        QTest::mouseClick(video, Qt::LeftButton);
        QCOMPARE(chosen.count(), 2);
        QVERIFY(video->isChecked());

        // Relabelled and reordered options keep their chip objects.
        chips.setOptions({{QStringLiteral("AI_VIDEO"), QStringLiteral("AI 视频")},
                          {QString(), QStringLiteral("全部任务")}});
        QCOMPARE(chips.chip(QStringLiteral("AI_VIDEO")), video);
        QCOMPARE(video->text(), QStringLiteral("AI 视频"));
        QCOMPARE(chips.chips().first(), video);
        QCOMPARE(chips.chip(QStringLiteral("COMBINED")), nullptr);
        QVERIFY(video->isChecked());
        // A selected value without a chip selects none.
        chips.setSelected(QStringLiteral("GONE"));
        QVERIFY(!video->isChecked());
    }

    // Wrapping chips take more lines at a narrower width.
    void wrappingChips() {
        ChoiceChips chips(ChipLook::accent, ChoiceChips::Arrangement::wrap);
        QList<ChoiceChips::Option> options;
        for (int i = 0; i < 7; ++i)
            options.append({QString::number(i), QStringLiteral("Status %1").arg(i)});
        chips.setOptions(options);
        QVERIFY(chips.heightForWidth(300) > chips.heightForWidth(1200));
        QCOMPARE(chips.heightForWidth(1200), ChipButton::height);
    }

    void segmentedControl() {
        SegmentedControl control;
        control.setSegments({{QStringLiteral("all"), QStringLiteral("All")},
                             {QStringLiteral("unread"), QStringLiteral("Unread")}});
        control.setSelected(QStringLiteral("all"));
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QSignalSpy chosen(&control, &SegmentedControl::chosen);
        QTest::mouseClick(control.segment(QStringLiteral("unread")), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(control.selected(), QStringLiteral("unread"));
        QVERIFY(control.segment(QStringLiteral("unread"))->isChecked());
        QVERIFY(!control.segment(QStringLiteral("all"))->isChecked());
    }

    // A field with an error shows it under the control and marks the control; clearing hides it.
    void formField() {
        auto *edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("task-title"));
        FormField field(edit);
        field.setLabel(QStringLiteral("Task title"));
        field.show();
        QCOMPARE(field.label()->objectName(), QStringLiteral("task-title-label"));
        QCOMPARE(field.errorLabel()->objectName(), QStringLiteral("task-title-error"));
        QCOMPARE(edit->accessibleName(), QStringLiteral("Task title"));
        QVERIFY(!field.errorLabel()->isVisible());
        field.setError(QStringLiteral("Task title"));
        QVERIFY(field.errorLabel()->isVisible());
        QVERIFY(edit->property("invalid").toBool());
        QVERIFY(field.errorLabel()->geometry().top() > edit->geometry().bottom());
        field.setError(QString());
        QVERIFY(!field.errorLabel()->isVisible());
        QVERIFY(!edit->property("invalid").toBool());
        field.setLabel(QStringLiteral("任务标题"));
        QCOMPARE(edit->accessibleName(), QStringLiteral("任务标题"));
    }

    // The lowest pixel row of `label`'s text as `window` shows it, in the window's coordinates.
    static int inkBottom(QWidget *window, const QWidget *label) {
        const QImage image = window->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        for (int y = int((area.bottom() + 1) * scale) - 1; y >= int(area.top() * scale); --y)
            for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x)
                if (qGray(image.pixel(x, y)) < 140)
                    return int(y / scale);
        return -1;
    }

    // Fields side by side: when one label wraps to a second line, every control of the row still
    // starts at the same height, and every label's last line stands on the same baseline right above
    // its control, also after the label's text and the row's width change.
    void formFieldRowKeepsControlsInLine() {
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        QList<FormField *> fields;
        for (const char *name : {"amount", "currency", "days"}) {
            auto *edit = new QLineEdit;
            edit->setObjectName(QLatin1String(name));
            auto *field = new FormField(edit);
            field->setLabel(QStringLiteral("Halaga"));
            layout->addWidget(field, 0, Qt::AlignTop);
            fields.append(field);
        }
        FormField::alignLabels(fields);
        fields[2]->setLabel(QStringLiteral("Mga araw ng paghahatid ng gawain"));
        row.resize(360, 200);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const auto controlTops = [&] {
            QList<int> tops;
            for (FormField *field : fields)
                tops.append(field->control()->mapTo(&row, QPoint(0, 0)).y());
            return tops;
        };
        const int oneLine = fields[0]->label()->heightForWidth(fields[0]->label()->width());
        QVERIFY2(fields[2]->label()->heightForWidth(fields[2]->label()->width()) > oneLine,
                 "the long label does not wrap, so the row shows nothing");
        QTRY_COMPARE(controlTops(), QList<int>(3, controlTops()[2]));
        // The same last letters ("...ga", "...gawain"), so the same lowest pixel when in line.
        QList<int> textBottoms;
        for (FormField *field : fields)
            textBottoms.append(inkBottom(&row, field->label()));
        QVERIFY2(*std::max_element(textBottoms.cbegin(), textBottoms.cend()) -
                         *std::min_element(textBottoms.cbegin(), textBottoms.cend()) <=
                     1,
                 qPrintable(QStringLiteral("label text bottoms %1, %2, %3")
                                .arg(textBottoms[0])
                                .arg(textBottoms[1])
                                .arg(textBottoms[2])));

        fields[2]->setLabel(QStringLiteral("Araw"));
        QTRY_COMPARE(fields[2]->label()->minimumHeight(), oneLine);
        QTRY_COMPARE(controlTops(), QList<int>(3, controlTops()[0]));

        fields[0]->setLabel(QStringLiteral("Pinakamababang halaga ng gawain"));
        row.resize(300, 200);
        QTRY_VERIFY(fields[1]->label()->minimumHeight() > oneLine);
        QTRY_COMPARE(controlTops(), QList<int>(3, controlTops()[0]));
    }

    // Fields that a split row stacks while narrow are no longer side by side: each label keeps its
    // own height, and they line up again once the row is wide enough.
    void formFieldRowStackedKeepsOwnHeights() {
        QWidget row;
        auto *split = new SplitLayout(420, &row);
        split->setEqualWidths(true);
        split->setContentsMargins(0, 0, 0, 0);
        QList<FormField *> fields;
        const QString wrapsStacked =
            QStringLiteral("Pinakamataas na halaga ng gawaing kukunin nang awtomatiko");
        for (const QString &label : {QStringLiteral("Araw"), wrapsStacked}) {
            auto *field = new FormField(new QLineEdit);
            field->setLabel(label);
            split->addWidget(field);
            fields.append(field);
        }
        FormField::alignLabels(fields);
        const auto ownHeight = [](FormField *field) {
            return field->label()->heightForWidth(field->label()->width());
        };
        row.resize(300, 300);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QTRY_VERIFY(!split->isSideBySide());
        QVERIFY2(ownHeight(fields[1]) > ownHeight(fields[0]), "the long label does not wrap stacked");
        QTRY_COMPARE(fields[0]->label()->height(), ownHeight(fields[0]));

        row.resize(440, 300);
        QTRY_VERIFY(split->isSideBySide());
        QVERIFY2(ownHeight(fields[1]) > ownHeight(fields[0]), "the long label does not wrap side by side");
        QTRY_COMPARE(fields[0]->label()->height(), fields[1]->label()->height());
        QTRY_COMPARE(fields[0]->control()->y(), fields[1]->control()->y());
    }

    void amountField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<qint64>("expected"); // -1: not an amount
        QTest::newRow("vnd") << "200000"
                             << "VND" << qint64(200000);
        QTest::newRow("same text in cny") << "200000"
                                          << "CNY" << qint64(20000000);
        QTest::newRow("grouped cny") << " 1,200.5 "
                                     << "CNY" << qint64(120050);
        QTest::newRow("decimals in vnd") << "1000.00"
                                         << "VND" << qint64(-1);
        QTest::newRow("zero") << "0"
                              << "USD" << qint64(0);
        QTest::newRow("negative") << "-5"
                                  << "CNY" << qint64(-1);
    }

    // The text is judged in the currency chosen when it is read; typing is never rewritten.
    void amountField() {
        QFETCH(QString, typed);
        QFETCH(QString, currency);
        QFETCH(qint64, expected);
        AmountField field(QStringLiteral("VND"));
        field.show();
        QTest::keyClicks(&field, typed);
        field.setCurrency(currency);
        QCOMPARE(field.text(), typed);
        QCOMPARE(field.currencyLabel()->text(), currency);
        const std::optional<qint64> amount = field.amountMinor();
        QCOMPARE(amount.has_value(), expected >= 0);
        if (expected >= 0)
            QCOMPARE(*amount, expected);
    }

    void amountFieldFillsInItsCurrency() {
        AmountField field(QStringLiteral("CNY"));
        field.setAmountMinor(100000);
        QCOMPARE(field.text(), QStringLiteral("1000.00"));
        field.setCurrency(QStringLiteral("VND"));
        field.setAmountMinor(100000);
        QCOMPARE(field.text(), QStringLiteral("100000"));
    }

    // A click on the row or Space on the switch flips it; the knob slides there.
    void switchRow() {
        SwitchRow row;
        row.toggle()->setObjectName(QStringLiteral("auto-claim-enabled"));
        row.setTexts(QStringLiteral("Enable automatic claiming"), QStringLiteral("Requires a deposit"));
        row.resize(400, 60);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QSignalSpy toggled(row.toggle(), &QAbstractButton::toggled);
        QTest::mouseClick(&row, Qt::LeftButton, {}, row.titleLabel()->geometry().center());
        QCOMPARE(toggled.count(), 1);
        QVERIFY(row.toggle()->isChecked());
        QTRY_COMPARE(row.toggle()->knobPosition(), 1.0);
        row.toggle()->setFocus();
        QTest::keyClick(row.toggle(), Qt::Key_Space);
        QVERIFY(!row.toggle()->isChecked());
        // Set from code it stands at once.
        row.toggle()->setChecked(true);
        QCOMPARE(row.toggle()->knobPosition(), 1.0);
    }

    void checkRow() {
        CheckRow row;
        row.setLabel(QStringLiteral("AI video"));
        row.show();
        QTest::mouseClick(&row, Qt::LeftButton);
        QVERIFY(row.isChecked());
        QVERIFY(row.heightForWidth(60) > row.heightForWidth(400)); // the label wraps when narrow
    }

    void contentSwitch_data() {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("state");
        QTest::newRow("first load") << true << true << int(ContentState::loading);
        QTest::newRow("reload with items") << true << false << int(ContentState::content);
        QTest::newRow("loaded, nothing") << false << true << int(ContentState::empty);
        QTest::newRow("loaded, items") << false << false << int(ContentState::content);
    }

    // Exactly one of spinner, empty panel and content shows.
    void contentSwitch() {
        QFETCH(bool, loading);
        QFETCH(bool, empty);
        QFETCH(int, state);
        auto *content = new QLabel(QStringLiteral("cards"));
        auto *panel = new EmptyStatePanel(QLatin1String(icons::inbox), QLatin1String(icons::refresh));
        ContentSwitch area(content, panel);
        area.show();
        area.setState(ContentSwitch::stateFor(loading, empty));
        QCOMPARE(int(area.state()), state);
        QCOMPARE(area.loadingIndicator()->isVisible(), state == int(ContentState::loading));
        QCOMPARE(panel->isVisible(), state == int(ContentState::empty));
        QCOMPARE(content->isVisible(), state == int(ContentState::content));
        if (state == int(ContentState::loading))
            QVERIFY(area.findChild<BusySpinner *>()->isSpinning());
    }

    // Given more height than its content needs (a layout pass that has not shrunk it yet), the
    // switch keeps the content at its top, at the content's own height.
    void contentSwitchKeepsContentAtTop() {
        auto *content = new QWidget;
        content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        content->setFixedHeight(100);
        auto *panel = new EmptyStatePanel(QLatin1String(icons::inbox), QLatin1String(icons::refresh));
        ContentSwitch area(content, panel);
        area.resize(400, 1000);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.layout()->activate();
        QCOMPARE(content->geometry(), QRect(0, 0, 400, 100));
    }

    void clampedLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "A task" << 3 << 1 << false;
        QTest::newRow("empty") << "" << 3 << 0 << false;
        QTest::newRow("10,000 letters") << QString(10000, QLatin1Char('W')) << 3 << 3 << true;
        QTest::newRow("10,000 letters, one line") << QString(10000, QLatin1Char('W')) << 1 << 1 << true;
        QTest::newRow("line breaks") << QStringLiteral("a\nb\nc\nd") << 3 << 3 << true;
        QTest::newRow("only line breaks") << QString(500, QLatin1Char('\n')) << 2 << 2 << true;
        QTest::newRow("two breaks fit") << QStringLiteral("a\nb") << 3 << 2 << false;
    }

    // At most the given lines at any width; text left over ends the last line with an ellipsis,
    // and the whole text stays the tooltip.
    void clampedLabel() {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        ClampedLabel label(maxLines);
        label.setTextStyle(TextRole::bodyMedium);
        label.setText(text);
        label.resize(300, label.heightForWidth(300));
        QCOMPARE(label.shownLines().size(), lines);
        QCOMPARE(label.isCut(), cut);
        if (cut)
            QVERIFY(label.shownLines().last().endsWith(QChar(0x2026)));
        for (const QString &line : label.shownLines())
            QVERIFY(label.fontMetrics().horizontalAdvance(line) <= 300);
        // Lines stand at the role's line height (14 x 1.5 for body text).
        const TextStyle style = AppTheme::current().textStyle(TextRole::bodyMedium);
        const int lineHeight =
            std::max(label.fontMetrics().height(), qRound(style.pixelSize * style.lineHeight));
        QCOMPARE(label.heightForWidth(300), std::max(1, lines) * lineHeight);
        const QList<PaintedText> painted = label.paintedTexts();
        QCOMPARE(painted.size(), lines);
        for (const PaintedText &line : painted)
            QVERIFY(line.elidesText && label.rect().contains(line.box));
    }

    void hostileTextShownAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Lan's studio & co");
        QTest::newRow("bold") << QStringLiteral("<b>Lan</b> studio");
        QTest::newRow("image from a file") << QStringLiteral("<img src=\"file:///etc/hosts\">notes");
        QTest::newRow("link and entity")
            << QStringLiteral("<a href=\"https://pay.example\">pay here</a> &amp; more");
        QTest::newRow("markup and a line break") << QStringLiteral("<i>holder</i>\nsecond line");
    }

    // Texts from the service and from other members (notes, holder names, currency codes) in the
    // kit's labels and in the clamped label's tooltip read as written, never as markup.
    void hostileTextShownAsWritten() {
        QFETCH(QString, text);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *clamped = new ClampedLabel(2);
        clamped->setTextStyle(TextRole::bodyMedium);
        clamped->setText(text);
        auto *styled = new TextLabel(TextRole::bodyMedium);
        styled->setText(text);
        auto *given = new TextLabel(text);
        QLabel *tinted = tintedLabel(nullptr, 14, 400, Qt::black);
        tinted->setText(text);
        auto *amount = new AmountField(text); // the currency code as the service sent it
        for (QWidget *widget :
             {static_cast<QWidget *>(clamped), static_cast<QWidget *>(styled), static_cast<QWidget *>(given),
              static_cast<QWidget *>(tinted), static_cast<QWidget *>(amount)})
            column->addWidget(widget);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(test::shownToolTip(clamped), text);
        QCOMPARE(clamped->accessibleName(), text);
        QCOMPARE(clamped->text(), text);
        const QStringList problems = test::markupLabels(&window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(styled->text(), text);
    }

    // A notice shows only while its screen is mounted: hidden or destroyed screens drop it.
    void noticesOnlyWhileMounted() {
        QWidget window;
        window.resize(800, 500);
        auto *screen = new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<QWidget> guard(screen);
        QVERIFY(showSuccessNotice(guard, QStringLiteral("Operation completed")));
        NoticeBar *bar = NoticeHost::of(&window)->current();
        QVERIFY(bar);
        QCOMPARE(bar->style().background.rgb(), QColor(0x17A673).rgb());
        QCOMPARE(bar->style().icon, QLatin1String(icons::checkCircle));
        NoticeHost::of(&window)->clear();
        QVERIFY(showErrorNotice(guard, QStringLiteral("操作失败，请稍后重试")));
        QCOMPARE(NoticeHost::of(&window)->current()->style().background.rgb(), QColor(0xE5484D).rgb());
        NoticeHost::of(&window)->clear();

        screen->hide();
        QVERIFY(!showErrorNotice(guard, QStringLiteral("late")));
        delete screen;
        QVERIFY(!showSuccessNotice(guard, QStringLiteral("late")));
        QCOMPARE(NoticeHost::of(&window)->current(), nullptr);
    }

    // The load runs after the first frame, on a later turn, once; never for a screen destroyed first.
    void loadAfterFirstFrame() {
        int loads = 0;
        auto screen = std::make_unique<QWidget>();
        screen->resize(300, 200);
        runAfterFirstFrame(screen.get(), [&loads] { ++loads; });
        QCoreApplication::processEvents();
        QCOMPARE(loads, 0); // not shown, not painted
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QTRY_COMPARE(loads, 1);
        screen->update();
        QTest::qWait(20);
        QCOMPARE(loads, 1);

        int lateLoads = 0;
        auto other = std::make_unique<QWidget>();
        runAfterFirstFrame(other.get(), [&lateLoads] { ++lateLoads; });
        other->show();
        other->repaint(); // the first frame, drawn now; the load waits for the event loop
        other.reset();    // gone before the event loop ran it
        QTest::qWait(20);
        QCOMPARE(lateLoads, 0);
    }
    // Countdown figures keep their width while the digits change, so the text beside them stays.
    void tabularFiguresKeepTheirWidth() {
        TabularFigures figures;
        figures.setTextFont(themeFont(26, 700));
        figures.setText(QStringLiteral("11:11"));
        const int ones = figures.sizeHint().width();
        figures.setText(QStringLiteral("00:00"));
        QCOMPARE(figures.sizeHint().width(), ones);
        figures.setText(QStringLiteral("125:00"));
        QVERIFY(figures.sizeHint().width() > ones);
        QCOMPARE(figures.paintedTexts().value(0).text, QStringLiteral("125:00"));
    }

    void roundedBoxLooksLikeItsPath_data() {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<qreal>("ratio");
        const QColor panelBorder = QColor::fromRgbF(0.85f, 0.87f, 0.9f, 0.85f);
        QTest::newRow("panel") << QRectF(3, 4, 240, 130) << 13.5 << panelBorder << 1.0;
        QTest::newRow("panel at scale 2") << QRectF(3, 4, 240, 130) << 13.5 << panelBorder << 2.0;
        QTest::newRow("tinted, no border") << QRectF(0, 0, 61, 40) << 12.0 << QColor(Qt::transparent) << 1.0;
        QTest::newRow("tinted at scale 1.5") << QRectF(2, 2, 90, 50) << 12.0 << QColor(0x3385FF) << 1.5;
        // Off the pixel grid, and too small for its corners: drawn as a path.
        QTest::newRow("fractional") << QRectF(2.5, 2, 90, 50) << 12.0 << QColor(0x3385FF) << 1.0;
        QTest::newRow("tiny") << QRectF(2, 2, 20, 12) << 12.0 << QColor(0x3385FF) << 1.0;
    }

    // A box drawn from its cached corners looks as the antialiased path it stands for: the corners,
    // the border and the fill match pixel for pixel (give or take a rounding step).
    void roundedBoxLooksLikeItsPath() {
        QFETCH(QRectF, box);
        QFETCH(qreal, radius);
        QFETCH(QColor, border);
        QFETCH(qreal, ratio);
        QColor fill(0x3385FF);
        fill.setAlphaF(0.07f);
        const QSize size(260, 150);
        const auto canvas = [&] {
            QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            return image;
        };
        QImage drawn = canvas();
        {
            QPainter painter(&drawn);
            paintRoundedBox(painter, box, radius, fill, border);
        }
        QImage path = canvas();
        {
            QPainter painter(&path);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath shape;
            shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
            painter.fillPath(shape, fill);
            if (border.alpha() > 0) {
                painter.setPen(QPen(border, 1));
                painter.drawPath(shape);
            }
        }
        const int worst = test::largestChannelDifference(drawn, path);
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
        // And something was drawn at all: the box's middle takes the fill.
        const QPoint middle = (box.center() * ratio).toPoint();
        QVERIFY(drawn.pixel(middle) != QColor(Qt::white).rgb());
    }

    void tallBoxDrawsItsEdgesAsAShortOne_data() {
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("panel box") << false << 1.0;
        QTest::newRow("panel box at scale 2") << false << 2.0;
        QTest::newRow("panel shadow") << true << 1.0;
        QTest::newRow("panel shadow at scale 1.5") << true << 1.5;
    }

    // A box (or shadow) far taller than the raster engine's 32767 pixels, seen in the middle of
    // its height as a long list's panel is, shows the same edges, border and fill as a short box
    // seen in the middle of its own: only what falls on the device is drawn, nothing is cut off.
    void tallBoxDrawsItsEdgesAsAShortOne() {
        QFETCH(bool, shadow);
        QFETCH(qreal, ratio);
        const QSize size(260, 150);
        QColor border = QColor::fromRgbF(0.85f, 0.87f, 0.9f, 0.85f);
        const auto render = [&](qreal top, qreal height) {
            QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(0xF4F6FA));
            QPainter painter(&image);
            // The box's top lies `top` above the canvas, as a scrolled page puts it.
            painter.translate(0, -top);
            const QRectF box(40, 0, 180, height);
            if (shadow)
                paintSoftShadow(painter, box, ShadowSpec::panel());
            paintRoundedBox(painter, box, 13.5, Qt::white, border);
            return image;
        };
        const QImage tall = render(50000, 120000);
        const QImage brief = render(100, 400);
        const int worst = test::largestChannelDifference(tall, brief);
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
        // The edges are there at all: the border darkens the box's left edge.
        const int edge = int(40 * ratio);
        QVERIFY(qRed(tall.pixel(edge, tall.height() / 2)) < 250);
        QCOMPARE(tall.pixel(int(130 * ratio), tall.height() / 2), QColor(Qt::white).rgb());
    }

    // A multi-line field starts at its minimum lines, grows with its text up to its maximum, and
    // keeps to its length limit when more is pasted (the cursor stays in the text).
    void multiLineFieldGrowsAndKeepsItsLimit() {
        MultiLineField field(3, 5);
        field.resize(300, field.sizeHint().height());
        QCOMPARE(field.sizeHint().height(), field.heightForLines(3));
        field.setPlainText(QStringLiteral("1\n2\n3\n4"));
        QCOMPARE(field.sizeHint().height(), field.heightForLines(4));
        field.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
        QCOMPARE(field.sizeHint().height(), field.heightForLines(5));
        QCOMPARE(field.maximumHeight(), field.heightForLines(5));

        field.setMaxLength(10);
        field.clear();
        field.insertPlainText(QString(25, QLatin1Char('x')));
        QCOMPARE(field.toPlainText().size(), 10);
        QVERIFY(field.textCursor().position() <= 10);
    }

    // A delivered link longer than the line wraps inside the word and can be selected, not edited;
    // its height follows its lines up to the maximum.
    void selectableTextWrapsLongLinks() {
        SelectableText text(3);
        text.setTextFont(themeFont(14, 600));
        text.setPlainTextIfChanged(QStringLiteral("https://media.example.com/") +
                                   QString(80, QLatin1Char('a')));
        QVERIFY(text.isReadOnly());
        QVERIFY(text.textInteractionFlags() & Qt::TextSelectableByMouse);
        const int line = text.heightForWidth(2000);
        QVERIFY(text.heightForWidth(200) > line);
        QVERIFY(text.heightForWidth(50) <= 3 * QFontMetrics(text.font()).lineSpacing() + 2);
    }

    // Key-figure tiles stand three in a row above 650 wide and one per row up to it.
    void statTilesFollowTheWidth() {
        StatTiles tiles({{QStringLiteral("a"), QLatin1String(icons::refresh), QColor(0xFF5B5CE2)},
                         {QStringLiteral("b"), QLatin1String(icons::refresh), QColor(0xFFF79009)},
                         {QStringLiteral("c"), QLatin1String(icons::refresh), QColor(0xFF17A673)}},
                        {{651, 3}}, 1);
        tiles.setTile(1, QStringLiteral("Awaiting review"), QStringLiteral("4"));
        QCOMPARE(tiles.labelText(1), QStringLiteral("Awaiting review"));
        QCOMPARE(tiles.valueText(1), QStringLiteral("4"));
        tiles.resize(651, 200);
        tiles.show();
        QCoreApplication::processEvents();
        QCOMPARE(tiles.columns(), 3);
        QCOMPARE(tiles.tile(0)->y(), tiles.tile(2)->y());
        tiles.resize(650, 400);
        QCoreApplication::processEvents();
        QCOMPARE(tiles.columns(), 1);
        QVERIFY(tiles.tile(1)->y() > tiles.tile(0)->y());
    }

    // A label longer than its tile's line, as some languages' are at three tiles a row, wraps and
    // is shown whole; the tiles of the row keep one height.
    void statTileLabelWrapsWhole() {
        StatTiles tiles({{QStringLiteral("a"), QLatin1String(icons::refresh), QColor(0xFF5B5CE2)},
                         {QStringLiteral("b"), QLatin1String(icons::refresh), QColor(0xFFF79009)},
                         {QStringLiteral("c"), QLatin1String(icons::refresh), QColor(0xFF17A673)}},
                        {{651, 3}}, 1);
        const QString awaiting = QStringLiteral("Naghihintay ng pagsusuri");
        tiles.setTile(0, QStringLiteral("Nagpapatuloy"), QStringLiteral("2"));
        tiles.setTile(1, awaiting, QStringLiteral("4"));
        tiles.setTile(2, QStringLiteral("Naihatid na"), QStringLiteral("1"));
        quorvel::test::showAt(&tiles, QSize(651, 300));
        QCOMPARE(tiles.columns(), 3);
        const auto *label = tiles.tile(1)->findChild<TextLabel *>(QStringLiteral("b-label"));
        QVERIFY2(label, "the tile's label is not a wrapping label");
        const QStringList lines = label->shownLines();
        QVERIFY2(lines.size() == 2, qPrintable(lines.join(QStringLiteral(" | "))));
        QCOMPARE(lines.join(QLatin1Char(' ')).simplified(), awaiting);
        QCOMPARE(tiles.tile(0)->height(), tiles.tile(1)->height());
        QVERIFY_TEXT_FITS(&tiles);
    }
};

QTEST_MAIN(TestKitWidgets)
#include "tst_kit_widgets.moc"
