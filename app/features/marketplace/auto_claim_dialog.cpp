/*
 * Edits a working copy of the automatic-claim settings and hands it back as one result. The
 * constructor seeds the members from the stored settings or the defaults, sets the controls from
 * them and only then connects the handlers that write changes back. The switch, task types,
 * currency and order count are therefore current in the members at any moment, while the two
 * amounts live in their fields until save reads them. save either shows what is wrong and leaves
 * the dialog open, or closes it with an AutoClaimInput.
 */
#include "features/marketplace/auto_claim_dialog.h"

#include "core/components/amount_field.h"
#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/components/notice_host.h"
#include "core/components/split_layout.h"
#include "core/components/text_label.h"
#include "core/components/toggle_switch.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_theme.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

const QStringList offeredCurrencies = {QStringLiteral("VND"), QStringLiteral("CNY"), QStringLiteral("USD")};
constexpr qint64 defaultMinimum = 1;
constexpr qint64 defaultMaximum = 100000;

// Picks the translation key for a task type's row. A code without its own branch, AI_VIDEO
// included, falls through to the video key, so a new type needs a branch here to be labelled
// apart.
const char *typeLabelKey(const QString &code) {
    if (code == QLatin1String("DOUYIN_PROMOTION"))
        return "promotion";
    if (code == QLatin1String("COMBINED"))
        return "combined";
    return "videoProduction";
}

} // namespace

// The two error texts are translated here and stored because save runs later, without access to
// the AppStrings.
AutoClaimDialog::AutoClaimDialog(const AppStrings &s, const std::optional<AutoClaimSettings> &settings,
                                 QWidget *parent)
    : AppDialog(dialogWidth, parent), _enabled(settings && settings->enabled),
      _currency(settings ? settings->currency : QStringLiteral("VND")),
      _maxConcurrent(settings ? settings->maxConcurrentOrders : 1),
      _invalidAmountText(s.t(QStringLiteral("invalidAmount"))),
      _rangeText(s.t(QStringLiteral("autoClaimAmountInvalid"))) {
    setObjectName(QStringLiteral("auto-claim-dialog"));
    setTitle(s.t(QStringLiteral("configureAutoClaim")));
    const AppTheme &theme = AppTheme::current();
    // Duplicates are dropped because toggleType uses the list's size to recognise the last type.
    // With AI_VIDEO stored twice the size would be 2, and unticking it would remove both entries
    // and leave none.
    if (settings)
        for (const QString &code : settings->taskTypes)
            if (!_types.contains(code))
                _types.append(code);
    // Also covers stored settings with an empty type list. toggleType can only preserve a
    // non-empty list, so the list has to start with at least one entry.
    if (_types.isEmpty())
        _types.append(QStringLiteral("AI_VIDEO"));

    _enabledRow = new SwitchRow;
    _enabledRow->toggle()->setObjectName(QStringLiteral("auto-claim-enabled"));
    _enabledRow->setTexts(s.t(QStringLiteral("enableAutoClaim")),
                          s.t(QStringLiteral("prepaidDepositRequired")));
    _enabledRow->toggle()->setChecked(_enabled);
    connect(_enabledRow->toggle(), &QAbstractButton::toggled, this, [this](bool on) { _enabled = on; });
    bodyLayout()->addWidget(_enabledRow);

    auto *typesLabel = new TextLabel(s.t(QStringLiteral("autoClaimTaskTypes")));
    typesLabel->setWordWrap(true);
    theme.applyTextStyle(typesLabel, TextRole::labelLarge);
    auto *types = new QWidget;
    auto *typeColumn = new QVBoxLayout(types);
    typeColumn->setContentsMargins(0, 0, 0, 0);
    typeColumn->setSpacing(0);
    typeColumn->addWidget(typesLabel);
    typeColumn->addSpacing(4);
    for (const QString &code : taskTypeCodes()) {
        auto *row = new CheckRow;
        row->setObjectName(QStringLiteral("auto-claim-type-") + code);
        // typeRow finds the row again through this property.
        row->setProperty("typeCode", code);
        row->setLabel(s.t(QLatin1String(typeLabelKey(code))));
        row->setChecked(_types.contains(code));
        // clicked fires for the member's clicks but not for setChecked, so correcting the tick
        // inside the handler does not call it again.
        connect(row, &QAbstractButton::clicked, this, [this, row, code](bool ticked) {
            toggleType(code, ticked);
            // The button has already flipped itself by now, and toggleType may have refused the
            // change. With only AI_VIDEO ticked, unticking it leaves the list as it was and this
            // line puts the tick back.
            row->setChecked(_types.contains(code));
        });
        typeColumn->addWidget(row);
        _typeRows.append(row);
    }
    bodyLayout()->addWidget(types);

    _currencyBox = new QComboBox;
    _currencyBox->setObjectName(QStringLiteral("auto-claim-currency"));
    for (const QString &code : offeredCurrencies)
        _currencyBox->addItem(code, code);
    // A stored "EUR", for example, becomes a fourth entry. Without it findData would return -1,
    // leaving the box with nothing selected.
    if (!offeredCurrencies.contains(_currency))
        _currencyBox->addItem(_currency, _currency);
    _currencyBox->setCurrentIndex(_currencyBox->findData(_currency));
    auto *currency = new FormField(_currencyBox);
    currency->setLabel(s.t(QStringLiteral("currency")));
    bodyLayout()->addWidget(currency);

    _minField = new AmountField(_currency);
    _minField->setObjectName(QStringLiteral("auto-claim-min"));
    _minField->setAmountMinor(settings ? settings->minAmountMinor : defaultMinimum);
    _maxField = new AmountField(_currency);
    _maxField->setObjectName(QStringLiteral("auto-claim-max"));
    _maxField->setAmountMinor(settings ? settings->maxAmountMinor : defaultMaximum);
    _min = new FormField(_minField);
    _min->setLabel(s.t(QStringLiteral("minimumTaskAmount")));
    _max = new FormField(_maxField);
    _max->setLabel(s.t(QStringLiteral("maximumTaskAmount")));
    auto *amounts = new QWidget;
    auto *amountSplit = new SplitLayout(420, amounts);
    amountSplit->setEqualWidths(true);
    amountSplit->setRowSpacing(14);
    amountSplit->setStackSpacing(14);
    amountSplit->addWidget(_min);
    amountSplit->addWidget(_max);
    bodyLayout()->addWidget(amounts);
    FormField::alignLabels({_min, _max});
    // Connected only after the box is filled and both fields exist. The first addItem on an empty
    // box selects that item and emits this signal, which would overwrite a stored currency with
    // VND.
    connect(_currencyBox, &QComboBox::currentIndexChanged, this, [this] {
        _currency = _currencyBox->currentData().toString();
        _minField->setCurrency(_currency);
        _maxField->setCurrency(_currency);
    });

    _concurrencyBox = new QComboBox;
    _concurrencyBox->setObjectName(QStringLiteral("auto-claim-max-concurrent"));
    for (qint64 count = 1; count <= 5; ++count)
        _concurrencyBox->addItem(QString::number(count), count);
    // A stored count of 8 is added after 5, so it can be selected and is not lost on save.
    if (_concurrencyBox->findData(_maxConcurrent) < 0)
        _concurrencyBox->addItem(QString::number(_maxConcurrent), _maxConcurrent);
    _concurrencyBox->setCurrentIndex(_concurrencyBox->findData(_maxConcurrent));
    // Connected last for the same reason as the currency: the first addItem would reset the stored
    // count to 1.
    connect(_concurrencyBox, &QComboBox::currentIndexChanged, this,
            [this] { _maxConcurrent = _concurrencyBox->currentData().toLongLong(); });
    auto *concurrency = new FormField(_concurrencyBox);
    concurrency->setLabel(s.t(QStringLiteral("maxConcurrentTasks")));
    bodyLayout()->addWidget(concurrency);

    BusyButton *cancel = addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("auto-claim-cancel"));
    cancel->setLabel(s.t(QStringLiteral("cancel")));
    _save = addButton(QStringLiteral("filled"));
    _save->setObjectName(QStringLiteral("auto-claim-save"));
    _save->setLabel(s.t(QStringLiteral("save")));
    setCancelButton(cancel);
    setDefaultButton(_save);
    setInitialFocus(_enabledRow->toggle());
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_save, &QPushButton::clicked, this, [this] { save(); });
}

