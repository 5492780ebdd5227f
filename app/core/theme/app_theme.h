#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

namespace quorvel {

// The colour roles of the light theme.
enum class ColorRole {
    accent,         // primary: links, selected states, badge text, progress, eyebrows
    accentSoft,     // badge background, avatar background, progress track
    info,           // secondary: device, bank and summary icons
    success,        // completed / accepted states
    warning,        // delivery notices, top-three ranks, warning icons
    warningText,    // warning-toned text on white and pale rows (the warning itself is too light)
    successText,    // success-toned text on white and pale green rows
    error,          // error notices, rework and dispute, inline error texts
    text,           // main text (on surface)
    mutedText,      // secondary text, empty-state icons
    hint,           // input hints
    border,         // dividers, outlines, input borders
    pageBackground, // behind every screen and framed areas
    surface,        // panels, dialogs, input fills
    inverseSurface, // background of the standard (non-error) notice bar
    onInverseSurface,
};

// Named text styles. Sizes are logical pixels.
enum class TextRole {
    displaySmall,  // page titles
    headlineSmall, // member name
    titleLarge,    // card titles
    titleMedium,   // panel headings
    bodyLarge,     // page subtitles
    bodyMedium,    // descriptions
    bodySmall,     // small grey texts (meta lines, captions)
    labelLarge,    // button texts
    eyebrow,       // the small accent line above a page title
    badge,         // badge labels
};

struct TextStyle {
    int pixelSize = 14;
    int weight = 400; // CSS-style weight: 400 normal, 600 semi-bold, 700 bold
    ColorRole color = ColorRole::text;
    qreal letterSpacing = 0; // absolute, in logical pixels
    qreal lineHeight = 0;    // multiple of the size; 0 keeps the font's own spacing
};

// Sizes of the shared control shapes.
struct ControlShapes {
    int buttonMinHeight = 44;
    int buttonRadius = 11;
    int inputRadius = 12;
    int panelRadius = 14;
    int badgeRadius = 20;
};

// The one light theme of the application. `light()` is cheap and does not
// depend on the locale; `install` applies it to the application once at start.
//
// The application style sheet reacts to these dynamic properties (set them
// before the widget is shown, or call repolish() after changing them):
//   QPushButton  "variant": "filled" (default look for primary actions),
//                "outlined", "text", "icon" (square, flat icon-only button);
//                "tone": "success" or "error" recolours a filled button.
//                Icons are 18 (20 for "icon" buttons) unless setIconSize says otherwise.
//   QLabel       "textRole": a TextRole name (set by applyTextStyle);
//                "tone": "muted", "hint", "accent", "success", "warning",
//                "error" or "onAccent" overrides the role's colour.
//   QWidget      "surface": "page" (page background) or "card" (white);
//                set through setSurface(), which also enables styled backgrounds.
//   QFrame       "role": "divider" draws a 1-pixel line in the border colour.
//   QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox
//                "invalid": true draws the error border.
//   any widget   "busy" / "selected": free for screens; the sheet does not style them.
class AppTheme {
public:
    static AppTheme light();
    // The application's one theme (the light one), made once, for painting code.
    static const AppTheme &current();

    QColor color(ColorRole role) const;
    TextStyle textStyle(TextRole role) const;
    // The application font family list with the size and weight of `role`.
    QFont font(TextRole role) const;
    QFont baseFont() const;

    // "Segoe UI", "Microsoft YaHei UI", "Noto Sans SC", then the Noto families that cover Latin,
    // Chinese, Thai and Devanagari on systems without the first three; only those installed.
    QStringList fontFamilies() const { return _fontFamilies; }
    // The families of `candidates` that `installed` names, in the order of `candidates`.
    static QStringList installedFamilies(const QStringList &candidates, const QStringList &installed);
    ControlShapes shapes() const { return _shapes; }
    QPalette palette() const;
    QString styleSheet() const;

    // Sets the style, palette, font and the application style sheet, and starts the focused
    // inputs' border ring (FocusRing). Call once.
    void install(QApplication &app) const;

    // Gives a label (or any text widget) the font of `role` and tags it so the
    // style sheet colours it; `tone` is one of the label tones listed above. The
    // role's line height goes to the "lineHeight" property, which TextLabel follows.
    void applyTextStyle(QWidget *widget, TextRole role, const QString &tone = QString()) const;
    static void setSurface(QWidget *widget, const QString &surface);
    // Re-applies the style sheet to one widget after one of its properties changed.
    static void repolish(QWidget *widget);

    static QString roleName(TextRole role);

private:
    AppTheme() = default;

    QStringList _fontFamilies;
    ControlShapes _shapes;
};

} // namespace quorvel
