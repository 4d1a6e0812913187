#!/usr/bin/env python3
"""Writes the shipped text tables and the C++ sources generated from the key order.

Inputs (beside this script):
  key_order.txt         the written key order, expanded by expand_key_order.py
  english.json          KEY -> English text, every key in place order ("" for unusedN places)
  <slug>.json           optional, one per language: KEY -> translated text, overriding English
                        (slug as in LANGUAGES below, e.g. arabic.json, portuguese-brazil.json)

Outputs:
  src/text/language_key_order.inc        the key of each place (as expand_key_order.py writes it)
  assets/text/languages/NN-<slug>.xml    one table per language id 0 to 40
  assets/text/languages/manifest.json    id, file, language, direction, translated
  src/text/language_data_fields.inc      the LanguageText fields of LanguageData
  src/text/language_data_places.inc      member pointer of each place, in place order
  src/text/english_texts.inc             the English text of each place (the lookup fallback)
  src/text/language_containers.inc       the shipped LanguageContainer list, by id

A table is read by position, so every table holds exactly one element per place and nothing
else (no comment: it would take a place). Translations must keep the English text's "\\n" count
and its leading and trailing spaces, since texts are composed by concatenation.

    python3 tools/text/build_tables.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
from expand_key_order import expand, write_key_order  # noqa: E402

# id, LanguageName (the picker entry's name), file slug, written right to left.
# Ids 0, 34, 38 and 39 have no language of their own and hold the English table.
LANGUAGES = [
    (0, "Spare", "spare", False),
    (1, "English", "english", False),
    (2, "Arabic", "arabic", True),
    (3, "Hebrew", "hebrew", True),
    (4, "Spanish", "spanish", False),
    (5, "Turkish", "turkish", False),
    (6, "Vietnamese", "vietnamese", False),
    (7, "Russian", "russian", False),
    (8, "Indonesian", "indonesian", False),
    (9, "Romanian", "romanian", False),
    (10, "French", "french", False),
    (11, "German", "german", False),
    (12, "Dutch", "dutch", False),
    (13, "Italian", "italian", False),
    (14, "Portuguese", "portuguese", False),
    (15, "ChineseS", "chinese-simplified", False),
    (16, "Bangla", "bangla", False),
    (17, "Slovak", "slovak", False),
    (18, "Persian", "persian", True),
    (19, "Greek", "greek", False),
    (20, "Polish", "polish", False),
    (21, "ChineseT", "chinese-traditional", False),
    (22, "Urdu", "urdu", True),
    (23, "Georgian", "georgian", False),
    (24, "Bosnian", "bosnian", False),
    (25, "Serbian", "serbian", False),
    (26, "Malay", "malay", False),
    (27, "Hungarian", "hungarian", False),
    (28, "Czech", "czech", False),
    (29, "Latvian", "latvian", False),
    (30, "Azerbaijani", "azerbaijani", False),
    (31, "Albanian", "albanian", False),
    (32, "Uzbek", "uzbek", False),
    (33, "Bulgarian", "bulgarian", False),
    (34, "Spare", "spare", False),
    (35, "Thai", "thai", False),
    (36, "Korean", "korean", False),
    (37, "Hindi", "hindi", False),
    (38, "Spare", "spare", False),
    (39, "Spare", "spare", False),
    (40, "PortugueseBrazil", "portuguese-brazil", False),
]
ENGLISH_IDS = {0, 1, 34, 38, 39}

# Fields declared away from their place (the reading goes by place regardless):
# field -> the field it is declared right after.
DECLARED_AFTER = {
    "GAMEDETX196": "GAMEDETX734",
    "MULTIPL106": None,  # declared right before MULTIPL105
    "TEXT_LANG_26": "new_option_19",
}
DECLARED_BEFORE = {"MULTIPL106": "MULTIPL105"}
# Fields that bear the key alone, without the leading underscore.
BARE_FIELDS = {"app_name", "facebook_app_id", "fb_login_protocol_scheme"}

XML_NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_.-]*\Z")
XML_BAD_CHAR = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")


def fail(message):
    raise SystemExit(f"build_tables: {message}")


def field_name(key):
    return key if key in BARE_FIELDS else "_" + key


def is_read(key):
    return not key.startswith("unused")


def xml_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def cpp_literal(text):
    out = ['"']
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif 0x20 <= byte < 0x7F:
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")  # octal: at most three digits, never swallows the next
    out.append('"')
    return "".join(out)


def leading(text):
    return text[: len(text) - len(text.lstrip(" "))]


def trailing(text):
    return text[len(text.rstrip(" ")):]


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def check_text(key, text, where):
    if not isinstance(text, str):
        fail(f"{where}: {key} is not a text")
    if XML_BAD_CHAR.search(text):
        fail(f"{where}: {key} holds a character XML cannot carry")
    if is_read(key) and not text.strip():
        fail(f"{where}: {key} is empty or only spaces (the table reader would drop it)")


def check_translation(key, english, text, where):
    check_text(key, text, where)
    if text.count("\\n") != english.count("\\n"):
        fail(f"{where}: {key} has {text.count(chr(92) + 'n')} line breaks, English has {english.count(chr(92) + 'n')}")
    if leading(text) != leading(english) or trailing(text) != trailing(english):
        fail(f"{where}: {key} does not keep the English text's leading and trailing spaces")


def table_xml(keys, texts):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<resources>"]
    for key in keys:
        text = texts[key]
        lines.append(f"  <{key}>{xml_escape(text)}</{key}>" if text else f"  <{key}/>")
    lines.append("</resources>")
    return "\n".join(lines) + "\n"


def declaration_order(keys):
    order = [k for k in keys if k not in DECLARED_AFTER]
    for key, after in DECLARED_AFTER.items():
        if after is not None:
            order.insert(order.index(after) + 1, key)
        else:
            order.insert(order.index(DECLARED_BEFORE[key]), key)
    assert sorted(order) == sorted(keys)
    return order


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    with open(os.path.join(HERE, "key_order.txt"), encoding="utf-8") as f:
        keys = expand(f.read())
    for key in keys:
        if not XML_NAME.match(key) or key.lower().startswith("xml"):
            fail(f"{key} is not usable as an element name")

    # The place count is written by hand in the C++ header; every generated table must match it.
    with open(os.path.join(ROOT, "src", "text", "language_text.h"), encoding="utf-8") as f:
        count = re.search(r"kLanguagePlaceCount = (\d+);", f.read())
    if not count or int(count.group(1)) != len(keys):
        fail(f"src/text/language_text.h: kLanguagePlaceCount must be {len(keys)}, the places of the key order")

    english = load_json(os.path.join(HERE, "english.json"))
    if list(english) != keys:
        fail("english.json does not hold exactly the keys of the key order, in place order")
    for key in keys:
        check_text(key, english[key], "english.json")

    tables_dir = os.path.join(ROOT, "assets", "text", "languages")
    manifest = []
    for lang_id, name, slug, rtl in LANGUAGES:
        texts = dict(english)
        translated = lang_id in ENGLISH_IDS
        override_path = os.path.join(HERE, f"{slug}.json")
        if lang_id not in ENGLISH_IDS and os.path.exists(override_path):
            overrides = load_json(override_path)
            unknown = [k for k in overrides if k not in english]
            if unknown:
                fail(f"{slug}.json: keys not in the key order: {unknown[:5]}")
            for key, text in overrides.items():
                if is_read(key):
                    check_translation(key, english[key], text, f"{slug}.json")
                    texts[key] = text
            # The non-prose keys (the app's name and its sign-in ids) stay English everywhere.
            translated = all(k in overrides for k in keys if is_read(k) and k not in BARE_FIELDS)
        file_name = f"{lang_id:02d}-{slug}.xml"
        write(os.path.join(tables_dir, file_name), table_xml(keys, texts))
        manifest.append({
            "id": lang_id,
            "file": file_name,
            "languageName": name,
            "language": "English" if lang_id in ENGLISH_IDS else name,
            "direction": "rtl" if rtl else "ltr",
            "translated": translated,
        })
    write(os.path.join(tables_dir, "manifest.json"), json.dumps(manifest, indent=2, ensure_ascii=False) + "\n")

    write_key_order(keys)
    header = "// Generated by tools/text/build_tables.py; do not edit.\n"
    src = os.path.join(ROOT, "src", "text")
    write(os.path.join(src, "language_data_fields.inc"),
          header + "".join(f"LanguageText {field_name(k)};\n" for k in declaration_order(keys)))
    write(os.path.join(src, "language_data_places.inc"),
          header + "".join(f"&LanguageData::{field_name(k)},\n" for k in keys))
    write(os.path.join(src, "english_texts.inc"),
          header + "".join(f"{cpp_literal(english[k])},\n" for k in keys))
    write(os.path.join(src, "language_containers.inc"),
          header + "".join(f'{{"{name}", "languages/{lang_id:02d}-{slug}.xml"}},\n'
                           for lang_id, name, slug, _ in LANGUAGES))
    print(f"{len(LANGUAGES)} tables of {len(keys)} places -> {os.path.relpath(tables_dir, ROOT)}")


if __name__ == "__main__":
    main()
