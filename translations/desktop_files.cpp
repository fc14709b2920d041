// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/desktop_files.h"

#include <array>
#include <map>
#include <sstream>

namespace bingo {

namespace {

// Collects the translatable English texts of a desktop entry and its metainfo, and writes both
// files back out with the translations below their English originals. Both directions use the same
// parsers, entryText for the entry and translatedElements for the metainfo, so the English passed
// to a catalogue is spelled just as addDesktopTexts collected it. A change to how either parser
// trims or joins text therefore changes the lookup keys too. Nothing is kept between calls.
constexpr std::array<const char*, 4> translatedKeys{"Name", "GenericName", "Comment", "Keywords"};

// A final newline gives no extra empty line: "a\nb\n" and "a\nb" both become two lines. The
// writers below end each line with "\n" themselves.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The English text of a translated key's line, or "" for any other line.
std::string entryText(const std::string& line, std::string& key)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return {};
    // The key is set for untranslated keys too, such as "Exec", so callers go by the returned text
    // and not by the key. Only the first '=' splits the line; later ones stay in the value.
    key = line.substr(0, equals);
    // The whole key must match, so a line that is already localized, such as "Name[de]=...", is
    // not taken for English.
    for (const char* translated : translatedKeys)
        if (key == translated)
            return line.substr(equals + 1);
    return {};
}

// One element of the metainfo that is translated: its tag, English text,
// indentation and the line it ends on.
struct Element {
    std::string tag;
    std::string english;
    std::string indent;
    // Zero-based index into the lines; localizedMetainfo puts the translations right after it.
    std::size_t lastLine;
};

std::string unescaped(std::string text)
{
    // "&amp;" comes last so that the ampersand it yields cannot start another entity: "&amp;lt;"
    // ends as "&lt;", not "<".
    const std::array<std::pair<const char*, const char*>, 5> entities{
        {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), character);
    return text;
}

// Quotes stay as they are because the result becomes an element's content, never an attribute's
// value. Other bytes are copied one by one, which leaves UTF-8 sequences whole.
std::string escaped(const std::string& text)
{
    std::string xml;
    for (char c : text) {
        switch (c) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        default: xml += c;
        }
    }
    return xml;
}

// The component's summary, its description's paragraphs, the screenshot's
// caption and each keyword; the releases' notes stay English.
std::vector<Element> translatedElements(const std::vector<std::string>& lines)
{
    std::vector<Element> elements;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        const std::string indent = line.substr(0, start);
        const std::string trimmed = line.substr(start);
        if (trimmed.starts_with("<releases>"))
            break;
        // The tag is matched with its closing bracket, so "<p xml:lang=...>" and longer names that
        // begin with p are passed over. An element is found only where it opens its line.
        for (const std::string tag : {"summary", "p", "caption", "keyword"}) {
            const std::string open = "<" + tag + ">";
            const std::string close = "</" + tag + ">";
            if (!trimmed.starts_with(open))
                continue;
            std::string text = trimmed.substr(open.size());
            std::size_t last = at;
            // An element may span lines; they are joined with spaces until the closing tag turns
            // up or the lines run out.
            while (text.find(close) == std::string::npos && last + 1 < lines.size())
                text += " " + lines[++last];
            text = text.substr(0, text.find(close));
            // The paragraph as one line of words.
            std::istringstream words(text);
            std::string english;
            for (std::string word; words >> word;)
                english += (english.empty() ? "" : " ") + word;
            elements.push_back({tag, unescaped(english), indent, last});
            at = last;
        }
    }
    return elements;
}

} // namespace

void addDesktopTexts(TextsToTranslate& texts, const std::string& entry, const std::string& metainfo)
{
    for (const std::string& line : linesOf(entry)) {
        std::string key;
        const std::string english = entryText(line, key);
        const std::string note = key == "Keywords" ? ": words to search by, each ended by ;" : "";
        texts.add(desktopTextContext, english, "the desktop entry's " + key + note);
    }
    // Needs an entry for each tag translatedElements looks for, as notes.at throws on a missing
    // one.
    const std::map<std::string, std::string> notes{
        {"summary", "the metainfo's summary"},
        {"p", "the metainfo's description, a paragraph"},
        {"caption", "the metainfo's caption of the screenshot of a game"},
        {"keyword", "the metainfo's keywords: one word to search by"}};
    for (const Element& element : translatedElements(linesOf(metainfo)))
        texts.add(desktopTextContext, element.english, notes.at(element.tag));
}

std::string localizedEntry(const std::string& entry, const std::vector<Catalogue>& catalogues)
{
    std::string localized;
    for (const std::string& line : linesOf(entry)) {
        localized += line + "\n";
        std::string key;
        const std::string english = entryText(line, key);
        if (english.empty())
            continue;
        // A language without a translation gets no line, so desktops fall back to the English one.
        for (const Catalogue& catalogue : catalogues)
            if (const std::string words = catalogue.translate(english); !words.empty())
                localized += key + "[" + catalogue.language + "]=" + words + "\n";
    }
    return localized;
}

std::string localizedMetainfo(const std::string& metainfo, const std::vector<Catalogue>& catalogues)
{
    const std::vector<std::string> lines = linesOf(metainfo);
    const std::vector<Element> elements = translatedElements(lines);
    std::string localized;
    // One pass over the lines is enough, since the elements come in the order of their last lines
    // and no two share one.
    auto element = elements.begin();
    for (std::size_t at = 0; at < lines.size(); ++at) {
        localized += lines[at] + "\n";
        if (element == elements.end() || element->lastLine != at)
            continue;
        for (const Catalogue& catalogue : catalogues)
            if (const std::string words = catalogue.translate(element->english); !words.empty())
                localized += element->indent + "<" + element->tag + " xml:lang=\"" + catalogue.language +
                             "\">" + escaped(words) + "</" + element->tag + ">\n";
        ++element;
    }
    return localized;
}

} // namespace bingo
