/*
 * Holds the values of the light theme and puts them on the application and on single widgets.
 * color and textStyle are the tables; font, palette and the style sheet are built from them, and
 * install hands the results to QApplication. For one widget, applyTextStyle and setSurface set
 * dynamic properties that the sheet's selectors match, then repolish so that the sheet is
 * evaluated again. The font families are looked up once and shared by all themes made afterwards.
 */
#include "core/theme/app_theme.h"

#include "core/theme/app_style.h"
#include "core/theme/app_style_sheet.h"
#include "core/theme/focus_ring.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QWidget>

namespace quorvel {

namespace {

// The families of the theme that this system has, in the theme's order, found once. A family that
// is not installed would otherwise be looked for again, in vain, for every font the screens use.
// Without an application there is no font database yet: then all of them.
QStringList familiesOnThisSystem() {
    // The order is the fallback order: a character missing from one family is looked for in the
    // next.
    static const QStringList candidates = {
        QStringLiteral("Segoe UI"),
        QStringLiteral("Microsoft YaHei UI"),
        QStringLiteral("Noto Sans SC"),
        // Present on Linux desktops: Latin, then CJK, Thai and Devanagari.
        QStringLiteral("Noto Sans"),
        QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Noto Sans Thai"),
        QStringLiteral("Noto Sans Devanagari"),
    };
    // Returns before `found` is initialised, so an early call does not fix the unfiltered list for
    // later ones.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return candidates;
    static const QStringList found = [] {
        const QStringList installed = AppTheme::installedFamilies(candidates, QFontDatabase::families());
        // With none of them installed the full list is kept, so the font still names families and
        // the system picks a substitute.
        return installed.isEmpty() ? candidates : installed;
    }();
    return found;
}

} // namespace

// Compares without regard to case but keeps the spelling of `candidates`: "Segoe UI" is kept when
// the system reports "segoe ui". No match gives an empty list, which the caller has to handle.
QStringList AppTheme::installedFamilies(const QStringList &candidates, const QStringList &installed) {
    QStringList kept;
    for (const QString &family : candidates)
        if (installed.contains(family, Qt::CaseInsensitive))
            kept.append(family);
    return kept;
}

AppTheme AppTheme::light() {
    AppTheme theme;
    theme._fontFamilies = familiesOnThisSystem();
    return theme;
}

// The first call fixes the font families for the rest of the run; made before the QGuiApplication
// exists, it keeps all candidates, installed or not.
const AppTheme &AppTheme::current() {
    static const AppTheme theme = light();
    return theme;
}

// The constants are 0xRRGGBB; QColor ignores the alpha byte of such a number and makes the colour
// opaque.
QColor AppTheme::color(ColorRole role) const {
    switch (role) {
    case ColorRole::accent:
        return QColor(0x5B5CE2);
    case ColorRole::accentSoft:
        return QColor(0xEEF0FF);
    case ColorRole::info:
        return QColor(0x3385FF);
    case ColorRole::success:
        return QColor(0x17A673);
    case ColorRole::warning:
        return QColor(0xF79009);
    // Darker shades of the two for text: at least 4.5:1 on white, on the page background and on
    // their own pale tints, where the signal colours themselves reach only 2.2:1 and 2.8:1.
    case ColorRole::warningText:
        return QColor(0xB54708);
    case ColorRole::successText:
        return QColor(0x0E7A55);
    case ColorRole::error:
        return QColor(0xE5484D);
    case ColorRole::text:
        return QColor(0x151824);
    case ColorRole::mutedText:
        return QColor(0x697386);
    case ColorRole::hint:
        return QColor(0x9299A8);
    case ColorRole::border:
        return QColor(0xE7EAF0);
    case ColorRole::pageBackground:
        return QColor(0xF4F6FA);
    case ColorRole::surface:
        return QColor(0xFFFFFF);
    case ColorRole::inverseSurface:
        return QColor(0x2E3140);
    case ColorRole::onInverseSurface:
        return QColor(0xF3F4F8);
    }
    // Reached only by a value outside the enum, which gets the main text colour.
    return QColor(0x151824);
}

// The values are positional: pixel size, weight, colour, letter spacing, line height. A line
// height of 1.18 at 32 pixels means lines about 37.8 pixels apart. Labels get their colour from
// the sheet's textRole rules and not from the colour given here, so change both together.
TextStyle AppTheme::textStyle(TextRole role) const {
    switch (role) {
    case TextRole::displaySmall:
        return {32, 700, ColorRole::text, -0.8, 1.18};
    case TextRole::headlineSmall:
        return {24, 700, ColorRole::text, -0.35, 1.25};
    case TextRole::titleLarge:
        return {18, 600, ColorRole::text, 0, 1.35};
    case TextRole::titleMedium:
        return {15, 600, ColorRole::text, 0, 1.35};
    case TextRole::bodyLarge:
        return {15, 400, ColorRole::text, 0, 1.55};
    case TextRole::bodyMedium:
        return {14, 400, ColorRole::mutedText, 0, 1.5};
    case TextRole::bodySmall:
        return {12, 400, ColorRole::mutedText, 0, 0};
    case TextRole::labelLarge:
        return {14, 600, ColorRole::text, 0, 0};
    case TextRole::eyebrow:
        return {13, 600, ColorRole::accent, 0, 0};
    case TextRole::badge:
        return {12, 600, ColorRole::accent, 0, 0};
    }
    return {};
}

QFont AppTheme::baseFont() const {
    QFont font;
    font.setFamilies(_fontFamilies);
    // Pixels, not points, so the size matches the px sizes in the style sheet.
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont AppTheme::font(TextRole role) const {
    const TextStyle style = textStyle(role);
    QFont font = baseFont();
    font.setPixelSize(style.pixelSize);
    // The cast works because Qt 6 weights use the CSS scale: 400 is Normal, 600 DemiBold, 700
    // Bold.
    font.setWeight(QFont::Weight(style.weight));
    if (style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

QPalette AppTheme::palette() const {
    QPalette palette;
    const QColor text = color(ColorRole::text);
    const QColor surface = color(ColorRole::surface);
    palette.setColor(QPalette::Window, color(ColorRole::pageBackground));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, color(ColorRole::pageBackground));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, color(ColorRole::accent));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, color(ColorRole::accent));
    palette.setColor(QPalette::LinkVisited, color(ColorRole::accent));
    palette.setColor(QPalette::PlaceholderText, color(ColorRole::hint));
    palette.setColor(QPalette::ToolTipBase, text);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Light, surface);
    palette.setColor(QPalette::Midlight, color(ColorRole::border));
    palette.setColor(QPalette::Mid, color(ColorRole::border));
    palette.setColor(QPalette::Dark, color(ColorRole::mutedText));
    palette.setColor(QPalette::Shadow, QColor(0x18223B));
    // setColor without a group sets all groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, color(ColorRole::hint));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color(ColorRole::hint));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, color(ColorRole::hint));
    return palette;
}

