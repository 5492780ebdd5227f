#pragma once

#include <QWidget>

namespace quorvel {

class BusySpinner;

// Shown while the stored session is being restored: a blank page with the product's sparkle icon
// above a small spinner, centred. No text, no input.
class SessionSplash : public QWidget {
    Q_OBJECT
public:
    explicit SessionSplash(QWidget *parent = nullptr);

    BusySpinner *spinner() const { return _spinner; }

private:
    BusySpinner *_spinner;
};

} // namespace quorvel
