"""Random key scripts for the headless program, one per seed.

A script is a list of tokens in the key-script syntax of the README, played
through the real menus. What it is made of lives in the tables below; the walks
into the menus are made from the program's own menu tables (`--menu-table`),
so a new table menu is walked as soon as it is built. The same seed and the
same program always give the same script, window size and project.
"""

import json
import random
import re
import subprocess
from pathlib import Path

# Single keys and their weights. Digits choose menu items, so they come often.
DIGITS = "0123456789"
LATIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
CYRILLIC = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
PUNCTUATION = " !\"#$%&'()*+,-./:;=>?@[\\]^_`{|}~"  # "<" is the token <lt>
NAMED = [
    "Enter", "Esc", "Tab", "BS", "Space", "lt", "Left", "Right", "Up", "Down",
    "Ctrl-Left", "Ctrl-Right", "Ctrl-Up", "Ctrl-Down", "Shift-Left", "Shift-Right",
    "Shift-Up", "Shift-Down", "PgUp", "PgDn", "Home", "End", "Ctrl-Home", "Ctrl-End",
    "WheelUp", "WheelDown",
]
CTRL_LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)]

# Numbers typed into prompts: ordinary, edge and absurd.
NUMBERS = ["0", "1", "-1", "7", "14", "100", "250.5", "-0", "0.001", "1e9", "99999999",
           "2147483647", "-2147483648", "3.4e38", "1e-40", ".", "-", "12,5", "1..2"]

# Long texts at prompts: a number of more digits than a float can mean (the
# prompt refuses the rest), a name or title past its limit. Each costs its keys.
LONG_DIGITS = [20, 39, 51, 300, 4000]
LONG_TEXT = [60, 256, 300, 1000, 5000]


def typed_number(r):
    """A number for a prompt: mostly an ordinary or edge one, sometimes a very long one."""
    if r.random() < 0.85:
        return list(r.choice(NUMBERS))
    digits = [r.choice(DIGITS) for _ in range(r.choice(LONG_DIGITS))]
    return ([r.choice(["-", "."])] if r.random() < 0.3 else []) + digits


def long_text(r):
    """A name or title longer than most fields take, with a path separator now and then."""
    letters = LATIN + CYRILLIC + "/"
    return [r.choice(letters) for _ in range(r.choice(LONG_TEXT))]


# Phrases: short walks that the single keys rarely find, as functions of the
# generator's random source and the window size. The walks through the table
# menus are added from the program's listing (menu_walks); these are the ones
# that go through cursor picks and menus that are not tables.
PHRASES = [
    (2, lambda r, w, h: typed_number(r) + ["<Enter>"]),                      # a number at a prompt
    (1, lambda r, w, h: [r.choice(LATIN + CYRILLIC) for _ in range(r.randint(1, 12))] + ["<Enter>"]),
    # a long name at the save prompt, then a long title (or out)
    (1, lambda r, w, h: ["4", "1"] + long_text(r) + ["<Enter>"] + long_text(r)
                        + [r.choice(["<Enter>", "<Esc>"]), "<Esc>", "<Esc>"]),
    (1, lambda r, w, h: [r.choice("YyNn")]),                                 # a yes/no answer
    (1, lambda r, w, h: [r.choice("!@$"), "<Tab>", r.choice(NAMED_VIEW)]),   # windows and a view key
    (1, lambda r, w, h: ["<Ctrl-Z>", r.choice(list("123456789yY[]") + ["<Esc>"])]),  # the exit question, not 0
    # an opening placed in the wall nearest the cursor: the command, the wall, a type row or a base point,
    # the step, the anchoring key or a corner, a point, then out
    (1, lambda r, w, h: ["3", r.choice("1567"), "W", r.choice(["1", "2", "<Space>"]), "<Space>", "<Enter>",
                         r.choice(["1", "<Space>", "<Right>", "<Up>"]), "<Space>", r.choice(["<Enter>", "<Esc>"]),
                         "<Esc>", "<Esc>"]),
    # The file picker of the house file menu: moves, Tab to the directories, a choice.
    (1, lambda r, w, h: ["4", "2"] + [r.choice(["<Left>", "<Right>", "<Up>", "<Down>", "<Tab>"])
                                      for _ in range(r.randint(0, 6))] + [r.choice(["<Enter>", "<Esc>"])]),
    # Undo and redo, in a row, at whatever menu or cursor is waiting.
    (2, lambda r, w, h: [r.choice(["<Ctrl-D>", "<Ctrl-Y>"]) for _ in range(r.randint(1, 4))]),
    # A change inside the dialog of a picked object, then undo there: the dialog ends. The pick
    # (W, then Space) is a cursor step no menu table holds.
    (1, lambda r, w, h: ["2", "2", "W", r.choice("2345"), r.choice(NUMBERS), "<Enter>",
                         r.choice(["<Ctrl-D>", "<Ctrl-Y>", "7"]), "<Ctrl-D>", "<Esc>"]),
    # The log table's print dialog: an item or two, then print, the PDF file or leave.
    (1, lambda r, w, h: ["8", "3", "1"] + [r.choice(DIGITS) for _ in range(r.randint(0, 2))]
                        + [r.choice(["9", "f", "<Esc>"])]),
]
NAMED_VIEW = ["<Left>", "<Right>", "<Up>", "<Down>", "<PgUp>", "<PgDn>", "<WheelUp>", "<WheelDown>",
              "B", "+", "_", "<Ctrl-Q>", "<Ctrl-R>", "<Ctrl-B>", "R", "/", "%", "V", "<Ctrl-V>"]

