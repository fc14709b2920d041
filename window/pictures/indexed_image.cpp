// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/pictures/indexed_image.h"

#include <cstdint>
#include <cstring>

namespace bingo {

namespace {

// Flattens an indexed image into one block of bytes and rebuilds it. packIndexedImage writes
// header, colour table and rows in the order in which unpackIndexedImage reads them, so a change
// to Header or to either function must be matched in the other.
constexpr char magic[4] = {'B', 'I', 'M', 'G'};

// Copied to and from the block as raw bytes, so the order and size of these fields are the stored
// format: 16 bytes in all.
struct Header {
    char magic[4];
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t colours;
};

} // namespace

QByteArray packIndexedImage(const QImage& image)
{
    const QImage indexed = image.format() == QImage::Format_Indexed8
                               ? image
                               : image.convertToFormat(QImage::Format_Indexed8);
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.width = static_cast<std::uint32_t>(indexed.width());
    header.height = static_cast<std::uint32_t>(indexed.height());
    header.colours = static_cast<std::uint32_t>(indexed.colorCount());
    QByteArray packed(reinterpret_cast<const char*>(&header), sizeof header);
    const QList<QRgb> colours = indexed.colorTable();
    packed.append(reinterpret_cast<const char*>(colours.constData()),
                  colours.size() * static_cast<qsizetype>(sizeof(QRgb)));
    // Copied row by row because QImage pads each line to a multiple of 4 bytes: a row 165 pixels
    // wide takes 168 bytes in memory but 165 here.
    for (int y = 0; y < indexed.height(); ++y)
        packed.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());
    return packed;
}

QImage unpackIndexedImage(const uchar* data, qsizetype size)
{
    Header header{};
    if (data == nullptr || size < static_cast<qsizetype>(sizeof header))
        return {};
    // Copied out rather than read through a cast pointer, as data need not be aligned for Header.
    std::memcpy(&header, data, sizeof header);
    // For 165 x 278 pixels and 256 colours this is 16 + 1024 + 45870 = 46910 bytes. A block that
    // is shorter or longer gives a null image.
    const qsizetype expected = static_cast<qsizetype>(sizeof header) +
                               qsizetype(header.colours) * qsizetype(sizeof(QRgb)) +
                               qsizetype(header.width) * qsizetype(header.height);
    if (std::memcmp(header.magic, magic, sizeof magic) != 0 || header.colours > 256 ||
        size != expected)
        return {};
    QList<QRgb> colours(header.colours);
    const uchar* at = data + sizeof header;
    std::memcpy(colours.data(), at, colours.size() * sizeof(QRgb));
    at += colours.size() * sizeof(QRgb);
    QImage image(static_cast<int>(header.width), static_cast<int>(header.height),
                 QImage::Format_Indexed8);
    image.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y, at += header.width)
        std::memcpy(image.scanLine(y), at, header.width);
    return image;
}

} // namespace bingo
