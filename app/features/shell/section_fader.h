#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class QGraphicsOpacityEffect;

namespace quorvel {

// Holds the current section's screen and cross-fades to a new one in 220 ms: the incoming screen
// fades in (ease-out cubic) while a snapshot of the outgoing one fades out above it (ease-in
// cubic). The outgoing screen is hidden at once and deleted when control returns to the event loop,
// so its state goes with it and a control of its own may switch the section.
class SectionFader : public QWidget {
    Q_OBJECT
public:
    static constexpr int fadeMs = 220;

    explicit SectionFader(QWidget *parent = nullptr);

    // Shows `page` (taking ownership); with `animate` false it appears at once.
    void setPage(QWidget *page, bool animate);
    QWidget *page() const { return _page; }
    bool isFading() const { return _fade.state() == QAbstractAnimation::Running; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Snapshot;
    void finishFade();

    QPointer<QWidget> _page;
    Snapshot *_snapshot;
    QGraphicsOpacityEffect *_incoming = nullptr;
    QVariantAnimation _fade;
};

} // namespace quorvel
