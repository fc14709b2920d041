// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

// An 8-bit indexed picture stored as it lies in memory: "BIMG", width,
// height and number of colours (32 bits each, in the machine's order), the
// colour table (32-bit ARGB) and the rows of colour indices. Unpacking is a
// copy: no image reader, so the start path never scans for image plugins.
namespace bingo {

QByteArray packIndexedImage(const QImage& image);

// A null image if data is not a packed picture.
QImage unpackIndexedImage(const uchar* data, qsizetype size);

} // namespace bingo
