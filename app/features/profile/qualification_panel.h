#pragma once

#include "core/components/app_panel.h"
#include "data/models/member_models.h"

#include <optional>

class QLabel;

namespace quorvel {

class AppBadge;
class AppStrings;
class PanelHeading;
class ScoreRow;

// The seller's standing: the heading with the tier in a badge ("STANDARD" before anything is
// loaded), the credit and device-stability scores, and a grey line with the completed tasks and
// successful skill runs (all 0 before anything is loaded).
class QualificationPanel : public AppPanel {
    Q_OBJECT
public:
    explicit QualificationPanel(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const std::optional<SellerQualification> &qualification);

    AppBadge *tierBadge() const { return _tier; }
    ScoreRow *creditRow() const { return _credit; }
    ScoreRow *stabilityRow() const { return _stability; }
    QLabel *countsLabel() const { return _counts; }

private:
    PanelHeading *_heading;
    AppBadge *_tier;
    ScoreRow *_credit;
    ScoreRow *_stability;
    QLabel *_counts;
};

} // namespace quorvel
