// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Floor (a): the least a Qt Widgets program can do in the splash's place:
// one label in a window of the splash's size, centred, then nothing.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool);
    window.setWindowTitle(QStringLiteral(" "));
    window.setFixedSize(446, 273); // the splash's client area
    QLabel label(QStringLiteral("Tarnwick"), &window);
    label.move(192, 40);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
    window.show();
    return QApplication::exec();
}
