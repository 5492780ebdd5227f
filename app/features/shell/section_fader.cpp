#include "features/shell/section_fader.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QResizeEvent>

namespace quorvel {

// The outgoing screen's last picture, drawn with a falling opacity.
class SectionFader::Snapshot : public QWidget {
public:
    explicit Snapshot(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    QPixmap picture;
    qreal opacity = 1;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setOpacity(opacity);
        painter.drawPixmap(0, 0, picture);
    }
};

SectionFader::SectionFader(QWidget *parent) : QWidget(parent), _snapshot(new Snapshot(this)) {
    setObjectName(QStringLiteral("section-fader"));
    _fade.setDuration(fadeMs);
    _fade.setStartValue(0.0);
    _fade.setEndValue(1.0);
    connect(&_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal t = value.toReal();
        if (_incoming)
            _incoming->setOpacity(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t));
        _snapshot->opacity = 1.0 - QEasingCurve(QEasingCurve::InCubic).valueForProgress(t);
        _snapshot->update();
    });
    connect(&_fade, &QVariantAnimation::finished, this, &SectionFader::finishFade);
}

void SectionFader::setPage(QWidget *page, bool animate) {
    _fade.stop();
    finishFade();
    const bool fade = animate && _page && isVisible() && width() > 0 && height() > 0;
    if (fade) {
        _snapshot->picture = _page->grab();
        _snapshot->opacity = 1;
        _snapshot->setGeometry(rect());
    }
    // The outgoing screen goes once control returns to the event loop: the switch may come from
    // a signal of one of its own controls, which must not be deleted while it runs.
    if (_page) {
        _page->hide();
        _page->deleteLater();
    }
    _page = page;
    page->setParent(this);
    page->setGeometry(rect());
    page->show();
    if (fade) {
        _incoming = new QGraphicsOpacityEffect(page);
        _incoming->setOpacity(0);
        page->setGraphicsEffect(_incoming);
        _snapshot->show();
        _snapshot->raise();
        _fade.start();
    }
}

void SectionFader::finishFade() {
    _snapshot->hide();
    _snapshot->picture = QPixmap();
    if (_page && _incoming)
        _page->setGraphicsEffect(nullptr); // deletes the effect
    _incoming = nullptr;
}

void SectionFader::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (_page)
        _page->setGeometry(rect());
    _snapshot->setGeometry(rect());
}

} // namespace quorvel
