#pragma once

#include "core/components/app_panel.h"

#include <QLocale>

namespace quorvel {

class AppStrings;
class LocaleDropdown;
class PanelHeading;
class SplitLayout;

// The interface language: a globe, the heading and its description, and the language selector,
// 190 wide at the right when the panel's inner width is at least 620, else under the texts across
// the whole width.
class LanguagePanel : public AppPanel {
    Q_OBJECT
public:
    static constexpr int selectorBesideWidth = 620;
    static constexpr int selectorWidth = 190;

    explicit LanguagePanel(const QLocale &locale, QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const QLocale &locale);

    LocaleDropdown *selector() const { return _selector; }
    bool selectorBesideTexts() const;

Q_SIGNALS:
    void localeChosen(const QLocale &locale);

private:
    PanelHeading *_heading;
    LocaleDropdown *_selector;
    SplitLayout *_split;
};

} // namespace quorvel
