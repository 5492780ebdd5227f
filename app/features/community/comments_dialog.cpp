/*
 * Shows one post's comments and sends new ones through the platform controller. The constructor
 * builds the widgets and starts load; load and submit both go through fetch, which replaces
 * _comments and has showComments bring the rows in step. The operations are coroutines that can
 * resume after the dialog has gone, so each checks its lifetime watch after a co_await before it
 * touches a member. Errors leave fetch as exceptions: load swallows them, submit turns them into
 * notices.
 */
#include "features/community/comments_dialog.h"

#include "core/components/busy_button.h"
#include "core/components/content_switch.h"
#include "core/components/text_label.h"
#include "core/components/wrapped_text.h"
#include "core/format/text_excerpt.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/label_text.h"
#include "core/screen_kit/screen_notices.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/community/community_figures.h"
#include "features/platform/platform_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// One comment: the author line over the text.
class CommentItem : public QWidget {
public:
    CommentItem() {
        setObjectName(QStringLiteral("comment-item"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 12, 0, 12);
        column->setSpacing(4);
        // The divider is not part of this item's own layout. showComments inserts it into the list
        // as a sibling just above the item, and has to show and hide it separately.
        divider = new QFrame;
        divider->setProperty("role", QStringLiteral("divider"));
        author = new QLabel;
        author->setObjectName(QStringLiteral("comment-author"));
        author->setTextFormat(Qt::PlainText);
        AppTheme::current().applyTextStyle(author, TextRole::labelLarge);
        text = new WrappedText;
        text->setObjectName(QStringLiteral("comment-text"));
        text->setTextStyle(TextRole::bodyMedium, AppTheme::current().color(ColorRole::text));
        column->addWidget(author);
        column->addWidget(text);
    }

    QFrame *divider;
    QLabel *author;
    WrappedText *text;
};

} // namespace

CommentsDialog::CommentsDialog(const AppStrings &s, PlatformController *controller, const CommunityPost &post,
                               QWidget *parent)
    : AppDialog(bodyWidth + 2 * padding, parent), _controller(controller), _post(post), _strings(s) {
    setObjectName(QStringLiteral("comments-dialog"));
    // The title is the member's text: shown as written, never as markup, and kept to a few lines.
    titleLabel()->setTextFormat(Qt::PlainText);
    setTitle(excerpt(post.title, titleMaxLength));
    // The tooltip carries a longer excerpt, up to 600, for titles cut short in the heading.
    setPlainToolTip(titleLabel(), excerpt(post.title, 600));

    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("comments-body"));
    // The fixed height keeps the dialog the same size whether it shows progress, the empty text or
    // a long list.
    frame->setFixedHeight(bodyHeight);
    frame->setMinimumWidth(std::min(bodyWidth, 280));
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("comments-scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *listWidget = new QWidget;
    listWidget->setObjectName(QStringLiteral("comments-list"));
    AppTheme::setSurface(listWidget, QStringLiteral("card"));
    _list = new QVBoxLayout(listWidget);
    _list->setContentsMargins(0, 0, 8, 0);
    _list->setSpacing(0);
    // The stretch stays the last entry of the list and pushes the rows to the top. showComments
    // relies on it when it inserts at count() - 1.
    _list->addStretch(1);
    _empty = new TextLabel;
    _empty->setObjectName(QStringLiteral("comments-empty"));
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setWordWrap(true);
    _empty->setText(s.t(QStringLiteral("noComments")));
    AppTheme::current().applyTextStyle(_empty, TextRole::bodyMedium);
    auto *emptyArea = new QWidget;
    auto *emptyColumn = new QVBoxLayout(emptyArea);
    emptyColumn->setContentsMargins(0, 0, 0, 0);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(_empty);
    emptyColumn->addStretch(1);
    _area = new ContentSwitch(listWidget, emptyArea);
    _area->setObjectName(QStringLiteral("comments-area"));
    _area->setState(ContentState::loading);
    scroll->setWidget(_area);
    column->addWidget(scroll, 1);

    auto *divider = new QFrame;
    divider->setProperty("role", QStringLiteral("divider"));
    column->addWidget(divider);
    auto *input = new QHBoxLayout;
    input->setSpacing(10);
    _field = new QLineEdit;
    _field->setObjectName(QStringLiteral("comment-field"));
    _field->setMaxLength(commentMaxLength);
    _field->setPlaceholderText(s.t(QStringLiteral("writeComment")));
    _field->setAccessibleName(s.t(QStringLiteral("writeComment")));
    input->addWidget(_field, 1);
    _send = new BusyButton(QStringLiteral("filled"), QLatin1String(icons::send));
    _send->setObjectName(QStringLiteral("comment-send"));
    _send->setAccessibleName(s.t(QStringLiteral("sendComment")));
    _send->setToolTip(s.t(QStringLiteral("sendComment")));
    input->addWidget(_send);
    column->addLayout(input);
    bodyLayout()->addWidget(frame);

    _close = addButton(QStringLiteral("outlined"));
    _close->setObjectName(QStringLiteral("comments-close"));
    _close->setLabel(s.t(QStringLiteral("close")));
    setCancelButton(_close);
    setInitialFocus(_field);
    connect(_close, &QPushButton::clicked, this, [this] { reject(); });
    connect(_send, &QPushButton::clicked, this, [this] { submit(); });
    connect(_field, &QLineEdit::returnPressed, this, [this] { submit(); });

    // This stays last: the coroutine runs inside the constructor up to its first suspension, and
    // with a null controller it runs to its end, calling showComments on _list and _area.
    load();
}

