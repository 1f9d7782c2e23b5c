#!/usr/bin/env python3
"""Writes a product file ("box.id"): header, product name, registry subkey, a reserved line and the three
scrambled text blocks (notices, credits, agreement) that the about box shows.

Usage: mkboxid.py OUTPUT [--product NAME] [--subkey KEY]
"""
import argparse

# The reader undoes this with the same five characters (foundation/boxid.cpp).
KEY = b"QvXbx"

NOTICES = (
    "HalvoSCAN scanning wizard.\r\n"
    "Copyright (c) 2026 the HalvoSCAN developers. All rights reserved.\r\n"
    "This program is protected by copyright law. Copying or distributing it without permission is prohibited."
)
CREDITS = (
    "Scanner engine and TWAIN conversation\r\n"
    "Preview, crop and deskew\r\n"
    "Corrections and output\r\n"
    "Thanks to everybody who scanned a crooked page for us."
)
AGREEMENT = (
    "You may install and use this program on one computer at a time. You may not rent it out, "
    "take it apart or give it away without its documentation. The program comes as it is, without "
    "warranty of any kind."
)


def scramble(text: str) -> bytes:
    data = text.encode("latin-1")
    return bytes((b + KEY[i % len(KEY)]) & 0xFF for i, b in enumerate(data))


def block(word: str, text: str) -> bytes:
    body = scramble(text)
    return f"{word} {len(body)}\r\n".encode("ascii") + body


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--product", default="HalvoSCAN")
    parser.add_argument("--subkey", default="HalvoSCAN\\8.0")
    args = parser.parse_args()
    head = f"BOXID-3\r\n{args.product}\r\n{args.subkey}\r\nreserved\r\n".encode("latin-1")
    with open(args.output, "wb") as out:
        out.write(head + block("CW", NOTICES) + block("CRT", CREDITS) + block("LCN", AGREEMENT))


if __name__ == "__main__":
    main()
