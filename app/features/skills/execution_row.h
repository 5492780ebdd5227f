#pragma once

#include "data/models/social_models.h"

#include <QString>
#include <QWidget>

class QProgressBar;

namespace quorvel {

class AppStrings;
class BusyButton;
class ClampedLabel;

// One run in progress in the store's running panel: the skill's name (or "#" and the skill number
// when the skill is not loaded) over a thin progress bar, and the button that completes the run.
class ExecutionRow : public QWidget {
    Q_OBJECT
public:
    struct View {
        SkillExecution execution;
        QString skillName;
        bool completeEnabled = true;
        bool completeBusy = false;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit ExecutionRow(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view);
    qint64 executionId() const { return _view.execution.id; }

    ClampedLabel *nameLabel() const { return _name; }
    QProgressBar *progressBar() const { return _progress; }
    BusyButton *completeButton() const { return _complete; }

Q_SIGNALS:
    void completeRequested(const SkillExecution &execution);

private:
    View _view;
    bool _synced = false;
    ClampedLabel *_name;
    QProgressBar *_progress;
    BusyButton *_complete;
};

} // namespace quorvel
