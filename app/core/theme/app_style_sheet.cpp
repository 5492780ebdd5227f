/*
 * Turns a theme into the application's Qt style sheet. buildAppStyleSheet reads the theme's
 * colours, derives hover, pressed, disabled and translucent shades from them through the helpers,
 * and writes each value over its {name} token in one CSS template. The result is a plain string
 * that is neither cached nor applied here, so other colours need a new build and a new
 * setStyleSheet call. Dynamic properties such as variant, tone, textRole and invalid choose
 * between the rules. Of two equally specific rules the later one wins, so the label tone rules
 * must stay below the textRole rules they override.
 */
#include "core/theme/app_style_sheet.h"

#include "core/theme/app_theme.h"

#include <QList>
#include <QPair>

#include <cmath>

namespace quorvel {

namespace {

// {name} tokens stand for the theme's colours; the template stays readable CSS.
const char *const styleSheetTemplate = R"CSS(
QToolTip {
    color: #FFFFFF; background: {text}; border: none; padding: 6px 8px;
}

/* Buttons: outlined by default, filled / text / icon by the "variant" property. */
QPushButton {
    min-height: 42px; padding: 0 18px; border-radius: 11px; icon-size: 18px;
    font-size: 14px; font-weight: 600;
    color: {text}; background: {surface}; border: 1px solid {border};
}
QPushButton:hover { background: {accentHighlight}; }
QPushButton:pressed { background: {accentSplash}; }
QPushButton:disabled { color: {hint}; background: {surface}; border-color: {border}; }
QPushButton[variant="filled"] {
    min-height: 44px; color: #FFFFFF; background: {accent}; border: none;
}
QPushButton[variant="filled"]:hover { background: {accentHover}; }
QPushButton[variant="filled"]:pressed { background: {accentPressed}; }
QPushButton[variant="filled"]:disabled { color: #FFFFFF; background: {accentDisabled}; }
QPushButton[variant="filled"][tone="success"] { background: {success}; }
QPushButton[variant="filled"][tone="success"]:hover { background: {successHover}; }
QPushButton[variant="filled"][tone="success"]:disabled { background: {successDisabled}; }
QPushButton[variant="filled"][tone="error"] { background: {error}; }
QPushButton[variant="filled"][tone="error"]:hover { background: {errorHover}; }
QPushButton[variant="filled"][tone="error"]:disabled { background: {errorDisabled}; }
QPushButton[variant="text"] {
    min-height: 36px; padding: 0 12px; color: {accent}; background: transparent; border: none;
}
QPushButton[variant="text"]:hover { background: {accentHighlight}; }
QPushButton[variant="text"]:pressed { background: {accentSplash}; }
QPushButton[variant="text"]:disabled { color: {hint}; background: transparent; }
QPushButton[variant="icon"] {
    min-height: 36px; min-width: 36px; padding: 0; border-radius: 10px; icon-size: 20px 20px;
    background: transparent; border: none;
}
QPushButton[variant="icon"]:hover { background: {neutralHighlight}; }
QPushButton[variant="icon"]:pressed { background: {neutralSplash}; }

QToolButton {
    color: {text}; background: transparent; border: none; border-radius: 10px; padding: 6px;
}
QToolButton:hover { background: {neutralHighlight}; }
QToolButton:pressed, QToolButton:open { background: {neutralSplash}; }
QToolButton::menu-indicator { image: none; width: 0; }

/* Text inputs: white fill, 12 radius, 1 px border idle, accent border focused. */
QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QComboBox {
    color: {text}; background: {surface}; border: 1px solid {border}; border-radius: 12px;
    padding: 10px 12px; font-size: 14px;
    selection-background-color: {accentSelection}; selection-color: {text};
}
QLineEdit { min-height: 22px; }
/* Focused: a 1.5 px accent border, of which the sheet draws the outer pixel and FocusRing the rest. */
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QComboBox:focus {
    border: 1px solid {accent};
}
QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QSpinBox:disabled, QComboBox:disabled {
    color: {hint}; background: {pageBackground};
}
QLineEdit[invalid="true"], QPlainTextEdit[invalid="true"], QTextEdit[invalid="true"],
QSpinBox[invalid="true"], QComboBox[invalid="true"] { border: 1px solid {error}; }
QLineEdit[invalid="true"]:focus, QPlainTextEdit[invalid="true"]:focus, QTextEdit[invalid="true"]:focus,
QSpinBox[invalid="true"]:focus, QComboBox[invalid="true"]:focus { border: 1px solid {error}; }
/* Read-only text that can be selected and copied (SelectableText): no field around it. */
QTextEdit[role="selectableText"], QTextEdit[role="selectableText"]:focus {
    background: transparent; border: none; padding: 0;
}
QComboBox::drop-down { border: none; width: 30px; }
QComboBox::down-arrow { image: url(:/quorvel/icons/keyboard_arrow_down.svg); width: 18px; height: 18px; }
QComboBox QAbstractItemView {
    background: {surface}; border: 1px solid {border}; outline: 0; padding: 4px;
    selection-background-color: {accentSplash}; selection-color: {text};
}

/* Pop-up menus. */
QMenu {
    background: {surface}; border: 1px solid {border}; border-radius: 12px; padding: 6px;
}
QMenu::item { color: {text}; padding: 9px 14px 9px 8px; border-radius: 8px; }
QMenu::item:selected { background: {accentSplash}; }
QMenu::icon { padding-left: 10px; }
QMenu::separator { height: 1px; background: {border}; margin: 4px 8px; }

QProgressBar {
    background: {accentSoft}; border: none; border-radius: 3px; max-height: 6px;
    text-align: center; color: transparent;
}
QProgressBar::chunk { background: {accent}; border-radius: 3px; }

QScrollArea, QScrollArea > QWidget > QWidget#qt_scrollarea_viewport { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: {scrollHandle}; border-radius: 3px; min-height: 32px; }
QScrollBar::handle:horizontal { background: {scrollHandle}; border-radius: 3px; min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QFrame[role="divider"] { background: {border}; border: none; min-height: 1px; max-height: 1px; }
QFrame[role="vdivider"] { background: {border}; border: none; min-width: 1px; max-width: 1px; }

QWidget[surface="page"] { background: {pageBackground}; }
QWidget[surface="card"] { background: {surface}; }

/* Labels: the colour of their text role, then an optional tone. */
QLabel[textRole="displaySmall"], QLabel[textRole="headlineSmall"], QLabel[textRole="titleLarge"],
QLabel[textRole="titleMedium"], QLabel[textRole="bodyLarge"], QLabel[textRole="labelLarge"] { color: {text}; }
QLabel[textRole="bodyMedium"], QLabel[textRole="bodySmall"] { color: {mutedText}; }
QLabel[textRole="eyebrow"], QLabel[textRole="badge"] { color: {accent}; }
QLabel[tone="text"] { color: {text}; }
QLabel[tone="muted"] { color: {mutedText}; }
QLabel[tone="hint"] { color: {hint}; }
QLabel[tone="accent"] { color: {accent}; }
QLabel[tone="success"] { color: {success}; }
QLabel[tone="warning"] { color: {warningText}; }
QLabel[tone="error"] { color: {error}; }
QLabel[tone="onAccent"] { color: #FFFFFF; }
)CSS";

QString rgba(const QColor &color, qreal opacity) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(qRound(opacity * 255));
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white; disabledFill computes
// its contrast from it. Alpha is not looked at, so the result holds for an opaque colour.
qreal relativeLuminance(const QColor &color) {
    const auto linear = [](qreal channel) {
        // Undoes the sRGB encoding of one channel, a straight line near black and a power curve
        // above. Contrast has to be computed on linear light: an encoded 0.5 carries only about
        // 0.21 of the full light.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, which keeps the result between 0 and 1; green counts most because
    // the eye is most sensitive to it.
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The fill of a disabled filled button of `color`: the same hue with most of its colour gone, so
// it reads as disabled, and as light as it may be while its white text keeps a 3:1 contrast.
QString disabledFill(const QColor &color) {
    constexpr qreal minimumContrast = 3.1; // a little above 3:1, so rounding to 8 bits keeps it
    // A grey has no hue and hslHueF returns -1 for it, which fromHslF would reject as out of
    // range. Any valid hue will do then, since the saturation is 0.
    const qreal hue = std::max<qreal>(0, color.hslHueF());
    // For the accent the saturation falls from about 0.70 to 0.31.
    const qreal saturation = color.hslSaturationF() * 0.45;
    qreal dark = 0;
    qreal light = 1;
    // Bisects the lightness. At a fixed hue and saturation luminance rises with lightness, so
    // there is a single crossing point: `dark` stays on the side that meets the contrast (black
    // has 21:1), `light` on the side that fails it (white has 1:1). Twenty halvings narrow the gap
    // to about a millionth, far finer than an 8-bit channel.
    for (int step = 0; step < 20; ++step) {
        const qreal middle = (dark + light) / 2;
        // Contrast against white, whose luminance of 1 plus 0.05 gives the 1.05; a fill passes up
        // to a luminance of about 0.289. For the accent the first middle, 0.5, gives about 6.3 and
        // becomes `dark`; the next, 0.75, gives about 2.2 and becomes `light`.
        const qreal contrast = 1.05 / (relativeLuminance(QColor::fromHslF(hue, saturation, middle)) + 0.05);
        (contrast >= minimumContrast ? dark : light) = middle;
    }
    // `dark` is the end that meets the minimum; `light` lies just past it.
    return QColor::fromHslF(hue, saturation, dark).name();
}

// The factor is a percentage as in QColor::darker, which divides the HSV value by it: 110 takes
// the accent's value of 226 to about 205. A factor below 100 would lighten instead.
QString darker(const QColor &color, int factor) {
    return color.darker(factor).name();
}

} // namespace

// The corner radii are written out in the template and not taken from the theme: 11 for buttons
// and 12 for inputs repeat ControlShapes. AppStyle and FocusRing draw their rings from
// ControlShapes, so a radius has to change in both places or the rings leave the outlines.
QString buildAppStyleSheet(const AppTheme &theme) {
    const QColor accent = theme.color(ColorRole::accent);
    const QColor success = theme.color(ColorRole::success);
    const QColor error = theme.color(ColorRole::error);
    const QColor text = theme.color(ColorRole::text);
    // Each {name} used in the template needs an entry here, spelt with the same case. name()
    // writes #RRGGBB without alpha, which loses nothing for the theme's opaque colours;
    // translucent shades go through rgba.
    const QList<QPair<QString, QString>> tokens = {
        {QStringLiteral("accent"), accent.name()},
        {QStringLiteral("accentHover"), darker(accent, 110)},
        {QStringLiteral("accentPressed"), darker(accent, 120)},
        {QStringLiteral("accentDisabled"), disabledFill(accent)},
        // Press ("splash") at 8 % and hover ("highlight") at 4 % of the accent.
        {QStringLiteral("accentSplash"), rgba(accent, 0.08)},
        {QStringLiteral("accentHighlight"), rgba(accent, 0.04)},
        {QStringLiteral("accentSelection"), rgba(accent, 0.22)},
        {QStringLiteral("accentSoft"), theme.color(ColorRole::accentSoft).name()},
        {QStringLiteral("success"), success.name()},
        {QStringLiteral("successHover"), darker(success, 110)},
        {QStringLiteral("successDisabled"), disabledFill(success)},
        {QStringLiteral("error"), error.name()},
        {QStringLiteral("errorHover"), darker(error, 110)},
        {QStringLiteral("errorDisabled"), disabledFill(error)},
        {QStringLiteral("warning"), theme.color(ColorRole::warning).name()},
        {QStringLiteral("warningText"), theme.color(ColorRole::warningText).name()},
        {QStringLiteral("text"), text.name()},
        {QStringLiteral("mutedText"), theme.color(ColorRole::mutedText).name()},
        {QStringLiteral("hint"), theme.color(ColorRole::hint).name()},
        {QStringLiteral("border"), theme.color(ColorRole::border).name()},
        {QStringLiteral("pageBackground"), theme.color(ColorRole::pageBackground).name()},
        {QStringLiteral("surface"), theme.color(ColorRole::surface).name()},
        {QStringLiteral("neutralHighlight"), rgba(text, 0.05)},
        {QStringLiteral("neutralSplash"), rgba(text, 0.09)},
        {QStringLiteral("scrollHandle"), rgba(text, 0.18)},
    };
    QString sheet = QString::fromUtf8(styleSheetTemplate);
    // The braces are part of the search text, so {text} does not match inside {mutedText}, nor
    // {accent} inside {accentHover}. No value contains a brace, so the order of the entries does
    // not matter. A token without an entry would stay in the sheet as it is and break its rule.
    for (const auto &[name, value] : tokens)
        sheet.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    return sheet;
}

} // namespace quorvel
