#include "core/components/content_switch.h"

#include "core/components/busy_spinner.h"
#include "core/screen_kit/shown.h"

#include <QVBoxLayout>

namespace quorvel {

ContentSwitch::ContentSwitch(QWidget *content, QWidget *empty, QWidget *parent)
    : QWidget(parent), _content(content), _empty(empty), _loading(new QWidget(this)) {
    _loading->setObjectName(QStringLiteral("content-loading"));
    auto *loadingLayout = new QVBoxLayout(_loading);
    loadingLayout->setContentsMargins(0, 48, 0, 48);
    auto *spinner = new BusySpinner(32, _loading);
    spinner->setObjectName(QStringLiteral("content-loading-spinner"));
    loadingLayout->addWidget(spinner, 0, Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_loading);
    layout->addWidget(_empty);
    // At the top of the switch, at its own height: while a layout pass shrinks a list, the
    // switch still has its old height for a moment; centred in it, a virtualised list would see
    // its records out of view and give up the cards it shows, then take them back.
    layout->addWidget(_content, 0, Qt::AlignTop);
    _loading->hide();
    _empty->hide();
}

void ContentSwitch::setState(ContentState state) {
    _state = state;
    setShown(_loading, state == ContentState::loading);
    setShown(_empty, state == ContentState::empty);
    setShown(_content, state == ContentState::content);
}

} // namespace quorvel
