#pragma once

#include "data/models/trade_models.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace quorvel {

class AppBadge;
class AppPanel;
class AppStrings;
class BusyButton;
class IconView;
class SplitLayout;

// The automatic-claiming panel of the marketplace: a lightning icon (green when on), the title
// with an on/off badge, the description, the deposit line (only with settings: ready in green with
// the required deposit, or required in red) and the configure button ("auto-claim-configure"),
// which shows a spinner and is disabled only while the settings are being saved. From 700 wide the
// button stands at the right; narrower, under the texts across the full width.
class AutoClaimPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideWidth = 700;
    static constexpr int padding = 20;

    explicit AutoClaimPanel(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const std::optional<AutoClaimSettings> &settings, bool saving);

    BusyButton *configureButton() const { return _configure; }
    AppBadge *stateBadge() const { return _badge; }
    QLabel *depositLine() const { return _deposit; }
    IconView *icon() const { return _icon; }
    bool buttonBesideTexts() const;

Q_SIGNALS:
    void configureRequested();

private:
    AppPanel *_panel;
    SplitLayout *_split;
    IconView *_icon;
    QLabel *_title;
    AppBadge *_badge;
    QLabel *_description;
    QLabel *_deposit;
    BusyButton *_configure;
};

} // namespace quorvel