INT_MAX = 2147483647


def menu_listing(binary):
    """The program's menu tables: {name: [row, ...]} in the order it lists them."""
    out = subprocess.run([str(binary), "--menu-table"], check=True, capture_output=True, timeout=60).stdout
    return {menu["menu"]: menu["rows"] for menu in json.loads(out.decode("utf-8"))}


def _key_token(ch):
    """The script token that types one menu key."""
    code = ord(ch)
    if 1 <= code <= 26:
        return "<Ctrl-%s>" % chr(ord("A") + code - 1)
    return {"<": "<lt>", " ": "<Space>", "\r": "<Enter>", "\x1b": "<Esc>"}.get(ch, ch)


def menu_paths(menus):
    """The keys that walk from the main menu into each menu reached through rows that open it."""
    paths = {"main": []}
    queue = ["main"]
    while queue:
        name = queue.pop(0)
        for row in menus.get(name, []):
            target = row["opens"]
            if target and target in menus and target not in paths and row["key"]:
                paths[target] = paths[name] + [_key_token(row["key"])]
                queue.append(target)
    return paths


def menu_walks(menus):
    """Phrases made from the listing: into a menu, a few of its rows (a number after a row that
    asks for one), then out again, left by a back key or by another menu's key, or undone."""
    paths = menu_paths(menus)
    names = sorted(paths)  # a fixed order: the same seed picks the same menu

    def walk(r, w, h):
        name = r.choice(names)
        chosen = [row for row in menus[name] if row["keys"]]
        tokens = list(paths[name])
        for _ in range(r.randint(1, 3)):
            if not chosen:
                break
            row = r.choice(chosen)
            tokens.append(_key_token(r.choice(row["keys"])))
            if row["value"] == "typed":
                tokens += typed_number(r) + [r.choice(["<Enter>", "<Esc>", "]"])]
            elif r.random() < 0.1:  # a row that asks a name or a number is given a long one
                tokens += (long_text(r) if r.random() < 0.5 else typed_number(r)) + [r.choice(["<Enter>", "<Esc>"])]
        ending = r.random()
        if ending < 0.15:
            tokens.append(r.choice(["<Ctrl-D>", "<Ctrl-Y>"]))
        elif ending < 0.3:
            tokens.append(r.choice(LATIN))  # a key of a menu further out
        tokens += [r.choice(["<Esc>", "<Enter>", "[", "]"]) for _ in range(len(paths[name]) + 1)]
        return tokens

    # As often as the two hand-written walks they took the place of.
    return [(6, walk)] if names else []


def _position(r, limit):
    """A pixel coordinate: mostly inside the window, sometimes just or far outside."""
    roll = r.random()
    if roll < 0.85:
        return r.randrange(max(limit, 1))
    if roll < 0.95:
        return limit + r.randrange(64)
    return r.choice([INT_MAX, INT_MAX - 1, r.randrange(INT_MAX)])


def _mouse(r, w, h):
    kind = r.choices(["Move", "Click", "RClick", "MClick"], [5, 3, 2, 1])[0]
    return ["<%s %d %d>" % (kind, _position(r, w), _position(r, h))]


def _escape(ch):
    return "<lt>" if ch == "<" else ch


# Single-token sources and their weights.
SOURCES = [
    (14, lambda r, w, h: [r.choice(DIGITS)]),
    (8, lambda r, w, h: [r.choice(LATIN)]),
    (3, lambda r, w, h: [r.choice(CYRILLIC)]),
    (4, lambda r, w, h: [_escape(r.choice(PUNCTUATION))]),
    (10, lambda r, w, h: ["<%s>" % r.choice(NAMED)]),
    (3, lambda r, w, h: ["<Ctrl-%s>" % r.choice(CTRL_LETTERS)]),
    (6, lambda r, w, h: _mouse(r, w, h)),
]  # and the phrases, with a weight of 6 (script_tokens)


