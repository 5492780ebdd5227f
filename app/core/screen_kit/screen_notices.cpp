/*
 * Shows a result notice through the NoticeHost of a screen; the public functions differ in the
 * style they hand to showNotice(), which drops the notice when the screen is not mounted.
 */
#include "core/screen_kit/screen_notices.h"

#include "core/components/notice_host.h"

namespace quorvel {

bool isMounted(const QWidget *screen) {
    // isVisible() is also false while an ancestor is hidden, so a screen on a hidden page counts
    // as not mounted.
    return screen != nullptr && screen->isVisible();
}

namespace {

bool showNotice(const QPointer<QWidget> &screen, const QString &text, const NoticeStyle &style) {
    // The guarded pointer reads null once the screen is destroyed, so this test comes before a
    // host is looked up.
    if (!isMounted(screen))
        return false;
    NoticeHost::of(screen)->show(text, style);
    return true;
}

} // namespace

bool showSuccessNotice(const QPointer<QWidget> &screen, const QString &text) {
    return showNotice(screen, text, NoticeStyle::successGreen());
}

bool showErrorNotice(const QPointer<QWidget> &screen, const QString &text) {
    return showNotice(screen, text, NoticeStyle::error());
}

bool showPlainNotice(const QPointer<QWidget> &screen, const QString &text) {
    return showNotice(screen, text, NoticeStyle::plain());
}

bool showStandardNotice(const QPointer<QWidget> &screen, const QString &text) {
    return showNotice(screen, text, NoticeStyle::success());
}

bool showPlainErrorNotice(const QPointer<QWidget> &screen, const QString &text) {
    NoticeStyle style = NoticeStyle::error();
    style.floating = false;
    style.kind = QStringLiteral("plain-error");
    return showNotice(screen, text, style);
}

} // namespace quorvel
