#!/usr/bin/env python3
"""guidefont.py <TrueType font> <output>

Writes a copy of the font for the guides, under a family name of its own, whose
character map leaves out the CJK radicals. A PDF maps each glyph back to one
character, the lowest that the font maps to it: where a radical shares its glyph
with an ideograph (⼯ and 工), a search or a copy of the guide would find the radical.
"""
import sys

from fontTools.ttLib import TTFont

RADICALS = range(0x2E80, 0x2FE0)  # CJK radicals supplement and Kangxi radicals
FAMILY = "Velmora Guide Gothic"
POSTSCRIPT = "VelmoraGuideGothic"
# Name records: family, unique id, full name, PostScript name, typographic family.
NAMES = {1: FAMILY, 3: POSTSCRIPT, 4: FAMILY, 6: POSTSCRIPT, 16: FAMILY}

font = TTFont(sys.argv[1])
for table in font["cmap"].tables:
    mapping = getattr(table, "cmap", None)
    if mapping:
        for code in [code for code in mapping if code in RADICALS]:
            del mapping[code]
for record in font["name"].names:
    if record.nameID in NAMES:
        record.string = NAMES[record.nameID]
font.save(sys.argv[2])
