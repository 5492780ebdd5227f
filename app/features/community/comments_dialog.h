#pragma once

#include "core/components/app_dialog.h"
#include "core/localization/app_strings.h"
#include "data/models/social_models.h"
#include "features/platform/lifetime.h"
#include "features/platform/load_sequence.h"

#include <QList>
#include <QPointer>

#include <QCoro/QCoroTask>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace quorvel {

class BusyButton;
class ContentSwitch;
class PlatformController;
class WrappedText;

// The comments of one post, titled with the post's title, with a body 620 wide and 480 high: the
// list (a progress indicator while the first load runs, `noComments` when there are none, else
// each comment's author line over its text, divided), and under it the field for a new comment
// (2000 characters at most, no counter) with its send button. The comments load when the dialog
// opens and again after each comment it sends. Its only button closes it.
//
// A failed first load shows no notice (the list stays empty); a failed comment or reload shows a
// plain notice, and a failed comment keeps the field's text.
class CommentsDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int bodyWidth = 620;
    static constexpr int bodyHeight = 480;
    static constexpr int commentMaxLength = 2000;
    static constexpr int titleMaxLength = 120;

    CommentsDialog(const AppStrings &strings, PlatformController *controller, const CommunityPost &post,
                   QWidget *parent = nullptr);
    ~CommentsDialog() override;

    qint64 postId() const { return _post.id; }
    bool isLoading() const { return _loading; }
    QList<CommunityComment> comments() const { return _comments; }

    // Loads the comments; the first load runs when the dialog is constructed.
    QCoro::Task<void> load();
    // Sends the field's text as a comment (nothing when it is blank), then loads again.
    QCoro::Task<void> submit();

    ContentSwitch *listArea() const { return _area; }
    QLabel *emptyLabel() const { return _empty; }
    QLineEdit *commentField() const { return _field; }
    BusyButton *sendButton() const { return _send; }
    BusyButton *closeButton() const { return _close; }
    // The shown comments' texts, in order.
    QList<WrappedText *> commentTexts() const;

private:
    QCoro::Task<void> fetch();
    void showComments();

    // Ended first thing in the destructor: a reply that arrives after the dialog closed is dropped.
    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    CommunityPost _post;
    AppStrings _strings;
    QList<CommunityComment> _comments;
    // The page fetched on opening may arrive after the one fetched after a new comment.
    LoadSequence _order;
    bool _loading = true;

    ContentSwitch *_area;
    QVBoxLayout *_list;
    QLabel *_empty;
    QLineEdit *_field;
    BusyButton *_send;
    BusyButton *_close;
    QList<QWidget *> _items;
};

} // namespace quorvel
