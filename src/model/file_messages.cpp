// The texts of file messages and their assembly in one language.
#include "model/file_messages.h"

#include <array>
#include <cassert>
#include <cstring>

#include "base/cp866.h"
#include "base/language.h"

namespace loghouse {

namespace {

// Turns a FileMessage into a readable line in Russian, English or Polish. A text is looked up by
// its problem, cut down to one language, put behind the words that name the file and line, and
// then filled in at its {places}. Numbers go in first, the system's reason next and the file name
// last, so that braces inside a file name are not taken for a place. The texts are held in code
// page 866: the interface gets them in that encoding, the terminal gets UTF-8.
struct ProblemText {
  FileProblem problem;
  std::string_view text;  // Russian;English;Polish, code page 866
};

// The lookup goes by the problem value, so the order of entries is free, but a new FileProblem
// needs an entry here. Semicolons separate the three languages, so a text cannot contain one of
// its own. Code page 866 has no accented Polish letters, which is why they are spelled as a tilde
// and the plain letter.
constexpr std::array kProblemTexts = {
    ProblemText{FileProblem::cannotOpen,
                "не открывается ({reason});does not open ({reason});nie otwiera si~e ({reason})"_cp866},
    ProblemText{FileProblem::cannotRead, "ошибка чтения ({reason});read error ({reason});b~l~ad odczytu ({reason})"_cp866},
    ProblemText{FileProblem::cannotCreate,
                "не удаётся создать новый файл ({reason}), старый файл не изменён;"
                "cannot create the new file ({reason}), the old file is unchanged;"
                "nie mo~zna utworzy~c nowego pliku ({reason}), stary plik bez zmian"_cp866},
    ProblemText{FileProblem::cannotWrite,
                "ошибка записи ({reason}), старый файл не изменён;"
                "write error ({reason}), the old file is unchanged;"
                "b~l~ad zapisu ({reason}), stary plik bez zmian"_cp866},
    ProblemText{FileProblem::endsEarly, "файл кончился раньше времени;the file ends too early;plik ko~nczy si~e za wcze~snie"_cp866},
    ProblemText{FileProblem::notANumber, "здесь должно быть число;a number belongs here;tu powinna by~c liczba"_cp866},
    ProblemText{FileProblem::numberOutOfRange, "число слишком велико;the number is too large;liczba jest za du~za"_cp866},
    ProblemText{FileProblem::missingValue,
                "в строке не хватает чисел;the line holds too few numbers;w wierszu brakuje liczb"_cp866},
    ProblemText{FileProblem::negativeVersion,
                "отрицательный номер версии {value};a negative version {value};ujemny numer wersji {value}"_cp866},
    ProblemText{FileProblem::negativeCount,
                "отрицательное количество {value};a negative count {value};ujemna liczba {value}"_cp866},
    ProblemText{FileProblem::countAboveCapacity,
                "количество {value} больше допустимого {limit};the count {value} is above the limit {limit};"
                "liczba {value} przekracza limit {limit}"_cp866},
    ProblemText{FileProblem::noTiers, "в стене нет ни одного яруса;a wall without tiers;~sciana bez stos~ow"_cp866},
    ProblemText{FileProblem::courseOutOfRange,
                "номер венца {value} вне пределов -{limit}..{limit};the course number {value} is outside -{limit}..{limit};"
                "numer wie~nca {value} poza zakresem -{limit}..{limit}"_cp866},
    ProblemText{FileProblem::wallAxisMissing,
                "стена {value} ссылается на несуществующую ось;wall {value} names an axis that does not exist;"
                "~sciana {value} odwo~luje si~e do nieistniej~acej osi"_cp866},
    ProblemText{FileProblem::beamAxisWrong,
                "балка {value} опирается на ось, которой нет или которая её не несёт;"
                "beam {value} rests on an axis that does not exist or does not carry it;"
                "belka {value} opiera si~e na osi, kt~orej nie ma lub kt~ora jej nie niesie"_cp866},
    ProblemText{FileProblem::openingTypeMissing,
                "проём типа {value}, а типов проёмов {limit};an opening of type {value}, but only {limit} opening types;"
                "otw~or typu {value}, a typ~ow otwor~ow jest {limit}"_cp866},
    ProblemText{FileProblem::notARecoveryFile,
                "это не файл восстановления;this is not a recovery file;to nie jest plik odzyskiwania"_cp866},
    ProblemText{FileProblem::recoveryVersion,
                "файл восстановления версии {value}, а программа читает версию {limit};"
                "a recovery file of version {value}, the program reads version {limit};"
                "plik odzyskiwania w wersji {value}, program czyta wersj~e {limit}"_cp866},
    ProblemText{FileProblem::bytesAfterProject,
                "после проекта лишние данные;data after the end of the project;dane po ko~ncu projektu"_cp866},
    ProblemText{FileProblem::recoveryInUse,
                "файл занят другой копией программы;the file is in use by another copy of the program;"
                "plik jest u~zywany przez inn~a kopi~e programu"_cp866},
    ProblemText{FileProblem::noStateDirectory,
                "не заданы ни XDG_STATE_HOME, ни HOME;neither XDG_STATE_HOME nor HOME is set;"
                "nie ustawiono ani XDG_STATE_HOME, ani HOME"_cp866},
};

// A failed save of a file that was not there before has no old file to keep.
constexpr std::string_view kCannotCreateNew =
    "не удаётся создать новый файл ({reason});cannot create the new file ({reason});"
    "nie mo~zna utworzy~c nowego pliku ({reason})"_cp866;
constexpr std::string_view kCannotWriteNew =
    "ошибка записи ({reason});write error ({reason});b~l~ad zapisu ({reason})"_cp866;

// The flag matters just for the two save problems; with another problem it is ignored. A message
// that leaves oldFileKept at its default of true gets the table's text.
std::string_view ProblemTextOf(const FileMessage& message) {
  if (!message.oldFileKept && message.problem == FileProblem::cannotCreate) return kCannotCreateNew;
  if (!message.oldFileKept && message.problem == FileProblem::cannotWrite) return kCannotWriteNew;
  return FileProblemText(message.problem);
}

constexpr std::string_view kWhereWithLine = "Файл {file}, строка {line}: ;File {file}, line {line}: ;Plik {file}, wiersz {line}: "_cp866;
constexpr std::string_view kWhere = "Файл {file}: ;File {file}: ;Plik {file}: "_cp866;
constexpr std::string_view kLine = "строка {line}: ;line {line}: ;wiersz {line}: "_cp866;

// Replaces each occurrence, which the course number text needs: with a limit of 500,
// "-{limit}..{limit}" becomes "-500..500". The search goes on behind the inserted value, so a
// value that contains the place itself cannot keep the loop running.
void Substitute(std::string& text, std::string_view place, std::string_view value) {
  for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
    text.replace(at, place.size(), value);
}

// Fills the places that hold numbers; the file name and the reason are left to the caller.
std::string Assemble(std::string_view where, const FileMessage& message, int language) {
  // Both parts are cut to one language before they are joined, because in a joined string the
  // semicolons would no longer show which variant belongs to which part.
  std::string text(LanguageVariant(where, language));
  text += LanguageVariant(ProblemTextOf(message), language);
  // A place that the text lacks is not found and changes nothing, so all three numbers can be
  // offered to every text.
  Substitute(text, "{line}", std::to_string(message.line));
  Substitute(text, "{value}", std::to_string(message.value));
  Substitute(text, "{limit}", std::to_string(message.limit));
  return text;
}

// A name or an explanation from the system (UTF-8 as a rule) as the program's text.
std::string InternalText(const std::string& outside) {
  // Bytes that do not look like UTF-8 pass unchanged and are taken as already being in the
  // program's code page.
  return LooksLikeUtf8(outside) ? Utf8ToCp866(outside) : outside;
}

}  // namespace

// A failure at the create stage becomes cannotCreate, a failure at a later stage cannotWrite. The
// line stays 0, so the finished text names the file alone.
FileMessage SaveFailureMessage(const std::filesystem::path& file, const SaveResult& saved) {
  FileMessage message;
  message.problem = saved.failedAt == SaveStage::create ? FileProblem::cannotCreate : FileProblem::cannotWrite;
  message.file = file.string();
  // A later strerror call may overwrite its buffer; the std::string keeps a copy.
  message.reason = std::strerror(saved.error);
  message.oldFileKept = saved.hadOldFile;
  return message;
}

// The returned view points into the constant table and stays valid for the whole run.
std::string_view FileProblemText(FileProblem problem) {
  for (const ProblemText& entry : kProblemTexts)
    if (entry.problem == problem) return entry.text;
  // In a build with NDEBUG the assert vanishes and the caller gets an empty text.
  assert(false && "a file problem without a text");
  return {};
}

std::string FormatFileMessage(const FileMessage& message, int language) {
  std::string text = Assemble(message.line > 0 ? kWhereWithLine : kWhere, message, language);
  // The text is already in code page 866, so the reason and the file name must be converted before
  // they go in, or one string would mix two encodings.
  Substitute(text, "{reason}", InternalText(message.reason));
  Substitute(text, "{file}", InternalText(message.file));
  return text;
}

std::string FormatFileProblem(const FileMessage& message, int language) {
  std::string text = Assemble(message.line > 0 ? kLine : std::string_view(), message, language);
  Substitute(text, "{reason}", InternalText(message.reason));
  return text;
}

std::string FileMessageForTerminal(const FileMessage& message) {
  std::string text;
  // 0 is Russian and 1 is English, the order of the variants in the texts.
  for (const int language : {0, 1}) {
    // The text is converted while its {reason} and {file} are still open. Both values then go in
    // just as the system spelled them, without a detour through code page 866, which would lose
    // letters it does not have.
    std::string line = Cp866ToUtf8(Assemble(message.line > 0 ? kWhereWithLine : kWhere, message, language));
    Substitute(line, "{reason}", message.reason);
    Substitute(line, "{file}", message.file);
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace loghouse
