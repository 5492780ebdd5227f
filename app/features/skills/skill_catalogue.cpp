/*
 * Derives the store page's category choices, filter, running rows and run names by plain passes
 * over what it is given, keeping nothing between calls.
 */
#include "features/skills/skill_catalogue.h"

#include <QSet>

namespace quorvel {

QStringList skillCategories(const QList<SkillItem> &skills) {
    QStringList categories{allSkillCategories};
    // Starting the set with "ALL" keeps a skill whose own category is "ALL" from adding a second
    // chip. Skills in categories B, A, B give ALL, B, A.
    QSet<QString> seen{allSkillCategories};
    for (const SkillItem &skill : skills) {
        if (!seen.contains(skill.category)) {
            seen.insert(skill.category);
            categories.append(skill.category);
        }
    }
    return categories;
}

bool skillInCategory(const SkillItem &skill, const QString &selected) {
    return selected == allSkillCategories || skill.category == selected;
}

QList<SkillExecution> runningExecutions(const QList<SkillExecution> &executions) {
    QList<SkillExecution> running;
    for (const SkillExecution &execution : executions)
        if (execution.status == QLatin1String("RUNNING"))
            running.append(execution);
    return running;
}

QString executionSkillName(const QList<SkillItem> &skills, qint64 skillId) {
    for (const SkillItem &skill : skills)
        if (skill.id == skillId)
            return skill.name;
    return QLatin1Char('#') + QString::number(skillId);
}

} // namespace quorvel