def window_size(r):
    """From 1 x 1 to 3000 x 2000, spread evenly on a logarithmic scale; mostly usable sizes."""
    if r.random() < 0.6:
        return r.randint(320, 1600), r.randint(200, 1000)
    return int(round(3000 ** r.random())), int(round(2000 ** r.random()))


# Keys that end the program when typed one after the other at the main menu
# (mouse moves between them do not count). A script avoids them, so that its
# run ends when it is used up; the exit itself has tests of its own.
# The exit question comes after Ctrl-Z and after item 3 of the house file menu.
EXIT_SEQUENCES = [("3", "0"), ("<Ctrl-Z>", "0")]
MOUSE_MOVE = re.compile(r"<Move \d+ \d+>$")


def avoid_exit(tokens, replacement="5"):
    keys = []  # the key tokens so far, without the moves
    out = []
    for token in tokens:
        if not MOUSE_MOVE.match(token):
            for sequence in EXIT_SEQUENCES:
                n = len(sequence) - 1
                if token == sequence[-1] and tuple(keys[-n:]) == sequence[:-1]:
                    token = replacement
            keys.append(token)
        out.append(token)
    return out


def script_tokens(r, w, h, count, walks=()):
    tokens = []
    phrases = PHRASES + list(walks)
    sources = SOURCES + [(6, lambda r, w, h: r.choices([p for _, p in phrases], [wt for wt, _ in phrases])[0](r, w, h))]
    weights = [wt for wt, _ in sources]
    sources = [s for _, s in sources]
    while len(tokens) < count:
        tokens.extend(r.choices(sources, weights)[0](r, w, h))
    # A long phrase at the end does not make the script dearer than its count.
    return avoid_exit(tokens[:count])


NUMBER = re.compile(rb"-?\d+(\.\d+)?")
ODD_NUMBERS = [b"0", b"-1", b"1", b"-1000", b"1000", b"183000", b"2147483647", b"-2147483648",
               b"99999", b"0.001", b"-0.5", b"3.4e38", b"nan", b"32", b"33", b"200", b"201"]


def mutate_project(r, text):
    """A project file changed in a few places: numbers replaced, lines dropped or doubled."""
    lines = text.split(b"\n")
    for _ in range(r.randint(1, 8)):
        if not lines:
            break
        i = r.randrange(len(lines))
        roll = r.random()
        if roll < 0.7:
            numbers = list(NUMBER.finditer(lines[i]))
            if numbers:
                m = r.choice(numbers)
                lines[i] = lines[i][:m.start()] + r.choice(ODD_NUMBERS) + lines[i][m.end():]
        elif roll < 0.85:
            del lines[i]
        else:
            lines.insert(i, lines[i])
    return b"\n".join(lines)


def project_sources(root):
    """The project files a soak starts from: the fuzz corpus and the test projects."""
    root = Path(root)
    files = sorted((root / "fuzz" / "corpus" / "project").glob("*.dom")) + \
        sorted((root / "tests" / "data" / "project").glob("*.dom"))
    return [f.read_bytes() for f in files]


class Case:
    """What one seed plays: the window size, the tokens, and the project (or None)."""

    def __init__(self, seed, size, tokens, project):
        self.seed, self.size, self.tokens, self.project = seed, size, tokens, project

    def script_text(self, tokens=None):
        # Lines of a few dozen tokens keep the scripts readable.
        tokens = self.tokens if tokens is None else tokens
        lines = ["".join(tokens[i:i + 40]) for i in range(0, len(tokens), 40)]
        return "<# a key passes the title and the introduction page>\n \n" + "\n".join(lines) + "\n"


def make_case(seed, projects, keys=2500, project_share=0.3, menus=None):
    """`menus` is the program's listing (menu_listing); without it no table walks are made."""
    r = random.Random(seed)
    w, h = window_size(r)
    # Big windows take longer to draw: fewer keys for them, so every script costs about the same.
    area = w * h
    count = max(50, int(keys * min(1.0, 400_000 / max(area, 1)) ** 0.5))
    count = r.randint(count // 2, count)
    project = None
    if projects and r.random() < project_share:
        project = mutate_project(r, r.choice(projects)) if r.random() < 0.8 else r.choice(projects)
    return Case(seed, (w, h), script_tokens(r, w, h, count, menu_walks(menus) if menus else ()), project)
