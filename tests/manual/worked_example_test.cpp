// The worked example of each manual played exactly as printed: the keys are
// the ones its text marks (<kbd class="key"> pressed, <code class="type">
// typed), in the order they stand, step by step, and the counts the text
// states are what the house then has.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "documents/pack_blanks.h"
#include "model/log_generation.h"
#include "model/project_file.h"
#include "model/recovery_file.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

const fs::path kManualDir = LOGHOUSE_MANUAL_DIR;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), character);
  return text;
}

// The script token of a key as the manual prints it; empty for a name it
// does not know (the test then fails, naming it).
std::string KeyToken(const std::string& printed) {
  static const std::map<std::string, std::string> kNamed = {
      {"Enter", "<Enter>"}, {"Esc", "<Esc>"},   {"BS", "<BS>"},     {"Tab", "<Tab>"},
      {"пробел", "<Space>"}, {"Space", "<Space>"}, {"→", "<Right>"}, {"←", "<Left>"},
      {"↑", "<Up>"},         {"↓", "<Down>"},
  };
  if (const auto named = kNamed.find(printed); named != kNamed.end()) return named->second;
  if (printed.size() == 6 && printed.starts_with("Ctrl-")) return "<" + printed + ">";
  if (printed == "<") return "<lt>";
  if (printed.size() == 1) return printed;
  return {};
}

// Each step (an <h3> of the example chapter) by its id, with the script of
// the keys its text marks.
struct Step {
  std::string id;
  std::string keys;
};

