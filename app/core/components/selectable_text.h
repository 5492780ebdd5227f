#pragma once

#include <QColor>
#include <QFont>
#include <QTextEdit>

namespace quorvel {

// A read-only text that can be selected and copied whole (a delivered work's link, an account
// number), drawn without a field's frame. It wraps at word boundaries and, where a word is longer
// than the line (a long link), anywhere inside it; it is as high as its lines up to `maxLines`,
// then it scrolls. Links in it are not opened.
//
//     auto *link = new SelectableText(3);
//     link->setTextFont(themeFont(14, 600));
//     link->setTextColor(AppTheme::current().color(ColorRole::accent));
//     link->setPlainTextIfChanged(delivery.workUrl);
class SelectableText : public QTextEdit {
    Q_OBJECT
public:
    explicit SelectableText(int maxLines = 3, QWidget *parent = nullptr);

    void setPlainTextIfChanged(const QString &text);
    void setTextFont(const QFont &font);
    void setTextColor(const QColor &color);
    int maxLines() const { return _maxLines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int _maxLines;
    QString _text;
    mutable int _measuredWidth = -1;
    mutable int _measuredHeight = 0;
};

} // namespace quorvel
