#include "features/skills/skill_card.h"

#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/clamped_label.h"
#include "core/components/icon_tile.h"
#include "core/components/icon_view.h"
#include "core/components/painted_text.h"
#include "core/format/text_excerpt.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Badges and tooltips carry at most this much of a service text.
constexpr int badgeTextLength = 80;

} // namespace

SkillCard::SkillCard(QWidget *parent) : HoverCard(parent, padding) {
    setObjectName(QStringLiteral("skill-card"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *content = contentLayout();

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    _tile = new IconTile(QLatin1String(icons::psychology), theme.color(ColorRole::accent), 44);
    top->addWidget(_tile, 0, Qt::AlignTop);
    top->addStretch(1);
    _category = new AppBadge;
    _category->setObjectName(QStringLiteral("skill-category"));
    _category->setMaximumWidth(badgeMaxWidth);
    setElidesText(_category);
    top->addWidget(_category, 0, Qt::AlignTop);
    content->addLayout(top);
    content->addSpacing(14);

    _name = new ClampedLabel(2);
    _name->setObjectName(QStringLiteral("skill-name"));
    _name->setTextStyle(TextRole::titleLarge);
    content->addWidget(_name);
    content->addSpacing(6);
    _description = new ClampedLabel(3);
    _description->setObjectName(QStringLiteral("skill-description"));
    _description->setTextStyle(TextRole::bodyMedium);
    content->addWidget(_description);
    content->addSpacing(12);

    auto *version = new QHBoxLayout;
    version->setSpacing(6);
    version->addWidget(new IconView(QLatin1String(icons::layers), theme.color(ColorRole::mutedText), 16));
    _version = new ClampedLabel(1);
    _version->setObjectName(QStringLiteral("skill-version"));
    _version->setTextStyle(TextRole::bodySmall);
    version->addWidget(_version, 1);
    content->addLayout(version);
    content->addStretch(1);
    content->addSpacing(16);

    _run = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::play));
    _run->setObjectName(QStringLiteral("skill-run"));
    content->addWidget(_run);

    connect(_run, &QPushButton::clicked, this, [this] { Q_EMIT runRequested(_view.skill); });
}

void SkillCard::sync(const AppStrings &s, const View &view) {
    if (_synced && view == _view)
        return;
    const bool textsChanged = !_synced || view.skill != _view.skill || view.language != _view.language;
    _view = view;
    _synced = true;
    const SkillItem &skill = _view.skill;
    if (textsChanged) {
        const QString id = QString::number(skill.id);
        setObjectName(QStringLiteral("skill-card-") + id);
        _run->setObjectName(QStringLiteral("skill-run-") + id);
        const QString category = excerpt(skill.category, badgeTextLength);
        _category->setText(category);
        setPlainToolTip(_category, category);
        setShown(_category, !category.isEmpty());
        _name->setText(skill.name);
        _description->setText(skill.description);
        setShown(_description, !skill.description.isEmpty());
        _version->setText(skill.latestVersionNo.value_or(QStringLiteral("-")));
        _run->setLabel(s.t(QStringLiteral("runSkill")));
    }
    _run->setActionState(_view.runEnabled, _view.runBusy);
}

} // namespace quorvel
