#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A text of the game as a catalogue has it, for the tests to expect.

  catalogue_words.py CATALOGUE TEXT [PART...]
      prints TEXT's translation (TEXT itself where the catalogue has none)
      with %1, %2... filled by the PARTs, as the game fills them, and its
      spaces (no-break ones too) made plain, as atspi_view.py prints them
  catalogue_words.py --key CATALOGUE TEXT
      prints the access key the translation marks with "&", in lower case
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def translation(catalogue, english):
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        if context.findtext("name") != "Bingo":
            continue
        for message in context.iter("message"):
            if message.findtext("source") == english:
                return message.findtext("translation") or english
    return english


if sys.argv[1] == "--key":
    words = translation(sys.argv[2], sys.argv[3])
    print(words[words.index("&") + 1].lower())
else:
    parts = sys.argv[3:]
    words = translation(sys.argv[1], sys.argv[2])
    filled = re.sub(r"%([1-9][0-9]?)", lambda m: parts[int(m.group(1)) - 1], words)
    print(" ".join(filled.replace("&", "").split()))
