#pragma once

#include <QWidget>

class QLabel;

namespace quorvel {

class AppStrings;

// The decorative product showcase beside the sign-in form on wide windows: a rounded card with a
// dark-blue-to-violet gradient, the sparkle, the title and subtitle, three feature rows and the
// footer line. It has no controls.
class LoginShowcase : public QWidget {
    Q_OBJECT
public:
    explicit LoginShowcase(QWidget *parent = nullptr);

    void retranslate(const AppStrings &strings);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_title;
    QLabel *_subtitle;
    QLabel *_features[3];
};

} // namespace quorvel
