// The key reference tables of the three interface languages.
#include "program/help_texts.h"

#include "base/cp866.h"

namespace loghouse {
namespace {

// Holds the key reference as one array of code page 866 strings per language, each element being
// one ready line, and KeyHelpLines hands out a view of the array that matches the language number.
// The line breaks and the alignment by blanks are part of the text, since nothing here wraps or
// pads it. The tables are not parallel: they have 30, 20 and 23 lines, so an index in one does not
// find the same subject in another. No code here ties the texts to the key handling, so a changed
// key means editing each table that mentions it.
constexpr std::string_view kRussianKeys[] = {
    " 1. Включите латинский (английский) шрифт на клавиатуре."_cp866,
    " 2. При выборе объкета курсором нажимайте клавишу \"Пробел\", а не Enter."_cp866,
    "    Enter - это завершение операции."_cp866,
    " 3. Используйте цифровые клавиши для выбора пунктов меню."_cp866,
    "    Кнопки лучше погасить клавишей \"/\""_cp866,
    " 4. Не оставляйте графический курсор на экране, выходите в меню."_cp866,
    " "_cp866,
    "           Выход из пpогpаммы: Нажать Ctrl-Z, а затем - цифpу 0."_cp866,
    "           1,2,...9 - выбоp пунктов меню."_cp866,
    " ], Enter, пpавая кнопка мышки - завеpшение (завеpшение опеpации или выбоpа,"_cp866,
    "           подтвеpждение вводимого значения числа или выход в пpедыдущее меню)."_cp866,
    " [, Esc -  отказ (отказ от опеpации, отказ от выбpанного объекта, отказ от"_cp866,
    "           ввода числа или выход в пpедыдущее меню)."_cp866,
    " Стpелки, Ctrl-стрелки - смещение и поворот изобpажения,     R - пеpеpисовать,"_cp866,
    " PgUp или Shift+ - увеличение масштаба, PgDn или Shift- - уменьшение масштаба,"_cp866,
    " Ctrl-V - запомнить текущий масштаб,    V - веpнуться к запомненному масштабу,"_cp866,
    " B - максимизация изобpажения (наpисовать в максимально возможном масштабе,"_cp866,
    "     в котоpом изобpажение полностью помещается на экpане)."_cp866,
    " Z - выбоp куpсоpом окна (пpямоугольной области),пpоpисовка его во весь экpан,"_cp866,
    " Shift-2 - вывод в два окна, TAB-переход из окна в окно, X-задание шага сетки."_cp866,
    " Ctrl-D - отменить последнее изменение,  Ctrl-Y - повторить отмененное."_cp866,
    "                               Выбоp куpсоpом"_cp866,
    "           Стpелки - смещение куpсоpа,   X - задание шага курсора,"_cp866,
    "           Shift-Стpелки - смещение куpсоpа по Z,"_cp866,
    "          \"+\", \"-\" - изменение шага куpсоpа на одно нажатие стpелки,"_cp866,
    " Пpобел, левая кнопка мышки - центp куpсоpа, E - ближайший к куpсоpу узел сетки,"_cp866,
    " K - ввести кооpдинаты,  D - задать смещение от пpедыдущей точки,"_cp866,
    "          \"/\" - отключение или включение мышки для управления куpсоpом."_cp866,
    " ; - изменение цвета фона."_cp866,
    " / - изменение типа меню."_cp866,
};

// A sentence too long for one line runs on in the next element, which starts with extra blanks:
// the text for "]" and Enter breaks after "select," and goes on with "confirm entering number".
// Keep such pairs together when inserting or moving lines. The array has no written size, so an
// added line lengthens the span from KeyHelpLines by itself.
constexpr std::string_view kEnglishKeys[] = {
    "           Exit: Press Ctrl-Z, and then - key 0."_cp866,
    "           1,2,...9 - select punkts of menu.  F - main menu (First)"_cp866,
    " ], Enter, right bottom of mouse - \"Complete\" (complete operation or select,"_cp866,
    "           confirm entering number or exit to up menu)."_cp866,
    " [, Esc -  \"Refuse\" (refuse operation, selected object,"_cp866,
    "           refuse entering number or exit to up menu)."_cp866,
    " Arrows, Ctrl-arrows - move or rotate picture, R - redraw,"_cp866,
    " PgUp or Shift+ - increase scale,   PgDn or Shift-  - decrease scale,"_cp866,
    " Ctrl-V and number - save current scale,     V and number - return to saved scale,"_cp866,
    " B - maximise scale (zoom all),              Z - zoom,"_cp866,
    " Shift-2 - two windows, TAB - move between windows, X - set grid step."_cp866,
    " Ctrl-D - undo the last change,   Ctrl-Y - redo the change undone."_cp866,
    "                            Kursor control"_cp866,
    "           Arrows - move kursor,  X - set kursor step,"_cp866,
    "           \"+\", \"-\" - increase or decrease kursor step,"_cp866,
    " Space, left bottom of mouse - centre of kursor, E - knot of grid,"_cp866,
    "           K - input coordinates, D - input displacement from last position,"_cp866,
    " P - select point, L - line, A - arc, M - polyline,"_cp866,
    " C - any object (close to kursor end)."_cp866,
    " T - text, U - knot of polyline."_cp866,
};

// The Polish letters with diacritics are written with the "~" escapes of the
// stroke font.
constexpr std::string_view kPolishKeys[] = {
    "           Wyj~scie z programu: Naci~snij Ctrl-Z, a zatem - cyfr~e 0."_cp866,
    "           1,2,...9 - wyb~or punkt~ow menu."_cp866,
    " ], Enter, prawy przycisk myszki - potwierdzenie (potwierdzenie operacji lub wyboru,"_cp866,
    "           potwierdzenie wprowadzanych danych lub wej~scie w nast~epne menu)."_cp866,
    " [, Esc -  anuluj (anulowanie operacji, anulowanie wybranego obiektu, anulowanie"_cp866,
    "           wprowadzania ilo~sci lub wyj~scie z menu)."_cp866,
    " Strza~lki, Ctrl-strza~lki - przesuwanie i powr~ot widoku,     R - przerysuj,"_cp866,
    " PgUp - zwi~ekszenie skali,            PgDn - zmniejszenie skali,"_cp866,
    " Ctrl-V - zapami~etuje bie~z~ac~a skal~e,    V - powr~ot do zapami~etanej skali,"_cp866,
    " B - maksymalizacja widoku (rysuje w mo~zliwie maksymalnej skali,"_cp866,
    "     w kt~orej ca~ly widok zmie~sci si~e na ekranie)."_cp866,
    " Z - wydzielenie kursorem powierzchni na ekranie i powi~ekszenie jej."_cp866,
    " Shift-2 - wywo~lanie okien , TAB-przej~scie mi~edzy oknami, X-nadanie skali siatki."_cp866,
    " Ctrl-D - cofnij ostatni~a zmian~e,   Ctrl-Y - pon~ow cofni~et~a zmian~e."_cp866,
    "                               Wybieranie kursorem"_cp866,
    "           Strza~lki - przesuwanie kursora,   X - nadanie skoku kursora,"_cp866,
    "          \"+\", \"-\" - zmiana skoku kursora na jedno naci~sni~ecie strza~lki,"_cp866,
    " Spacja, lewy przycisk myszki - ~srodek kursora, E - bli~zszy kursorowi r~og siatki,"_cp866,
    "       K - wprowadzanie wsp~o~lrz~ednych,  D - nadaje przesuni~ecie od nast~epnego punktu,"_cp866,
    " P - wybiera punkt,  L - prosta,  A - linia okregu,  M - pol linia,"_cp866,
    " C - bli~zszy obiekt dowolnego typu  (bli~zszy ko~ncowi kursora),"_cp866,
    " T - tekst, U - r~og pollinii."_cp866,
    "           ; - usu~n okraska przycisk~ow."_cp866,
};

}  // namespace

// The blanks around and between the letters are part of the string and set its width and position,
// so trimming them would shift the heading. It is one text for all languages and does not go
// through KeyHelpLines. Being const at namespace scope, it is visible to other source files only
// because of an earlier extern declaration; without one it would be local to this file.
const std::string_view kHelpProductHeader = "               Т а в и р е л ь                  "_cp866;

// Only 1 and 2 are tested, so 0 and any other number, such as -1 or 7, give the Russian table and
// the result is never empty. The span takes its length from the array: language 1 gives 20 lines.
// Nothing is copied; the arrays last for the whole run, so a caller may keep the span. A further
// language needs its own array and its own test here, or it falls through to Russian.
std::span<const std::string_view> KeyHelpLines(int language) {
  if (language == 1) return kEnglishKeys;
  if (language == 2) return kPolishKeys;
  return kRussianKeys;
}

}  // namespace loghouse
