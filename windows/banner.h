#pragma once

#include "windows/widgets.h"

#include <QImage>
#include <QPainterPath>

namespace quizzle {

// The operation's banner over the problem row: the word ("Add", in the user's language)
// in rounded lettering, drawn with the two inks of a banner picture - its element "ink"
// for the letters, "rim" for their outline - over a soft shadow. The word is drawn as
// text so that it can be translated; a word too wide for the banner is set tighter, then
// smaller, down to a size that still reads at a glance. Screen readers meet it as a
// picture named by the word.
class Banner : public Picture
{
    Q_OBJECT
public:
    explicit Banner(QWidget* parent = nullptr);
    // picture names the SVG picture with the inks, as pictures() takes it.
    void setBanner(const QString& word, const QString& picture);
    const QString& word() const { return m_word; }
    // Where the lettering paints, outline and shadow included, in the widget's coordinates.
    QRectF paintedBounds() const;
    // The pixel size the word is set in.
    double letterSize() const;

    static constexpr int kSmallestLetterPixels = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The word's outline, laid out when first asked for: the four banners of the main
    // window are made at start-up, and only the one of a session is ever drawn.
    const QPainterPath& wordPath() const;
    void forgetLayout();
    // The word drawn, at the device pixel ratio given.
    QImage drawWord(qreal ratio) const;

    QString m_word;
    QString m_picture;
    mutable QFont m_font;
    mutable QPainterPath m_path;
    mutable bool m_laidOut = false;
    QImage m_drawn; // kept until the word, the size or the ratio changes
};

} // namespace quizzle
