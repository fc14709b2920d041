// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The build's side of the catalogues:
//   catalogue_tool texts OUT DESKTOP_ENTRY METAINFO
//       writes lupdate's input: every text to translate, once;
//   catalogue_tool desktop IN OUT LANGUAGE=QM...
//   catalogue_tool metainfo IN OUT LANGUAGE=QM...
//       writes the desktop entry or the metainfo in every language.
#include "translations/desktop_files.h"
#include "translations/game_texts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns command-line arguments into one of three jobs: collecting the texts to translate into a
// source for lupdate, or writing a desktop entry or metainfo file with its translations merged in.
// The main function picks the job from the first argument, reads the inputs whole through
// contents, and hands the result to write. Either helper throws on failure, and main turns that
// into a message and exit code 1; arguments that fit no job print the usage and give 2.
std::string contents(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    // Output is buffered, so a full disk may only show when it is flushed. A failed open is caught
    // here too, as the stream stays in its failed state.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    // Copied before Qt sees argc and argv, since QCoreApplication may remove options it recognises
    // from them.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 4 && arguments[0] == "texts") {
            bingo::TextsToTranslate texts;
            bingo::addGameTexts(texts);
            bingo::addDesktopTexts(texts, contents(arguments[2]), contents(arguments[3]));
            write(arguments[1], bingo::lupdateSource(texts));
            return 0;
        }
        if (arguments.size() >= 3 && (arguments[0] == "desktop" || arguments[0] == "metainfo")) {
            QCoreApplication application(argc, argv);
            // Held by pointer so that each translator stays put while the vector grows: the
            // catalogues below keep references to them. Declared before the catalogues, so it also
            // outlives them.
            std::vector<std::unique_ptr<QTranslator>> translators;
            std::vector<bingo::Catalogue> catalogues;
            for (std::size_t at = 3; at < arguments.size(); ++at) {
                // Splits at the first equals sign: "de=out/de.qm" gives the language "de" and the
                // file "out/de.qm". Without a sign the test below stops before substr is reached.
                const std::size_t equals = arguments[at].find('=');
                auto& translator = *translators.emplace_back(std::make_unique<QTranslator>());
                if (equals == std::string::npos ||
                    !translator.load(QString::fromStdString(arguments[at].substr(equals + 1))))
                    throw std::runtime_error("cannot load the catalogue " + arguments[at]);
                catalogues.push_back({arguments[at].substr(0, equals), [&translator](const std::string& english) {
                                          return translator.translate(bingo::desktopTextContext, english.c_str())
                                              .toStdString();
                                      }});
            }
            // Catalogues and input are all read before the output is opened, so a failure in any
            // of them leaves an existing output file as it was.
            const std::string in = contents(arguments[1]);
            write(arguments[2], arguments[0] == "desktop" ? bingo::localizedEntry(in, catalogues)
                                                          : bingo::localizedMetainfo(in, catalogues));
            return 0;
        }
    } catch (const std::exception& fault) {
        std::cerr << "catalogue_tool: " << fault.what() << "\n";
        return 1;
    }
    std::cerr << "usage: catalogue_tool texts OUT DESKTOP_ENTRY METAINFO\n"
                 "       catalogue_tool desktop|metainfo IN OUT LANGUAGE=QM...\n";
    return 2;
}
