#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace quorvel {

// The success and error notices of a screen's operations. A notice is shown only while the
// screen is still mounted (it exists and is shown in its window): a result that arrives after the
// member left the screen is dropped. Both return whether the notice was shown.
//
//     QPointer<QWidget> self(this);
//     try { co_await controller->claim(id); showSuccessNotice(self, strings.t("operationSuccess")); }
//     catch (...) { showErrorNotice(self, PlatformController::messageFor(std::current_exception())); }
//
// Success: green (17A673) with a white check-circle icon; error: red (E5484D), white text.
bool showSuccessNotice(const QPointer<QWidget> &screen, const QString &text);
bool showErrorNotice(const QPointer<QWidget> &screen, const QString &text);
// The plain bar in the standard colours (messages inside dialogs, the comments dialog).
bool showPlainNotice(const QPointer<QWidget> &screen, const QString &text);
// The floating bar in the standard colours: the success notice of the skill store and the community.
bool showStandardNotice(const QPointer<QWidget> &screen, const QString &text);
// The plain bar on the error colour: failures the message centre reports on its bottom edge.
bool showPlainErrorNotice(const QPointer<QWidget> &screen, const QString &text);

// Whether a screen still stands in its window.
bool isMounted(const QWidget *screen);

} // namespace quorvel
