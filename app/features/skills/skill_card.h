#pragma once

#include "core/components/hover_card.h"
#include "data/models/social_models.h"

#include <QString>

namespace quorvel {

class AppBadge;
class AppStrings;
class BusyButton;
class ClampedLabel;
class IconTile;

// One published skill in the store's grid: an icon tile with the category badge at the right
// edge, the name (two lines at most), the description (three), the latest version ("-" without
// one) and the run button. Lifts while hovered.
class SkillCard : public HoverCard {
    Q_OBJECT
public:
    static constexpr int padding = 20;
    static constexpr int badgeMaxWidth = 180;

    // What the card shows; compared as a whole, so an unchanged sync costs one comparison.
    struct View {
        SkillItem skill;
        bool runEnabled = true;
        bool runBusy = false;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit SkillCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view);
    qint64 skillId() const { return _view.skill.id; }

    AppBadge *categoryBadge() const { return _category; }
    ClampedLabel *nameLabel() const { return _name; }
    ClampedLabel *descriptionLabel() const { return _description; }
    ClampedLabel *versionLabel() const { return _version; }
    BusyButton *runButton() const { return _run; }

Q_SIGNALS:
    void runRequested(const SkillItem &skill);

private:
    View _view;
    bool _synced = false;
    IconTile *_tile;
    AppBadge *_category;
    ClampedLabel *_name;
    ClampedLabel *_description;
    ClampedLabel *_version;
    BusyButton *_run;
};

} // namespace quorvel