// Returns nullptr for a code that has no row, so callers passing other codes must check.
CheckRow *AutoClaimDialog::typeRow(const QString &code) const {
    for (CheckRow *row : _typeRows)
        if (row->property("typeCode").toString() == code)
            return row;
    return nullptr;
}

// Adds a type at the end or removes it, ignoring the removal of the last one. The caller has to
// set the row's tick from the list afterwards, since a refusal is not reported.
void AutoClaimDialog::toggleType(const QString &code, bool ticked) {
    if (ticked) {
        if (!_types.contains(code))
            _types.append(code);
    } else if (_types.size() > 1) {
        _types.removeAll(code);
    }
}

void AutoClaimDialog::save() {
    const std::optional<qint64> minimum = _minField->amountMinor();
    const std::optional<qint64> maximum = _maxField->amountMinor();
    // Both fields are marked before the early return, so two bad amounts show together; an empty
    // string clears an error left by an earlier attempt.
    _min->setError(minimum ? QString() : _invalidAmountText);
    _max->setError(maximum ? QString() : _invalidAmountText);
    if (!minimum || !maximum)
        return;
    // Compared only once both amounts exist. Equal amounts pass: 500 to 500 is accepted, 500 to
    // 499 is not.
    if (*maximum < *minimum) {
        NoticeHost::of(this)->showPlain(_rangeText);
        return;
    }
    accept(AutoClaimInput{_enabled, _types, _currency, *minimum, *maximum, _maxConcurrent});
}

} // namespace quorvel
