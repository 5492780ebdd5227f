/*
 * Builds one row for a run in progress and keeps it in step with the view it is handed. The
 * constructor creates the widgets once, without texts; sync fills them and stores the view, which
 * later supplies the execution reported by a click. The row completes nothing itself: whoever
 * listens to completeRequested does that.
 */
#include "features/skills/execution_row.h"

#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

ExecutionRow::ExecutionRow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("execution-row"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    _name = new ClampedLabel(1);
    _name->setObjectName(QStringLiteral("execution-name"));
    _name->setTextStyle(TextRole::labelLarge);
    texts->addWidget(_name);
    _progress = new QProgressBar;
    _progress->setObjectName(QStringLiteral("execution-progress"));
    _progress->setRange(0, 100);
    _progress->setTextVisible(false);
    _progress->setFixedHeight(6);
    texts->addWidget(_progress);
    row->addLayout(texts, 1);
    _complete = new BusyButton(QStringLiteral("outlined"), QLatin1String(icons::taskAlt));
    _complete->setObjectName(QStringLiteral("execution-complete"));
    row->addWidget(_complete, 0, Qt::AlignVCenter);

    // The lambda reads _view at the moment of the click, so this single connection reports the
    // execution of the latest sync.
    connect(_complete, &QPushButton::clicked, this, [this] { Q_EMIT completeRequested(_view.execution); });
}

void ExecutionRow::sync(const AppStrings &s, const View &view) {
    // _synced lets the first call through even when the view equals a default-constructed View,
    // which would otherwise leave the label and button without texts.
    if (_synced && view == _view)
        return;
    _view = view;
    _synced = true;
    const QString id = QString::number(_view.execution.id);
    setObjectName(QStringLiteral("execution-row-") + id);
    _complete->setObjectName(QStringLiteral("execution-complete-") + id);
    _name->setText(_view.skillName);
    // The service's figure, kept within the bar's 0..100.
    _progress->setValue(int(std::clamp<qint64>(_view.execution.progressPercent, 0, 100)));
    // The bar shows no text of its own, so assistive tools need the skill's name to tell one run's
    // bar from another's.
    _progress->setAccessibleName(_view.skillName);
    _complete->setLabel(s.t(QStringLiteral("completeDemoRun")));
    _complete->setActionState(_view.completeEnabled, _view.completeBusy);
}

} // namespace quorvel
