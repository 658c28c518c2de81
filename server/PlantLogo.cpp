#include "server/PlantLogo.h"

#include <QtEndian>

#include <array>
#include <vector>

namespace server {

namespace {

constexpr int width = 200;
constexpr int height = 64;

// 5x7 glyphs of the characters a logo uses, one row per byte, leftmost pixel
// in bit 4.
struct Glyph
{
    char16_t c;
    std::array<quint8, 7> rows;
};

constexpr Glyph glyphs[] = {
    {u'0', {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e}},
    {u'1', {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e}},
    {u'2', {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f}},
    {u'3', {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e}},
    {u'4', {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02}},
    {u'5', {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e}},
    {u'6', {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e}},
    {u'7', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {u'8', {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e}},
    {u'9', {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c}},
    {u'C', {0x0e, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0e}},
    {u'D', {0x1c, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1c}},
    {u'F', {0x1f, 0x10, 0x10, 0x1e, 0x10, 0x10, 0x10}},
    {u'I', {0x0e, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e}},
    {u'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0c}},
    {u'R', {0x1e, 0x11, 0x11, 0x1e, 0x14, 0x12, 0x11}},
    {u'S', {0x0f, 0x10, 0x10, 0x0e, 0x01, 0x01, 0x1e}},
    {u'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0a, 0x04}},
};

const Glyph* glyphFor(char16_t c)
{
    for (const Glyph& g : glyphs)
        if (g.c == c)
            return &g;
    return nullptr; // drawn as a blank
}

// A white canvas, top row first, one 0xRRGGBB value per pixel.
class Canvas
{
public:
    Canvas() : pixels_(width * height, 0xffffff) {}

    void rect(int x0, int y0, int w, int h, unsigned colour)
    {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                set(x, y, colour);
    }
    void disc(int cx, int cy, int r, unsigned colour)
    {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    set(x, y, colour);
    }
    // Draws \a text with its top-left corner at (x, y), each glyph pixel
    // \a scale pixels wide; returns the x after the text.
    int text(QStringView text, int x, int y, int scale, unsigned colour)
    {
        for (const QChar c : text) {
            if (const Glyph* g = glyphFor(c.unicode()))
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g->rows[std::size_t(row)] & (0x10 >> col))
                            rect(x + col * scale, y + row * scale, scale, scale, colour);
            x += 6 * scale;
        }
        return x;
    }
    QByteArray bmp() const;

private:
    void set(int x, int y, unsigned colour)
    {
        if (x >= 0 && x < width && y >= 0 && y < height)
            pixels_[std::size_t(y * width + x)] = colour;
    }
    std::vector<unsigned> pixels_;
};

template <typename T> void append(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

QByteArray Canvas::bmp() const
{
    const int stride = (width * 3 + 3) / 4 * 4;
    const quint32 imageSize = quint32(stride * height);
    QByteArray out;
    out.reserve(int(54 + imageSize));
    out.append("BM", 2);
    append<quint32>(out, 54 + imageSize);
    append<quint32>(out, 0);
    append<quint32>(out, 54); // offset of the pixels
    append<quint32>(out, 40); // BITMAPINFOHEADER
    append<qint32>(out, width);
    append<qint32>(out, height); // positive: bottom row first
    append<quint16>(out, 1);
    append<quint16>(out, 24);
    append<quint32>(out, 0); // uncompressed
    append<quint32>(out, imageSize);
    append<qint32>(out, 2835); // 72 dpi
    append<qint32>(out, 2835);
    append<quint32>(out, 0);
    append<quint32>(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const unsigned p = pixels_[std::size_t(y * width + x)];
            out.append(char(p & 0xff)).append(char(p >> 8 & 0xff)).append(char(p >> 16 & 0xff));
        }
        out.append(QByteArray(stride - width * 3, '\0'));
    }
    return out;
}

} // namespace

QByteArray PlantLogo::bmp(QStringView initials, int sif, unsigned colour, unsigned accent)
{
    Canvas c;
    c.disc(32, 32, 30, colour);
    c.disc(32, 32, 25, accent);
    c.disc(32, 32, 22, colour);
    c.text(initials.left(2), 32 - 17, 32 - 10, 3, 0xffffff);
    c.rect(72, 14, 120, 4, accent);
    const int end = c.text(u"SIF", 72, 24, 2, colour);
    c.text(QString::number(sif), end + 8, 24, 2, colour);
    c.rect(72, 46, 120, 4, colour);
    return c.bmp();
}

} // namespace server
