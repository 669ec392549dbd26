// The introduction page, the page about the CAD system and the pages on
// working with the program, in Polish ("~" puts its accent on the letter after it).
#include "program/help_texts.h"

namespace loghouse {
namespace {

// The rows are plain ASCII, so they carry no _cp866 suffix. Each "~" is a byte of its own:
// "dom~ow" takes six bytes for five letters, so count a row's width without the marks. The text
// names menu items 1, 2, 3, 7, 8 and 9 by number and has to follow them if they are renumbered.
constexpr std::string_view kIntroLines[] = {
    "               System projektowania dom~ow z bali",
    " ",
    "  Program tworzy model domu z okr~ag~lych bali albo z belek",
    "prostok~atnych.",
    "  Punktem 1 za~l~o~z nowy projekt: liczb~e osi ~scian pod~lu~znych",
    "i poprzecznych na planie, przekr~oj bali i d~lugo~s~c ich ko~nc~ow.",
    "Potem przesu~n osie tam, gdzie maj~a by~c.",
    "  Punktem 2 wska~z pary w~ez~l~ow - punkt~ow przeci~ecia osi - mi~edzy",
    "kt~orymi stoj~a ~sciany. ~Sciana mo~ze mie~c kilka kondygnacji. Ka~zda",
    "kondygnacja ma sta~l~a d~lugo~s~c ko~nc~ow bali albo sta~ly krok",
    "szczytu (stopie~n, kt~ory tworz~a ko~nce bali). Najpierw zadaj",
    "pierwsz~a kondygnacj~e; potem mo~zna j~a zmieni~c i doda~c nast~epne.",
    "  Punktem 3 dodaj okna i drzwi. Dla jednakowych okien i drzwi",
    "wype~lnij tablic~e typowych otwor~ow. Mo~zna te~z u~zy~c otwor~ow",
    "swobodnych o dowolnych wymiarach i otwor~ow ozdobnych. Ci~ecie",
    "d~lugiej bali te~z liczy si~e jako otw~or.",
    "  Ctrl-Q pokazuje dom jako bry~l~e z bali albo jako szkielet.",
    "  Punkt 7 pokazuje rozwini~ecia ~scian, punkt 8 tablic~e bali",
    "z wymiarami, punkt 9 plan ci~ecia surowych bali.",
    " ",
};

// ShowSystemPage draws these rows right under the product header, and the blank first row keeps
// the text off it. The last row names HOUSE.HTM by hand; it has to stay equal to
// kEnglishManualName, the manual that the Polish interface opens too.
constexpr std::string_view kSystemLines[] = {
    " ",
    "  Tavirel to system komputerowego wspomagania projektowania (CAD)",
    "dla komputera osobistego. Wszystkie jego programy maj~a jedno j~adro",
    "graficzne: jedno okno, obraz przestrzenny, kt~ory klawisze obracaj~a,",
    "przesuwaj~a i powi~ekszaj~a, menu na dole ekranu, kt~orego punkty",
    "wybiera si~e cyframi, i kursor graficzny poruszaj~acy si~e w p~laszczy~znie",
    "roboczej. Kto zna jeden program systemu, odnajdzie si~e w innych.",
    "  System obejmuje: j~adro graficzne (obraz, menu, kursor, czcionk~e),",
    "magazyn rysunk~ow, zapis rysunk~ow do plik~ow UGF, DXF, HPGL, GEO",
    "i TRE, drukowanie na wielu stronach oraz pisanie liter ~laci~nskich,",
    "cyrylicy i greckich.",
    " ",
    "                   Programy u~zytkowe systemu",
    " ",
    "  1. Projektowanie dom~ow drewnianych z bali i belek: osie, ~sciany,",
    "     kondygnacje, otwory, ko~lki i belki stropowe; tablica bali,",
    "     rozwini~ecia ~scian i plan ci~ecia surowych bali.",
    "  2. Inne programy u~zytkowe korzystaj~a z tego samego j~adra, tych",
    "     samych klawiszy i tego samego zapisu rysunk~ow.",
    " ",
    "  Podr~ecznik u~zytkownika - punkt 5 tego menu (plik HOUSE.HTM).",
};

// For page 0, where NextWorkingPage answers "1" with page 0 again, so no way back is offered. The
// space is just one example: any key but Esc and "1" goes on.
constexpr std::string_view kNextPrompt = " Naci~snij klawisz: spacja - dalej, Esc - koniec";
// For the pages in between, where all three moves work: on page 3 a space leads to page 4, "1" to
// page 2, and Esc gives -1, which ends the series.
constexpr std::string_view kNextBackPrompt = " Naci~snij klawisz: spacja - dalej, 1 - wstecz, Esc - koniec";
// Offers no way on, since 7 + 1 is not below 8: on page 7 NextWorkingPage returns -1 for a space
// just as for Esc.
constexpr std::string_view kLastPrompt = " Naci~snij klawisz: 1 - wstecz, Esc - koniec";

// Starts straight with text because DrawWorkingPage puts the title and a blank row above it. The
// limit of nine items goes with choosing by one digit, 1 to 9.
constexpr std::string_view kInterface[] = {
    "  Programami systemu Tavirel steruje si~e g~l~ownie z klawiatury.",
    "Polece~n nie wpisuje si~e w wierszu polece~n: wybiera si~e je w menu,",
    "kt~ore zmienia si~e z prac~a i jest drukowane na dole ekranu. Ka~zdy",
    "punkt menu ma numer i wybiera si~e go klawiszem tej cyfry.",
    "  Menu zale~zy od tego, co si~e teraz robi: na ekranie s~a tylko",
    "polecenia, kt~ore maj~a teraz sens, i nigdy wi~ecej ni~z dziewi~e~c.",
    "  Taki interfejs szybko si~e poznaje: wystarczy czyta~c podpowiedzi",
    "na dole ekranu. R~ece zostaj~a na klawiaturze, a oczy na obrazie,",
    "wi~ec praca idzie szybko, a oczy mniej si~e m~ecz~a.",
    "  Punkty menu mo~zna wybiera~c te~z myszk~a, ale cyframi jest szybciej.",
};

// The answers told here are those AskExit acts on: "0" leaves, "1" calls SaveHouseToFile and work
// goes on, any other key brings the menu. Ctrl-Z is quick because HouseFileMenu asks before
// showing its menu. Change this text along with those keys.
constexpr std::string_view kExit[] = {
    "  Program systemu ko~nczy si~e punktem menu (tu punkt 4 menu",
    "g~l~ownego, \"Plik / wyj~scie\") albo szybko klawiszami Ctrl-Z.",
    "Po Ctrl-Z na dole ekranu pojawia si~e pytanie",
    "            1 - Zapis do pliku, 0 - Wyj~scie",
    "  Cyfra 0 ko~nczy program, ka~zdy inny klawisz wraca do menu.",
    "Cyfra 1 zapisuje prac~e do pliku, a praca trwa dalej; niekt~ore",
    "programy pytaj~a drugi raz, o inny plik. Tak Ctrl-Z zapisuje te~z",
    "prac~e bez wychodzenia z programu.",
    "  W niekt~orych programach Esc w menu g~l~ownym te~z pyta, czy",
    "zako~nczy~c, i czeka na odpowied~z.",
    "  Program ko~nczy si~e te~z po zamkni~eciu okna przyciskiem w jego",
    "rogu, ale wtedy niezapisana praca mo~ze przepa~s~c. Zapisz projekt",
    "przed wyj~sciem.",
    " ",
    "     Wyj~scie z programu: naci~snij Ctrl-Z, a potem cyfr~e 0.",
};

// The opening rows describe arrows that move the picture; comma and full stop swap that with the
// Ctrl-arrows, and the log house program starts with turning arrows, so change these rows
// together. The angles are typed as text: a quarter turn takes 6 presses at 15 degrees, 18 at 5.
constexpr std::string_view kView[] = {
    "  Gdy program czeka w dowolnym menu, obrazem steruj~a klawisze:",
    "  Strza~lki - przesuni~ecie obrazu w p~laszczy~znie ekranu.",
    "  Ctrl-strza~lki - obr~ot wok~o~l poziomej lub pionowej osi ekranu",
    "o 15 stopni.",
    "  Shift-strza~lki - obr~ot w p~laszczy~znie ekranu.",
    "  Page up lub Shift+ - powi~ekszenie, Page down lub Shift- - pomniejszenie.",
    "K~o~lko myszki powi~eksza i pomniejsza obraz wok~o~l wska~znika.",
    "  B - ca~ly obraz w najwi~ekszej skali, w kt~orej mie~sci si~e",
    "na ekranie.",
    "  Z - wyb~or kursorem okna (prostok~ata) i narysowanie go na ca~lym",
    "ekranie.  R - narysuj obraz ponownie.",
    "  Ka~zdy klawisz przerywa rysowanie, wi~ec przy cz~estych naci~sni~eciach",
    "obraz obraca si~e szybko, nie rysuj~ac si~e do ko~nca.",
    "  Przecinek sprawia, ~ze strza~lki obracaj~a, a Ctrl-strza~lki",
    "przesuwaj~a; kropka - odwrotnie. W programie dom~ow z bali strza~lki",
    "od pocz~atku obracaj~a obraz.",
    "  Shift-przecinek (<) - obr~ot o 5 stopni zamiast 15.",
    "  Shift-kropka (>) - mniejsze przesuni~ecia.",
    " ",
    "  Ctrl-Q w programie dom~ow z bali pokazuje dom jako szkielet",
    "albo jako bry~l~e z bali.",
};

// The blanks line up the Esc entry: " [, Esc -  " fills 11 columns, and the row that continues it
// begins with 11 blanks. Changing the key names means adjusting both.
constexpr std::string_view kControlKeys[] = {
    "  Na dole ekranu drukowane jest menu - punkty o numerach od 1 do 9.",
    "Punkt mo~zna wybra~c klikni~eciem myszki, ale cyfr~a jest szybciej.",
    "Dwie czynno~sci s~a w ka~zdym menu: \"zako~nczenie\" - klawisz ],",
    "Enter lub prawy przycisk myszki, i \"rezygnacja\" - klawisz [ lub Esc.",
    " ",
    "           1,2,...9 - wyb~or punktu menu.",
    " ], Enter, prawy przycisk myszki - zako~nczenie (koniec operacji lub",
    "           wyboru, potwierdzenie liczby albo powr~ot do menu wy~zej).",
    " [, Esc -  rezygnacja (z operacji, z wybranego obiektu, z wpisywanej",
    "           liczby albo powr~ot do menu wy~zej).",
    " ",
    "  Litera w nawiasie na ko~ncu punktu, np. (W), to klawisz, kt~ory",
    "wywo~luje punkt od razu, bez cyfry. Liczb~e w punkcie menu zmienia",
    "si~e, wybieraj~ac punkt: pojawia si~e wiersz wpisywania liczby.",
};

// These keys count in a menu, not while the cursor picks, and some differ between the two: "/"
// here changes between buttons and the plain menu, but in kCursorKeys it detaches the mouse. Views
// are stored under 1 to 9, since V with 0 calls the standard ones.
constexpr std::string_view kOtherMenus[] = {
    "  Klawisze [, ], Esc i Enter wracaj~a do menu wy~zej.",
    "  F - do menu g~l~ownego z ka~zdego miejsca programu.",
    "  J - do menu program~ow u~zytkowych.",
    "  Litery w nawiasach w punktach menu wywo~luj~a swoje menu.",
    "Te klawisze dzia~laj~a w menu, a nie przy wyborze kursorem: najpierw",
    "zako~ncz wyb~or (Enter lub Esc), potem naci~snij liter~e.",
    " ",
    "  X - krok siatki i krok kursora.",
    " ",
    "  Ctrl-V i cyfra od 1 do 9 - zapami~etaj obecn~a skal~e i obr~ot",
    "obrazu pod tym numerem.",
    "  V - powr~ot do zapami~etanego widoku: na dole ekranu rysowane s~a",
    "osie dziewi~eciu widok~ow, naci~snij cyfr~e potrzebnego.",
    "  V i cyfra 0 - jeden z dziewi~eciu widok~ow standardowych (z g~ory,",
    "z przodu, z boku, aksonometrie); ich osie te~z s~a rysowane.",
    " ",
    "  ; - menu koloru t~la.   / - przyciski na ekranie albo zwyk~le menu.",
    "  Shift-1 - jedno okno, Shift-2 - dwa okna, Shift-4 - cztery okna,",
    "TAB - z okna do okna.",
    "  Ctrl-K - j~ezyk menu: rosyjski, angielski, polski.",
    "  ? - menu informacyjne, z kt~orego przyszed~le~s na t~e stron~e.",
};

// The closing rows send the reader to the next page for the cursor keys and to the last page for
// picking. That holds while kPages keeps this text at index 5, kCursorKeys at 6 and kPicking at 7.
constexpr std::string_view kCursor[] = {
    "  Punkty i obiekty wybiera si~e kursorem graficznym: krzy~zem",
    "r~ownoleg~lym do lokalnych osi X i Y p~laszczyzny roboczej i lini~a",
    "od ~srodka krzy~za do jego rzutu na p~laszczyzn~e robocz~a.",
    "  P~laszczyzna robocza to zwykle p~laszczyzna XOY (plan). Dla otwor~ow",
    "i ko~lk~ow p~laszczyzn~a robocz~a staje si~e p~laszczyzna ~sciany.",
    "  Myszka przesuwa kursor w p~laszczy~znie roboczej albo w sta~lej",
    "odleg~lo~sci od niej.",
    "  Gdy p~laszczyzna robocza stoi prostopadle do ekranu (np. plan",
    "widziany z przodu), krzy~z zlewa si~e w jedn~a lini~e. Pracuje si~e",
    "wtedy niewygodnie, ale nic z~lego si~e nie dzieje: obr~o~c obraz.",
    " ",
    "  Klawisze kursora s~a na nast~epnej stronie, wyb~or obiekt~ow -",
    "na ostatniej.",
};

// Carries on from kCursor, so its entry in kPages has no title. The arrows step along the local
// axes of the work plane, while the coordinates printed on screen are global.
constexpr std::string_view kCursorKeys[] = {
    "  Strza~lki w prawo i w lewo przesuwaj~a kursor wzd~lu~z lokalnej osi X",
    "p~laszczyzny roboczej, strza~lki w g~or~e i w d~o~l - wzd~lu~z osi Y.",
    "  Shift-strza~lka w g~or~e i w d~o~l zmieniaj~a odleg~lo~s~c kursora",
    "od p~laszczyzny roboczej (wzd~lu~z lokalnej osi Z).",
    "  \"+\" i \"-\" zwi~ekszaj~a i zmniejszaj~a krok kursora - o ile",
    "przesuwa si~e po jednym naci~sni~eciu strza~lki. X - krok liczb~a.",
    "  \"/\" od~l~acza myszk~e od kursora albo pod~l~acza j~a znowu: bez",
    "myszki kursor porusza si~e tylko strza~lkami, dok~ladnie o krok.",
    "  End wraca kursor do p~laszczyzny roboczej.",
    "  K - wpisz wsp~o~lrz~edne punktu,  D - przesuni~ecie od punktu",
    "poprzedniego.",
    " ",
    "  Gdy kursor si~e porusza, jego wsp~o~lrz~edne globalne s~a drukowane",
    "na dole ekranu po prawej.",
    " ",
};

// P, L, A, M, T, U and C are given as keys of the drawing programs, unlike the space, E and K.
// Enter and Esc are described for picking; while this page itself is shown, both end the series.
constexpr std::string_view kPicking[] = {
    "  Aby wybra~c obiekt, podprowad~z do niego kursor i naci~snij",
    "klawisz jego rodzaju. Wiersz na dole ekranu podpowiada klawisze.",
    " ",
    "  Spacja lub lewy przycisk myszki - punkt w ~srodku kursora.",
    "  E - w~eze~l siatki najbli~zszy kursora.",
    "  K - punkt, kt~orego wsp~o~lrz~edne si~e wpisuje.",
    "  Programy rysunkowe maj~a te~z klawisze obiekt~ow: P - punkt,",
    "L - prosta, A - ~luk, M - polilinia, T - tekst, U - w~eze~l polilinii,",
    "C - najbli~zszy obiekt dowolnego rodzaju.",
    " ",
    "  Enter - zako~nczenie wyboru, Esc - rezygnacja z wybranego obiektu.",
};

// The position is the page number that NextWorkingPage counts with. It takes the limit from the
// Russian table, so this one needs the same eight entries: with seven, index 7 would fail the
// assert in DrawWorkingPage, and a ninth would never be reached. An empty title drops both the
// title row and the blank row after it. The prompts follow the position, so moving the first or
// last page means exchanging prompts too.
constexpr WorkingPage kPages[] = {
    {"                    Cechy interfejsu", kInterface, kNextPrompt},
    {"                    Wyj~scie z programu", kExit, kNextBackPrompt},
    {"                    Sterowanie obrazem", kView, kNextBackPrompt},
    {"                      Klawisze steruj~ace", kControlKeys, kNextBackPrompt},
    {"                    Przej~scie do innego menu", kOtherMenus, kNextBackPrompt},
    {"                        Wyb~or kursorem", kCursor, kNextBackPrompt},
    {"", kCursorKeys, kNextBackPrompt},
    {"", kPicking, kLastPrompt},
};

}  // namespace

// A const at namespace scope is local to its source file by default; the extern declaration in
// help_texts.h makes these three visible to others. The spans take their lengths from the arrays,
// so an added row needs no count changed.
const std::span<const std::string_view> kPolishIntroLines = kIntroLines;
const std::span<const std::string_view> kPolishSystemPageLines = kSystemLines;
// Copies no text: the entries refer to the static arrays above, so a reference to a page stays
// valid for the whole run.
const std::span<const WorkingPage> kPolishWorkingPages = kPages;

}  // namespace loghouse
