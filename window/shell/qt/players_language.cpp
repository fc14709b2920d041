// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/shell/qt/players_language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <unordered_map>

namespace bingo {

namespace {

// Where qt_add_translations puts the compiled catalogues among the
// program's resources, each named by its language: es.qm, pt_BR.qm.
const QString catalogueFolder = QStringLiteral(":/i18n/");

// Each text as looked up once. A New shows some 250 texts, most of them the
// same few words, and a look-up through Qt's catalogues (and the copies to
// and from std::string) cost a third of its time. A catalogue installed or
// removed sends the application a LanguageChange, which empties it.
class LookedUp final : public QObject {
public:
    using QObject::QObject;

    // The application's own; none before there is an application.
    static LookedUp* texts()
    {
        static QPointer<LookedUp> made;
        QCoreApplication* application = QCoreApplication::instance();
        if (made == nullptr && application != nullptr) {
            made = new LookedUp(application);
            application->installEventFilter(made);
        }
        return made;
    }

    const QString& shown(const std::string& english)
    {
        auto [at, added] = shown_.try_emplace(english);
        if (added)
            at->second = QCoreApplication::translate(gameTextContext, english.c_str());
        return at->second;
    }
    const std::string& said(const std::string& english)
    {
        auto [at, added] = said_.try_emplace(english);
        if (added)
            at->second = shown(english).toStdString();
        return at->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
            shown_.clear();
            said_.clear();
        }
        return false;
    }

private:
    std::unordered_map<std::string, QString> shown_;
    std::unordered_map<std::string, std::string> said_;
};

} // namespace

QString inPlayersLanguage(const std::string& english)
{
    if (english.empty())
        return {};
    if (LookedUp* texts = LookedUp::texts())
        return texts->shown(english);
    return QCoreApplication::translate(gameTextContext, english.c_str());
}

QString inPlayersLanguage(const Phrase& phrase)
{
    LookedUp* texts = LookedUp::texts();
    if (texts == nullptr)
        return QString::fromStdString(phrase.english());
    return QString::fromStdString(
        phrase.said([texts](const std::string& english) { return texts->said(english); }));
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