CommentsDialog::~CommentsDialog() {
    _lifetime.end();
}

QList<WrappedText *> CommentsDialog::commentTexts() const {
    // _items can be longer than _comments, because surplus rows are hidden and kept; the double
    // bound leaves those out. The cast holds because showComments appends nothing but CommentItem
    // objects.
    QList<WrappedText *> texts;
    for (qsizetype i = 0; i < _comments.size() && i < _items.size(); ++i)
        texts.append(static_cast<CommentItem *>(_items.at(i))->text);
    return texts;
}

QCoro::Task<void> CommentsDialog::fetch() {
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<PlatformController> controller = _controller;
    if (!controller)
        co_return;
    // The ticket is taken before the request goes out, so it records the order of asking, not of
    // answering. If the opening load is still waiting when the fetch after a new comment is
    // answered, the older page is refused on arrival.
    const quint64 ticket = _order.ticket();
    const CursorPage<CommunityComment> page = co_await controller->communityComments(_post.id);
    // The watch is tested first, since isFinished() may not be called on a destroyed dialog.
    if (!alive || isFinished())
        co_return; // closed meanwhile: the answer is no longer wanted
    if (!_order.admit(ticket))
        co_return; // a page fetched later is already shown
    // The page replaces the whole list; nothing is merged with the earlier comments.
    _comments = page.items;
    showComments();
}

QCoro::Task<void> CommentsDialog::load() {
    const Lifetime::Watch alive = _lifetime.watch();
    try {
        co_await fetch();
    } catch (...) {
        // A failed load leaves the list as it was; the member can send a comment or close.
    }
    if (!alive)
        co_return;
    // When fetch called showComments, _loading was still true and the area kept its progress
    // state. Clearing the flag and showing again switches to the comments or the empty text, after
    // a failure too.
    _loading = false;
    showComments();
}

QCoro::Task<void> CommentsDialog::submit() {
    // The raw text is kept beside the trimmed one for the comparison after sending. With "hi " in
    // the field, "hi" is sent; the field is cleared if it still reads "hi ", but left alone if it
    // now reads "hi all".
    const QString typed = _field->text();
    const QString content = typed.trimmed();
    if (content.isEmpty() || !_controller)
        co_return;
    const Lifetime::Watch alive = _lifetime.watch();
    QPointer<QWidget> self(this);
    QPointer<PlatformController> controller = _controller;
    try {
        co_await controller->createCommunityComment(_post.id, content);
    } catch (...) {
        if (alive)
            showPlainNotice(self, PlatformController::messageFor(std::current_exception()));
        co_return;
    }
    if (!alive)
        co_return;
    // Whatever the member typed while the comment was on its way stays.
    if (_field->text() == typed)
        _field->clear();
    try {
        // fetch is used rather than load, because load would swallow the error. A failure here
        // concerns the reload alone: the comment has been accepted by then and the field already
        // handled.
        co_await fetch();
    } catch (...) {
        if (alive)
            showPlainNotice(self, PlatformController::messageFor(std::current_exception()));
    }
}

void CommentsDialog::showComments() {
    // Rows are added when short and never removed. Going from five comments to three leaves the
    // last two rows hidden, ready for reuse.
    while (_items.size() < _comments.size()) {
        auto *item = new CommentItem;
        // Both inserts land just before the closing stretch, giving the order divider, item,
        // divider, item.
        _list->insertWidget(_list->count() - 1, item->divider);
        _list->insertWidget(_list->count() - 1, item);
        _items.append(item);
    }
    for (qsizetype i = 0; i < _items.size(); ++i) {
        auto *item = static_cast<CommentItem *>(_items.at(i));
        const bool used = i < _comments.size();
        item->setVisible(used);
        // The first row has no divider above it, so three comments show two dividers.
        item->divider->setVisible(used && i > 0);
        if (!used)
            continue;
        const CommunityComment &comment = _comments.at(i);
        item->author->setText(authorLine(_strings, comment.authorAccountId));
        item->text->setText(comment.content);
    }
    // Loading takes precedence over the content, even when comments have already arrived.
    if (_loading)
        _area->setState(ContentState::loading);
    else
        _area->setState(_comments.isEmpty() ? ContentState::empty : ContentState::content);
}

} // namespace quorvel
