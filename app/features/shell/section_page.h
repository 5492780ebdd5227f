#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>

#include "core/screen_kit/coalesced_call.h"

class QPushButton;

namespace quorvel {

class AppStrings;
class PageHeader;
class PlatformController;

// A section of the shell shown by its page header alone, until the section's own screen takes its
// place: the eyebrow, title, subtitle and action of that screen. Actions that need only the
// controller work (refresh, the skills and notifications loads, sign-out); the two that open the
// screen's own dialogs (post a task, create a post) are shown disabled.
class SectionPage : public QWidget {
    Q_OBJECT
public:
    SectionPage(int section, PlatformController *controller, QWidget *parent = nullptr);

    int section() const { return _section; }
    PageHeader *header() const { return _header; }

private:
    void sync();
    QWidget *createAction();
    void runFromAction(std::function<QCoro::Task<void>()> operation);

    int _section;
    QPointer<PlatformController> _controller;
    PageHeader *_header;
    QPushButton *_primary = nullptr;
    QPushButton *_secondary = nullptr;
    bool _unreadOnly = false;
    CoalescedCall _sync{this, [this] { sync(); }};
};

} // namespace quorvel
