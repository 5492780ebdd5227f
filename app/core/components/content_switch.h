#pragma once

#include <QWidget>

namespace quorvel {

class BusySpinner;

// What a list area shows.
enum class ContentState { loading, empty, content };

// A list area that shows exactly one of: a progress indicator, its empty-state panel, or its
// content. The indicator shows only while the section is loading and nothing is there yet; a
// reload of a list that has items keeps the items in view.
//
//     auto *area = new ContentSwitch(cardColumn, new EmptyStatePanel(icons::inbox));
//     area->setState(ContentSwitch::stateFor(controller->sectionLoading("skills"), visible.isEmpty()));
class ContentSwitch : public QWidget {
    Q_OBJECT
public:
    ContentSwitch(QWidget *content, QWidget *empty, QWidget *parent = nullptr);

    static ContentState stateFor(bool loading, bool empty) {
        if (!empty)
            return ContentState::content;
        return loading ? ContentState::loading : ContentState::empty;
    }

    void setState(ContentState state);
    ContentState state() const { return _state; }
    QWidget *content() const { return _content; }
    QWidget *emptyPanel() const { return _empty; }
    QWidget *loadingIndicator() const { return _loading; }

private:
    QWidget *_content;
    QWidget *_empty;
    QWidget *_loading;
    ContentState _state = ContentState::content;
};

} // namespace quorvel
