// The introduction page, the page about the CAD system and the pages on
// working with the program, in English.
#include "program/help_texts.h"

namespace loghouse {
namespace {

// Each entry is one line on the screen, broken by hand: a longer sentence has to be split again
// here. Two leading blanks open a paragraph, a single blank makes an empty line, and the title is
// centred by its blanks, which need recounting when its wording changes. The item numbers 1, 2, 3,
// 7, 8 and 9 are plain text and have to follow the menu they describe.
constexpr std::string_view kIntroLines[] = {
    "                     Log house design system",
    " ",
    "  The program builds the model of a log house of round logs or of",
    "squared beams.",
    "  With item 1, make a new project: the numbers of the axes of the long",
    "and the cross walls on the plan, the section of the logs and the length",
    "of their ends. Then move the axes where they have to be.",
    "  With item 2, pick pairs of nodes - the points where the axes cross -",
    "between which the walls stand. A wall can have several tiers over its",
    "height. Each tier has ends of one length or a gable step (the step",
    "the ends of its logs make). Make the first tier first; later you can",
    "change it and add further tiers.",
    "  With item 3, add the windows and doors. For windows and doors alike",
    "fill in the table of opening types. Free openings of any size and",
    "figured openings for decoration can be used too. A cut of a long log",
    "counts as an opening as well.",
    "  Ctrl-Q shows the log house as solid logs or as a wire frame.",
    "  Item 7 shows the wall developments, item 8 the log table with",
    "the sizes, item 9 the cutting plan of the raw logs.",
    " ",
};

// At 21 entries this is as long as the longest working pages. At HelpLine's pitch in a window 800
// pixels high, a step of 24 puts the last baseline at 29 + 21 * 24 = 533 without a header, and
// each added line costs another 24. The list of drawing formats and the manual's item number are
// plain text too, to be changed along with the program.
constexpr std::string_view kSystemLines[] = {
    " ",
    "  Tavirel is a computer-aided design (CAD) system for the personal",
    "computer. All its programs are built on one graphics core: one window,",
    "a picture in space that the keys turn, shift and zoom, a menu at the",
    "bottom of the screen whose items are chosen by their digits, and a",
    "graphic cursor that moves in the work plane. Whoever knows one program",
    "of the system finds their way in the others.",
    "  The system holds: the graphics core (picture, menus, cursor, font),",
    "the drawing store, drawings written as UGF, DXF, HPGL, GEO and TRE",
    "files, printing over several sheets, and typing in Latin, Cyrillic",
    "and Greek letters.",
    " ",
    "                   The application programs",
    " ",
    "  1. Design of wooden houses of round logs and squared beams: axes,",
    "     walls, tiers, openings, dowels and beams; the log table, the wall",
    "     developments and the cutting plan of the raw logs.",
    "  2. Other application programs use the same core, the same keys",
    "     and the same drawing output.",
    " ",
    "  The user manual is item 5 of this menu (the file HOUSE.HTM).",
};

// For the first page, which has nothing to go back to. The prompts only name the keys; whatever
// reads the keys has to accept the same ones.
constexpr std::string_view kNextPrompt = " Press a key: Space - next, Esc - end";
// For the six pages in the middle, where both directions are open.
constexpr std::string_view kNextBackPrompt = " Press a key: Space - next, 1 - back, Esc - end";
// For the last page, so Space is not offered. A page added after it in kPages takes this prompt
// over, and the old last page then needs kNextBackPrompt.
constexpr std::string_view kLastPrompt = " Press a key: 1 - back, Esc - end";

// The limit of nine commands told here goes with the digit keys 1 to 9 described in kControlKeys;
// the two pages should be changed together.
constexpr std::string_view kInterface[] = {
    "  The programs of the Tavirel system are worked mostly from the",
    "keyboard. Commands are not typed on a command line: they are chosen",
    "in menus that change with the work and are printed at the bottom of",
    "the screen. Every item has a number, and the key of that digit",
    "chooses it.",
    "  The menu follows what is being done: the screen offers only the",
    "commands that make sense now, and never more than nine.",
    "  Such an interface is quickly learnt: read the hints at the bottom",
    "of the screen. The hands stay on the keyboard and the eyes on the",
    "picture, so the work goes fast and the eyes tire less.",
    "  Items can be chosen with the mouse too, but the digits are faster.",
};

// The escaped quotes take two characters in the source but one on the screen, so judge a line's
// width without the backslashes. The text tells the user that digit 1 saves and carries on while
// digit 0 ends the program, and it names item 4 of the main menu, so a change to either has to be
// repeated here.
constexpr std::string_view kExit[] = {
    "  A program of the system is left through a menu item (here item 4",
    "of the main menu, \"File/Exit\") or quickly with Ctrl-Z. After",
    "Ctrl-Z the bottom of the screen asks",
    "            1 - Write to file, 0 - Exit",
    "  The digit 0 ends the program; any other key goes back to the menu.",
    "The digit 1 writes the work to a file, and the work goes on; some",
    "programs ask a second time, for another file. So Ctrl-Z also saves",
    "the work without leaving the program.",
    "  In some programs Esc in the main menu asks too whether to end,",
    "and waits for the answer.",
    "  The program also ends when its window is closed with the button in",
    "its corner, but then unsaved work may be lost. Save the project",
    "before you leave.",
    " ",
    "     To leave the program: press Ctrl-Z, then the digit 0.",
};

// The opening lines give the arrows as shifting and the Ctrl-arrows as turning, which is the
// system's general rule. The sentence after the comma and full stop keys says that the log house
// program starts the other way round; without it the page would tell its users the wrong thing.
// The 15 degrees near the top and the 5 degrees of Shift-comma also belong together. Ctrl-Q is
// described in kIntroLines as well.
constexpr std::string_view kView[] = {
    "  While the program waits in any menu, these keys work the picture:",
    "  Arrows - shift the picture in the plane of the screen.",
    "  Ctrl-arrows - turn it about the horizontal or vertical axis of the",
    "screen by 15 degrees.",
    "  Shift-arrows - turn it in the plane of the screen.",
    "  Page up or Shift+ - zoom in, Page down or Shift- - zoom out.",
    "The mouse wheel zooms in and out about the mouse pointer.",
    "  B - the whole picture at the largest scale at which it fits on",
    "the screen.",
    "  Z - choose a window (a rectangle) with the cursor and draw it over",
    "the whole screen.  R - draw the picture again.",
    "  Any key stops the drawing, so that with quick presses the picture",
    "turns fast without being drawn to the end.",
    "  Comma makes the arrows turn and the Ctrl-arrows shift; full stop",
    "the other way round. In the log house program the arrows turn the",
    "picture from the start.",
    "  Shift-comma (<) - turns of 5 degrees instead of 15.",
    "  Shift-full stop (>) - smaller shifts.",
    " ",
    "  Ctrl-Q in the log house program shows the house as a wire frame",
    "or as solid logs.",
};

// The key lists line up by blanks, which works because HelpLine gives every character the same
// cell. The first line for "complete" has 71 characters: in a window 1280 pixels wide the cell is
// 12, so it takes 852 of the block's 896 pixels. Three more characters would still fit there, at
// 888, but a fourth would not.
constexpr std::string_view kControlKeys[] = {
    "  The menu is printed at the bottom of the screen: items numbered 1",
    "to 9. An item can be chosen with a mouse click, but its digit is",
    "faster. Two actions are in every menu: \"complete\" - the key ],",
    "Enter or the right mouse button, and \"refuse\" - the key [ or Esc.",
    " ",
    "           1,2,...9 - choose a menu item.",
    " ], Enter, right mouse button - complete (end an operation or a choice,",
    "           confirm a number typed, or go back to the menu before).",
    " [, Esc -  refuse (refuse an operation, the object chosen, the number",
    "           being typed, or go back to the menu before).",
    " ",
    "  A letter in brackets at the end of an item, such as (W), is a key",
    "that calls the item at once, without its digit. A number in an item",
    "is changed by choosing the item: a line for typing it appears.",
};

// With 21 entries this page and kView are the longest of the working pages, so new keys may fit
// better on a shorter one. The menu languages are listed by name, and a language added to the
// program has to be added to that line. The step key X appears again in kCursorKeys.
constexpr std::string_view kOtherMenus[] = {
    "  The keys [, ], Esc and Enter go back to the menu before.",
    "  F - to the main menu from anywhere in the program.",
    "  J - to the menu of the application programs.",
    "  The letters in brackets in the menu items call their menus.",
    "These keys work in menus, not while the cursor picks: end the pick",
    "first (Enter or Esc), then press the letter.",
    " ",
    "  X - the step of the grid and of the cursor.",
    " ",
    "  Ctrl-V and a digit 1 to 9 - keep the present scale and turn of",
    "the picture under that number.",
    "  V - back to a view kept: the axes of the nine views kept are drawn",
    "at the bottom of the screen, press the digit of the one you want.",
    "  V and the digit 0 - one of nine standard views (from above, from",
    "the front, from the side, axonometric); their axes are drawn too.",
    " ",
    "  ; - the background colour menu.   / - screen buttons or plain menu.",
    "  Shift-1 - one window, Shift-2 - two windows, Shift-4 - four windows,",
    "TAB - from one window to the next.",
    "  Ctrl-K - the menu language: Russian, English, Polish.",
    "  ? - the information menu that brought you to this page.",
};

// The closing sentence sends the reader to the next page for the cursor's keys and to the last
// page for picking. That holds only while kPages keeps kCursorKeys straight after this page and
// kPicking at the end.
constexpr std::string_view kCursor[] = {
    "  Points and objects are chosen with the graphic cursor: a cross",
    "parallel to the local X and Y axes of the work plane, and a line from",
    "the centre of the cross to its foot on the work plane.",
    "  The work plane is usually the XOY plane (the plan). For openings",
    "and dowels the plane of the wall becomes the work plane.",
    "  The mouse moves the cursor in the work plane or at a fixed distance",
    "from it.",
    "  When the work plane stands across the screen (the plan seen from",
    "the front, say), the cross merges into one line. That is awkward to",
    "work with but does no harm: turn the picture with the arrows.",
    " ",
    "  The keys of the cursor are on the next page, picking objects on",
    "the last one.",
};

// Carries on from kCursor, so it has no title of its own in kPages. The arrows and the plus, minus
// and slash keys mean something else here than on the menu pages, because these lines describe the
// time when the cursor is active. K is explained again in kPicking.
constexpr std::string_view kCursorKeys[] = {
    "  The right and left arrows move the cursor along the local X axis of",
    "the work plane, the up and down arrows along the local Y axis.",
    "  Shift-up and Shift-down change the distance of the cursor from the",
    "work plane (along the local Z axis).",
    "  \"+\" and \"-\" make the cursor step - how far one arrow press moves",
    "it - larger and smaller. X - type the step as a number.",
    "  \"/\" takes the mouse off the cursor or gives it back: without the",
    "mouse the cursor moves with the arrows only, exactly one step.",
    "  End puts the cursor back into the work plane.",
    "  K - type the point's coordinates,  D - an offset from the point",
    "before.",
    " ",
    "  While the cursor moves, its global coordinates are printed at the",
    "bottom right of the screen.",
    " ",
};

// The object keys P, L, A, M, T, U and C are given as belonging to the drawing programs; the keys
// before them are the general ones. The entry about them runs over three lines, so it has to be
// moved or cut as a whole.
constexpr std::string_view kPicking[] = {
    "  To pick an object, bring the cursor to it and press the key of its",
    "kind. The line at the bottom of the screen says which keys work now.",
    " ",
    "  Space or the left mouse button - the point at the cursor's centre.",
    "  E - the grid node nearest to the cursor.",
    "  K - a point whose coordinates are typed.",
    "  The drawing programs have keys of objects too: P - point, L - line,",
    "A - arc, M - polyline, T - text, U - node of a polyline,",
    "C - the nearest object of any kind.",
    " ",
    "  Enter - complete the pick, Esc - refuse the object chosen.",
};

// Each row holds a title, the page's lines and its prompt, in reading order. Moving a row means
// checking its prompt and the page references in kCursor. The two empty titles mark pages that
// continue the cursor subject; HelpHeader draws nothing for an empty title but still moves down 5
// pixels.
constexpr WorkingPage kPages[] = {
    {"                    What the interface is like", kInterface, kNextPrompt},
    {"                    Leaving the program", kExit, kNextBackPrompt},
    {"                    Working the picture", kView, kNextBackPrompt},
    {"                      Control keys", kControlKeys, kNextBackPrompt},
    {"                    Going to another menu", kOtherMenus, kNextBackPrompt},
    {"                        Picking with the cursor", kCursor, kNextBackPrompt},
    {"", kCursorKeys, kNextBackPrompt},
    {"", kPicking, kLastPrompt},
};

}  // namespace

// The arrays above are private to this source file, and these spans are the way to them from
// outside. A const at namespace scope is private as well unless it was declared extern earlier, so
// the declarations have to come before these definitions.
const std::span<const std::string_view> kEnglishIntroLines = kIntroLines;
// The span takes its length from the array, so lines can be added or removed without a count to
// correct.
const std::span<const std::string_view> kEnglishSystemPageLines = kSystemLines;
// The spans own nothing; they stay valid for the whole run because the arrays and the string
// literals have static storage.
const std::span<const WorkingPage> kEnglishWorkingPages = kPages;

}  // namespace loghouse
