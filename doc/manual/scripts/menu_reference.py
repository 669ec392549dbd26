#!/usr/bin/env python3
"""Writes the menu reference page (MENUS.HTM) from the program's own menu tables.

Usage: loghouse --menu-table | menu_reference.py [MENUS.json] > doc/manual/MENUS.HTM

The page is made from the tables the menus run on, so a new menu row shows
here the day it lands; a test compares the kept page with what the current
program's tables make.
"""
import html
import json
import sys

TITLE = "loghouse — меню / menus"

INTRO = (
    "<p>Каждое меню программы: клавиши, которые выбирают пункт, его текст на русском и "
    "английском и меню, в которое он ведёт. Пункт 0 — заголовок меню. Страница сделана "
    "из таблиц меню самой программы.</p>\n"
    "<p>Every menu of the program: the keys that choose a row, its text in Russian and "
    "English, and the menu it leads into. Item 0 is the menu's title. The page is made "
    "from the program's own menu tables.</p>\n")

VALUE = {
    "none": ("", ""),
    "shown": ("значение показано", "value shown"),
    "typed": ("вводится число", "a number is typed"),
}


def key_name(char):
    code = ord(char)
    if code < 32:
        return "Ctrl-" + chr(code + 64)
    if char == " ":
        return "Space"
    return char


def keys_text(keys):
    return " ".join(key_name(c) for c in keys)


def anchor(menu):
    return "menu-" + "-".join(menu.split())


def main():
    if len(sys.argv) > 1:
        with open(sys.argv[1], encoding="utf-8") as source:
            menus = json.load(source)
    else:
        menus = json.load(sys.stdin)
    names = {menu["menu"] for menu in menus}
    dangling = sorted({(menu["menu"], row["opens"]) for menu in menus for row in menu["rows"]
                       if row["opens"] and row["opens"] not in names})
    if dangling:
        for menu, opens in dangling:
            print("menu %r leads into %r, which is no menu of the table" % (menu, opens), file=sys.stderr)
        sys.exit(1)
    out = []
    out.append("<!DOCTYPE html>")
    out.append('<html lang="ru">')
    out.append("<head>")
    out.append('<meta charset="utf-8">')
    out.append("<title>" + html.escape(TITLE) + "</title>")
    out.append("<style>table{border-collapse:collapse}td,th{border:1px solid #999;"
               "padding:2px 6px;text-align:left;vertical-align:top}"
               "td.key{font-family:monospace;white-space:nowrap}</style>")
    out.append("</head>")
    out.append("<body>")
    out.append("<h1>" + html.escape(TITLE) + "</h1>")
    out.append(INTRO.rstrip("\n"))
    out.append("<ul>")
    for menu in menus:
        name = menu["menu"]
        out.append('<li><a href="#%s">%s</a></li>' % (anchor(name), html.escape(name)))
    out.append("</ul>")
    for menu in menus:
        name = menu["menu"]
        out.append('<h2 id="%s">%s</h2>' % (anchor(name), html.escape(name)))
        out.append("<table>")
        out.append("<tr><th>Клавиши / keys</th><th>Пункт / item</th><th>Русский</th>"
                   "<th>English</th><th>Значение / value</th><th>Ведёт в / opens</th></tr>")
        for row in menu["rows"]:
            ru_value, en_value = VALUE.get(row["value"], (row["value"], row["value"]))
            value = " / ".join(v for v in (ru_value, en_value) if v)
            opens = row["opens"]
            opens_cell = ('<a href="#%s">%s</a>' % (anchor(opens), html.escape(opens))) if opens else ""
            item = row["item"]
            item_cell = "" if item < 0 else str(item)
            out.append("<tr><td class=\"key\">%s</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td><td>%s</td></tr>" % (
                html.escape(keys_text(row["keys"])), item_cell, html.escape(row["ru"].strip()),
                html.escape(row["en"].strip()), html.escape(value), opens_cell))
        out.append("</table>")
    out.append("</body>")
    out.append("</html>")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
