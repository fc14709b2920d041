// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/qt/players_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace bingo {

namespace {

// Where qt_add_translations puts the compiled catalogues among the
// program's resources, each named by its language: es.qm, pt_BR.qm.
const QString catalogueFolder = QStringLiteral(":/i18n/");

std::string translated(const std::string& english)
{
    return QCoreApplication::translate(gameTextContext, english.c_str()).toStdString();
}

} // namespace

QString inPlayersLanguage(const std::string& english)
{
    if (english.empty())
        return {};
    return QCoreApplication::translate(gameTextContext, english.c_str());
}

QString inPlayersLanguage(const Phrase& phrase)
{
    return QString::fromStdString(phrase.said(translated));
}

QString catalogueFor(const QStringList& playersLanguages)
{
    for (const QString& language : playersLanguages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // "pt-BR" and "de-AT" as lists give them; catalogues go by "pt_BR", "de".
        QString name = language;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const QString& tried : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            const QString catalogue = catalogueFolder + tried + QStringLiteral(".qm");
            if (QFileInfo::exists(catalogue))
                return catalogue;
        }
    }
    return {};
}

void speakPlayersLanguage(QCoreApplication& application)
{
    const QString catalogue = catalogueFor(QLocale::system().uiLanguages());
    if (catalogue.isEmpty())
        return;
    auto* translator = new QTranslator(&application);
    if (translator->load(catalogue))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace bingo
