#!/usr/bin/env python3
"""wine-output.py < output.txt
Writes Qt Test's text from a Windows test that ran in Japanese as UTF-8. What went through
the system's code page (932) comes as Shift_JIS, the test's own text (the names of its data
rows, literal messages) as the UTF-8 of its source, and one line may hold both."""
import re
import sys

# Two or more characters of UTF-8 in a row: Shift_JIS seldom looks like that.
UTF8_RUN = re.compile(rb"(?:[\xc2-\xdf][\x80-\xbf]|[\xe0-\xef][\x80-\xbf]{2}|[\xf0-\xf4][\x80-\xbf]{3}){2,}")


def shift_jis_width(byte):
    return 2 if 0x81 <= byte <= 0x9F or 0xE0 <= byte <= 0xFC else 1


def decode(line):
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        pass
    parts, i = [], 0
    while i < len(line):
        run = UTF8_RUN.match(line, i)
        if run:
            parts.append(run.group().decode("utf-8"))
            i = run.end()
            continue
        width = shift_jis_width(line[i])
        parts.append(line[i : i + width].decode("cp932", errors="replace"))
        i += width
    return "".join(parts)


for raw in sys.stdin.buffer:
    sys.stdout.write(decode(raw.rstrip(b"\r\n")) + "\n")
