#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvel {

class AppStrings;
class BusyButton;

// The amber strip under the shell's title bar while the member has no active payment QR code:
// a warning icon, the title, the description (left out when the strip's content is narrower than
// 620) and a "configure now" button. Pressing the strip or the button asks for the profile.
class PaymentQrReminder : public QWidget {
    Q_OBJECT
public:
    static constexpr int descriptionMinWidth = 620;

    explicit PaymentQrReminder(QWidget *parent = nullptr);

    void retranslate(const AppStrings &strings);
    bool descriptionShown() const;
    // The width of the strip's content, which decides whether the description shows.
    int contentWidth() const;
    QPushButton *actionButton() const;

Q_SIGNALS:
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateDescription();

    QLabel *_title;
    QLabel *_description;
    BusyButton *_action;
    bool _pressed = false;
};

} // namespace quorvel
