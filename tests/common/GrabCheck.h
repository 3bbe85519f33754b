#pragma once

#include <QImage>
#include <QSet>

// How many colours a picture holds, sampling every `step`-th pixel of every
// `step`-th row: a grab with something drawn on it, not one flat colour,
// holds many.
inline int colourCount(const QImage &image, int step = 3)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}
