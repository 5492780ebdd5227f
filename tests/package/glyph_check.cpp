// Lays out every translated text of the interface catalogues in the application's own font (its
// family list with the system's fallbacks) and reports each text that needs a glyph no installed
// font has, which a person would see as an empty box:
//   glyph_check <catalogue.ts>...
// Runs inside the freshly installed system, so it checks the fonts the package's dependencies
// brought. Exits 0 when every text can be drawn, 1 when one cannot, 2 on unreadable input.
#include "core/theme/app_theme.h"
#include "support/text/glyph_coverage.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstdio>

using namespace quorvel;

namespace {

// The texts of a Qt Linguist catalogue that the program shows: every finished or unfinished
// translation, without the obsolete ones.
bool readTranslations(const QString &path, QStringList &texts) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("translation"))
            continue;
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (type != QLatin1String("obsolete") && type != QLatin1String("vanished") && !text.isEmpty())
            texts.append(text);
    }
    return !xml.hasError();
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    const QFont font = AppTheme::light().baseFont();
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QStringList texts;
        if (!readTranslations(path, texts) || texts.isEmpty()) {
            std::fprintf(stderr, "glyph_check: cannot read texts from %s\n", qPrintable(path));
            return 2;
        }
        int catalogueFailures = 0;
        for (const QString &text : texts) {
            const QStringList missing = test::undrawableCharacters(font, text);
            if (missing.isEmpty())
                continue;
            ++catalogueFailures;
            std::printf("%s: no font draws %s in \"%s\"\n", qPrintable(QFileInfo(path).fileName()),
                        qPrintable(missing.join(QLatin1Char(' '))), qPrintable(text.left(60)));
        }
        std::printf("%s: %lld texts, %d not drawable\n", qPrintable(QFileInfo(path).fileName()),
                    static_cast<long long>(texts.size()), catalogueFailures);
        failures += catalogueFailures;
    }
    return failures == 0 ? 0 : 1;
}
