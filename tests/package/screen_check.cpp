// Checks screenshots of the installed program's window: each must show the login screen with its
// text drawn, and screenshots taken in different languages must differ in their text:
//   screen_check <login-name.png>...
// The login screen is told from the session splash and the application shell by its showcase,
// a dark accent panel on the left (the splash and the shell are white there); text shows as
// dark pixels on the light sign-in form on the right. Exits 0 when every picture passes.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRect>

#include <cstdio>

namespace {

struct Shot {
    QString name;
    QImage image;
};

// The share of pixels in the area for which the test holds.
template <typename Test> double share(const QImage &image, const QRect &area, Test test) {
    qint64 hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            hits += test(image.pixel(x, y)) ? 1 : 0;
    return double(hits) / double(area.width()) / double(area.height());
}

// What is wrong with the picture as a login screen, or nothing.
QString loginProblem(const QImage &image) {
    if (image.width() < 980 || image.height() < 680)
        return QStringLiteral("the window is %1 x %2, smaller than the smallest window")
            .arg(image.width())
            .arg(image.height());
    const QRect showcase(image.width() / 10, image.height() / 4, image.width() / 6, image.height() / 2);
    const double dark = share(image, showcase, [](QRgb p) { return qGray(p) < 110; });
    if (dark < 0.6)
        return QStringLiteral("no dark showcase on the left (%1 % dark): not the login screen")
            .arg(int(dark * 100));
    const QRect form(image.width() * 6 / 10, image.height() / 8, image.width() * 3 / 10,
                     image.height() * 3 / 4);
    const double light = share(image, form, [](QRgb p) { return qGray(p) > 230; });
    const double ink = share(image, form, [](QRgb p) { return qGray(p) < 120; });
    if (light < 0.5)
        return QStringLiteral("no light sign-in form on the right (%1 % light)").arg(int(light * 100));
    if (ink < 0.003)
        return QStringLiteral("no text on the sign-in form (%1 ‰ ink)").arg(int(ink * 1000));
    return {};
}

// The share of pixels that differ between two pictures of the same size.
double difference(const QImage &a, const QImage &b) {
    const QRect all(0, 0, qMin(a.width(), b.width()), qMin(a.height(), b.height()));
    qint64 differing = 0;
    for (int y = 0; y < all.height(); ++y)
        for (int x = 0; x < all.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return double(differing) / double(all.width()) / double(all.height());
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    QList<Shot> shots;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QImage image(path);
        const QString name = QFileInfo(path).completeBaseName();
        const QString problem = image.isNull() ? QStringLiteral("cannot be read") : loginProblem(image);
        if (!problem.isEmpty()) {
            std::printf("%s: %s\n", qPrintable(name), qPrintable(problem));
            ++failures;
            continue;
        }
        std::printf("%s: login screen\n", qPrintable(name));
        shots.append({name, image.convertToFormat(QImage::Format_RGB32)});
    }
    // Pictures in different languages draw different texts. Two screenshots that match almost
    // pixel for pixel mean the language choice did not reach the screen.
    for (int i = 0; i < shots.size(); ++i) {
        for (int j = i + 1; j < shots.size(); ++j) {
            const double share = difference(shots[i].image, shots[j].image);
            const bool sameLanguage = shots[i].name.startsWith(QStringLiteral("login-first-start")) ||
                                      shots[j].name.startsWith(QStringLiteral("login-first-start"));
            if (!sameLanguage && share < 0.002) {
                std::printf("%s and %s show the same texts\n", qPrintable(shots[i].name),
                            qPrintable(shots[j].name));
                ++failures;
            }
        }
    }
    return failures == 0 && argc > 1 ? 0 : 1;
}
