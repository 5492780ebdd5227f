/*
 * Builds a gradient card with a column of labels and icon tiles in the constructor; paintEvent
 * draws the background that shows through behind them. The constructor gives the title, subtitle
 * and feature labels no text: retranslate fills them from the current strings, so it has to run
 * once after construction and again after a language change. The feature rows rest on parallel
 * arrays of three (text keys, icons, labels) matched by index.
 */
#include "features/auth/login_showcase.h"

#include "core/components/icon_view.h"
#include "core/components/tinted_label.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int cardRadius = 28;
constexpr int footerGap = 28;
constexpr qreal titleLineHeight = 1.18;
// Entry i here, in featureIcons and in _features describes the same row, so reorder or extend all
// three together, along with the loops that stop at 3.
const char *const featureKeys[3] = {"frozenBalance", "activeDelivery", "acceptAndSettle"};
const char *const featureIcons[3] = {icons::wallet, icons::handshake, icons::verified};

// An icon on a translucent white rounded square.
class GlassTile : public QWidget {
public:
    GlassTile(const QString &icon, int size, int iconSize, QWidget *parent) : QWidget(parent) {
        setFixedSize(size, size);
        auto *view = new IconView(icon, Qt::white, iconSize, this);
        // Equal margins centre the icon: a 56 tile with a 30 icon places it at (13, 13), a 38 tile
        // with a 20 icon at (9, 9).
        view->move((size - iconSize) / 2, (size - iconSize) / 2);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 36));
        // The radius follows the tile's size, so both sizes look alike: 56 gives 16, 38 gives
        // about 10.9.
        const qreal radius = width() / 3.5;
        painter.drawRoundedRect(rect(), radius, radius);
    }
};

QLabel *whiteLabel(QWidget *parent, int pixelSize, int weight, int alpha) {
    QLabel *label = tintedLabel(parent, pixelSize, weight, QColor(255, 255, 255, alpha));
    label->setWordWrap(true);
    return label;
}

} // namespace

LoginShowcase::LoginShowcase(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("login-showcase"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 48, 48, 40);
    layout->setSpacing(0);

    layout->addWidget(new GlassTile(icons::sparkle, 56, 30, this), 0, Qt::AlignLeft);
    // This stretch and the equal one after the feature rows share the spare height, which keeps
    // the text block midway between the sparkle and the footer.
    layout->addStretch(1);

    _title = whiteLabel(this, 38, 700, 255);
    _title->setObjectName(QStringLiteral("login-showcase-title"));
    _title->setProperty("lineHeight", titleLineHeight); // display type: lines set close
    layout->addWidget(_title);
    layout->addSpacing(14);
    _subtitle = whiteLabel(this, 16, 400, 210);
    _subtitle->setMaximumWidth(520);
    layout->addWidget(_subtitle);
    layout->addSpacing(32);

    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        row->addWidget(new GlassTile(QString::fromLatin1(featureIcons[i]), 38, 20, this));
        _features[i] = whiteLabel(this, 15, 600, 240);
        _features[i]->setObjectName(QStringLiteral("login-showcase-feature-%1").arg(i));
        _features[i]->setWordWrap(false);
        row->addWidget(_features[i], 1);
        layout->addLayout(row);
        // Gaps go between rows and not after the last, where footerGap takes over.
        if (i < 2)
            layout->addSpacing(14);
    }
    // The footer keeps clear of the feature rows even when a long title leaves no free space.
    layout->addSpacing(footerGap);
    layout->addStretch(1);

    auto *footer = whiteLabel(this, 11, 600, 150);
    footer->setObjectName(QStringLiteral("login-showcase-footer"));
    QFont footerFont = footer->font();
    footerFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    footer->setFont(footerFont);
    footer->setText(QStringLiteral("VANTIRO  \u00B7  TASK COLLABORATION"));
    layout->addWidget(footer);

    // Mouse events pass through the card and its children to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LoginShowcase::retranslate(const AppStrings &strings) {
    _title->setText(strings.t(QStringLiteral("discoverTitle")));
    _subtitle->setText(strings.t(QStringLiteral("discoverSubtitle")));
    for (int i = 0; i < 3; ++i)
        _features[i]->setText(strings.t(QString::fromLatin1(featureKeys[i])));
}

void LoginShowcase::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs corner to corner and is rebuilt from the current rect on each paint, so it
    // follows resizing.
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0.0, QColor(0x14, 0x1E, 0x4D));
    gradient.setColorAt(0.55, QColor(0x2E, 0x2A, 0x8C));
    gradient.setColorAt(1.0, QColor(0x6C, 0x4B, 0xE0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect(), cardRadius, cardRadius);
}

} // namespace quorvel
