#pragma once

#include "data/models/social_models.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

// What the skill store derives from the controller's lists at every sync. Categories and statuses
// are compared exactly (case-sensitive).

// The value of the category chip that stands for no filter.
inline const QString allSkillCategories = QStringLiteral("ALL");

// "ALL", then each skill's category in the order the skills come, each once.
QStringList skillCategories(const QList<SkillItem> &skills);
// Whether a skill shows under the selected category ("ALL" shows every skill).
bool skillInCategory(const SkillItem &skill, const QString &selected);
// The runs in progress (status "RUNNING"), in list order.
QList<SkillExecution> runningExecutions(const QList<SkillExecution> &executions);
// The name of the first skill with this id, or "#" and the id when none is loaded.
QString executionSkillName(const QList<SkillItem> &skills, qint64 skillId);

} // namespace quorvel