std::vector<Step> ExampleSteps(const std::string& html) {
  const std::size_t start = html.find("<h2 id=\"example\">");
  const std::size_t end = html.find("<h2", start + 1);
  EXPECT_NE(start, std::string::npos);
  const std::string chapter = html.substr(start, end - start);
  std::vector<Step> steps;
  const std::regex mark(R"re(<h3 id="([^"]+)">|<(kbd|code) class="(key|type)">([^<]*)</(kbd|code)>)re");
  for (std::sregex_iterator m(chapter.begin(), chapter.end(), mark), done; m != done; ++m) {
    if ((*m)[1].matched) {
      steps.push_back({(*m)[1], {}});
      continue;
    }
    if (steps.empty()) continue;  // the note before the first step shows the marks
    const std::string text = Unescaped((*m)[4]);
    if ((*m)[3] == "type") {
      for (const char c : text) steps.back().keys += c == '<' ? std::string("<lt>") : std::string(1, c);
      continue;
    }
    const std::string token = KeyToken(text);
    EXPECT_FALSE(token.empty()) << "a key the test cannot press: " << text << " in " << steps.back().id;
    steps.back().keys += token;
  }
  return steps;
}

// What a count the text states is of.
enum class Counted { logs, blanks };

struct StatedCount {
  const char* step;    // the step after which it holds
  Counted what;
  int count;
  const char* phrase;  // how the text of that step states it
};

struct WorkedExample {
  const char* manual;
  std::vector<StatedCount> counts;
  const char* title;  // the project's title step 9 types (none: the interface asks none)
};

const WorkedExample kExamples[] = {
    {"DOM.HTM",
     {{"example-gables", Counted::logs, 108, "108 брёвен"},
      {"example-beams", Counted::logs, 110, "110 брёвен"},
      {"example-documents", Counted::blanks, 87, "87 заготовок"}},
     "Дом 9 на 6"},
    {"HOUSE.HTM",
     {{"example-gables", Counted::logs, 108, "108 logs"},
      {"example-beams", Counted::logs, 110, "110 logs"},
      {"example-documents", Counted::blanks, 87, "87 blanks"}},
     nullptr},
};

std::string StepText(const std::string& html, const std::string& id) {
  const std::size_t start = html.find("<h3 id=\"" + id + "\">");
  if (start == std::string::npos) return {};
  return html.substr(start, html.find("<h3", start + 1) - start);
}

class WorkedExampleRun : public test_support::ProgramRunFixture,
                         public ::testing::WithParamInterface<WorkedExample> {
 protected:
  // Plays `keys` headless in the directory with a state home of its own and
  // no printer; gives that state home. The example points with the cursor's
  // position, never the screen's, so a small window plays it the same and
  // draws quickly.
  fs::path Play(const std::string& name, const std::string& keys) {
    const fs::path state = Path("state-" + name);
    Put(name + ".keys", keys);
    const auto run = Run({"--headless", "--size", "480x300", "--keys", Path(name + ".keys").string()},
                         {"XDG_STATE_HOME=" + state.string(), "CUPS_SERVER=" + Path("no-scheduler.sock").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    return state;
  }
  // The house a run left in its recovery file (its key script ran out).
  static bool LeftHouse(const fs::path& state, House& house) {
    if (!fs::is_directory(state / "loghouse")) return false;
    for (const auto& entry : fs::directory_iterator(state / "loghouse"))
      if (entry.path().extension() == ".recovery") return ReadRecovery(entry.path(), house).ok;
    return false;
  }
};

TEST_P(WorkedExampleRun, PlaysAsPrintedAndHasTheCountsItStates) {
  const WorkedExample& example = GetParam();
  const std::string html = ReadText(kManualDir / example.manual);
  const std::vector<Step> steps = ExampleSteps(html);
  ASSERT_EQ(steps.size(), 10u) << "ten steps";
  std::map<std::string, std::string> upTo;  // the keys of every step up to this one
  std::string keys;
  for (const Step& step : steps) {
    EXPECT_FALSE(step.keys.empty()) << step.id << " marks no key";
    keys += "<# " + step.id + ">\n" + step.keys + "\n";
    upTo[step.id] = keys;
  }

  // The whole example: the project saved in step 9, the PDF file of step 10
  // (no printer here, so the text's way without one).
  Play("whole", keys);
  House saved;
  ASSERT_TRUE(ReadProjectFile(Path("dom9x6.DOM"), saved).ok) << "step 9 saves dom9x6.DOM\n" << keys;
  EXPECT_TRUE(fs::exists(Path("dom9x6.PDF"))) << "step 10 writes dom9x6.PDF\n" << keys;
  if (example.title) {
    EXPECT_EQ(saved.projectTitle, Utf8ToCp866(example.title)) << "the title step 9 types";
  }

  for (const StatedCount& stated : example.counts) {
    EXPECT_NE(StepText(html, stated.step).find(stated.phrase), std::string::npos)
        << stated.step << " does not say \"" << stated.phrase << "\"";
    ASSERT_TRUE(upTo.count(stated.step)) << stated.step;
    House house;
    if (stated.what == Counted::logs) {
      ASSERT_TRUE(LeftHouse(Play(stated.step, upTo[stated.step]), house)) << "after " << stated.step;
    } else {
      house = saved;  // the documents change nothing; the house saved next is the one they show
    }
    LogTable logs;
    GenerateLogs(house, logs);
    if (stated.what == Counted::logs) {
      EXPECT_EQ(logs.count(), stated.count) << "logs after " << stated.step;
    } else {
      PackingInput input;
      input.blankLength = 1000;  // as step 8 types it
      EXPECT_EQ(PackBlanks(logs, input).stats.blankCount, stated.count) << "blanks after " << stated.step;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Manuals, WorkedExampleRun, ::testing::ValuesIn(kExamples), [](const auto& info) {
  const std::string name = info.param.manual;
  return name.substr(0, name.find('.'));
});

// The key marks read as the script tokens they stand for.
TEST(WorkedExampleKeys, AreReadInTheOrderTheyStand) {
  const std::string html =
      "<h2 id=\"example\">x</h2><p><kbd class=\"key\">Enter</kbd> ignored</p>"
      "<h3 id=\"a\">A</h3><p><kbd class=\"key\">1</kbd> <kbd>2</kbd> <code class=\"type\">a&lt;b</code>"
      " <kbd class=\"key\">→</kbd><kbd class=\"key\">пробел</kbd><kbd class=\"key\">Ctrl-Q</kbd></p>"
      "<h3 id=\"b\">B</h3><p><code>no</code><kbd class=\"key\">Esc</kbd></p><h2 id=\"next\">n</h2>"
      "<p><kbd class=\"key\">9</kbd></p>";
  const std::vector<Step> steps = ExampleSteps(html);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].id, "a");
  EXPECT_EQ(steps[0].keys, "1a<lt>b<Right><Space><Ctrl-Q>");
  EXPECT_EQ(steps[1].keys, "<Esc>");
}

}  // namespace
}  // namespace loghouse
