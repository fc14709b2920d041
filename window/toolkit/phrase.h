// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bingo {

// Words the game says, in its own English, kept in the parts they are built
// of so that the binding can say them in the player's language: a text said
// whole ("Pause", "Card 1"), or words whose %1, %2... are filled by parts
// ("%1, %2, marked"), each a phrase itself. Numbers and column letters are
// kept as they are ("B 7").
class Phrase {
public:
    Phrase() = default;
    Phrase(std::string words) : text_(std::move(words)) {}
    Phrase(const char* words) : text_(words) {}
    Phrase(std::string words, std::vector<Phrase> parts)
        : text_(std::move(words)), parts_(std::move(parts)) {}
    static Phrase asIs(std::string text, std::vector<Phrase> parts = {})
    {
        Phrase kept(std::move(text), std::move(parts));
        kept.asIs_ = true;
        return kept;
    }

    // The parts one after another, a comma between each two.
    static Phrase listOf(std::vector<Phrase> parts)
    {
        std::string places;
        for (std::size_t part = 1; part <= parts.size(); ++part)
            places += (part == 1 ? "%" : ", %") + std::to_string(part);
        return asIs(std::move(places), std::move(parts));
    }

    // The phrase with its words put through inWords, its parts filled in.
    std::string said(const std::function<std::string(const std::string&)>& inWords) const
    {
        const std::string words = asIs_ || text_.empty() ? text_ : inWords(text_);
        std::string filled;
        for (std::size_t at = 0; at < words.size(); ++at) {
            // %1 to %99, as Qt's arg() reads them
            std::size_t end = at + 1;
            std::size_t part = 0;
            while (words[at] == '%' && end < words.size() && end < at + 3 &&
                   std::isdigit(static_cast<unsigned char>(words[end])))
                part = part * 10 + static_cast<std::size_t>(words[end++] - '0');
            if (part >= 1 && part <= parts_.size()) {
                filled += parts_[part - 1].said(inWords);
                at = end - 1;
            } else {
                filled += words[at];
            }
        }
        return filled;
    }
    std::string english() const
    {
        return said([](const std::string& words) { return words; });
    }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const Phrase& phrase, std::string_view english)
    {
        return phrase.english() == english;
    }
    friend std::ostream& operator<<(std::ostream& out, const Phrase& phrase)
    {
        return out << '"' << phrase.english() << '"';
    }

private:
    std::string text_;
    std::vector<Phrase> parts_;
    bool asIs_ = false;
};

} // namespace bingo
