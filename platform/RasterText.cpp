#include "platform/RasterText.h"

#include "platform/RasterImage.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The reference font's size: 9 points at 96 dots per inch.
constexpr int FontPixels = 12;

QFont TextFont()
{
    QFont font;
    font.setFamilies({"Noto Sans Mono CJK JP", "ＭＳ ゴシック", "MS Gothic", "monospace"});
    font.setPixelSize(FontPixels);
    font.setStyleStrategy(QFont::NoAntialias); // white stays white: every pixel is text or box
    return font;
}

// h: the character height of the font the text is drawn with, as the font
// system matched it: its em in pixels.
int CharacterHeight(const QFont& font) { return QFontInfo(font).pixelSize(); }

// The baseline's distance from the top of a box h high, shared between the
// font's ascent and descent as the font shares its line.
int Baseline(const QFont& font, int h)
{
    const QFontMetrics metrics(font);
    const int line = metrics.ascent() + metrics.descent();
    return line > 0 ? (h * metrics.ascent() + line / 2) / line : h;
}

QColor ColorOf(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

} // namespace

TRasterCanvas::TRasterCanvas(Raster& picture) : picture_(picture)
{
    QImage view = ImageOverRaster(picture);
    if (view.isNull()) return; // an empty picture takes no text
    image_ = std::make_unique<QImage>(std::move(view));
    painter_ = std::make_unique<QPainter>(image_.get());
    const QFont font = TextFont();
    painter_->setFont(font);
    height_ = CharacterHeight(font);
    baseline_ = Baseline(font, height_);
}

TRasterCanvas::~TRasterCanvas()
{
    if (painter_) painter_->end();
}

int TRasterCanvas::TextHeight() { return CharacterHeight(TextFont()); }

void TRasterCanvas::TextOut(int x, int y, const std::string& text)
{
    if (!painter_) return;
    const QString q = QString::fromStdString(text);
    const QRect box(x, y, painter_->fontMetrics().horizontalAdvance(q), height_);
    picture_.MarkTouched({box.left(), box.top(), box.left() + box.width(), box.top() + box.height()});
    painter_->fillRect(box, ColorOf(BrushColor));
    painter_->save();
    painter_->setClipRect(box); // a glyph's tail stays inside its box
    painter_->setPen(ColorOf(FontColor));
    painter_->drawText(x, y + baseline_, q);
    painter_->restore();
}