QString AppTheme::styleSheet() const {
    return buildAppStyleSheet(*this);
}

// QApplication takes ownership of the style.
void AppTheme::install(QApplication &app) const {
    // Fusion draws the same on every platform and follows the palette.
    QApplication::setStyle(new AppStyle);
    QApplication::setPalette(palette());
    QApplication::setFont(baseFont());
    app.setStyleSheet(styleSheet());
    // A second call finds the existing ring and adds no other; as a child of the application it is
    // deleted with it.
    if (!app.findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly))
        new FocusRing(&app);
}

// The names must equal the textRole values in the style sheet's selectors, or the label loses its
// role colour.
QString AppTheme::roleName(TextRole role) {
    switch (role) {
    case TextRole::displaySmall:
        return QStringLiteral("displaySmall");
    case TextRole::headlineSmall:
        return QStringLiteral("headlineSmall");
    case TextRole::titleLarge:
        return QStringLiteral("titleLarge");
    case TextRole::titleMedium:
        return QStringLiteral("titleMedium");
    case TextRole::bodyLarge:
        return QStringLiteral("bodyLarge");
    case TextRole::bodyMedium:
        return QStringLiteral("bodyMedium");
    case TextRole::bodySmall:
        return QStringLiteral("bodySmall");
    case TextRole::labelLarge:
        return QStringLiteral("labelLarge");
    case TextRole::eyebrow:
        return QStringLiteral("eyebrow");
    case TextRole::badge:
        return QStringLiteral("badge");
    }
    return QString();
}

void AppTheme::applyTextStyle(QWidget *widget, TextRole role, const QString &tone) const {
    widget->setFont(font(role));
    widget->setProperty("textRole", roleName(role));
    // Read by TextLabel, which spaces the lines of a wrapped text by it.
    const qreal lineHeight = textStyle(role).lineHeight;
    // An invalid QVariant removes the property, so a label given a new role does not keep the old
    // one's line height.
    widget->setProperty("lineHeight", lineHeight > 0 ? QVariant(lineHeight) : QVariant());
    // Removing the tone lets the role's own colour show again.
    widget->setProperty("tone", tone.isEmpty() ? QVariant() : QVariant(tone));
    repolish(widget);
}

void AppTheme::setSurface(QWidget *widget, const QString &surface) {
    // A plain QWidget does not paint a style sheet background without this attribute.
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setProperty("surface", surface);
    repolish(widget);
}

// Qt does not evaluate property selectors again when a property changes; unpolish and polish make
// it do so. Set the properties first. `widget` must not be null.
void AppTheme::repolish(QWidget *widget) {
    QStyle *style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

} // namespace quorvel
