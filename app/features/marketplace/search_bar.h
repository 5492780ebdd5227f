#pragma once

#include <QWidget>

class QAction;
class QLineEdit;

namespace quorvel {

class AppStrings;
class BusyButton;

// The marketplace search: a text field with a search icon and, while it holds text, a clear
// button (a cross) at its end; beside it the outlined refresh button, which shows a spinner and is
// disabled while a refresh runs.
class SearchBar : public QWidget {
    Q_OBJECT
public:
    explicit SearchBar(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, bool refreshing);
    QLineEdit *field() const { return _field; }
    QAction *clearAction() const { return _clear; }
    BusyButton *refreshButton() const { return _refresh; }

Q_SIGNALS:
    void textChanged(const QString &text);
    void refreshRequested();

private:
    QLineEdit *_field;
    QAction *_searchIcon;
    QAction *_clear;
    BusyButton *_refresh;
};

} // namespace quorvel
