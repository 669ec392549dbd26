// The user manuals, DOM.HTM in Russian and HOUSE.HTM in English: well-formed
// HTML in UTF-8, every picture and link each names exists, every picture is
// named and made by a key script of its own manual, the scripts played by the
// current program make exactly the pictures kept, and the English manual has
// every chapter and section of the Russian one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "base/cp866.h"
#include "support/golden.h"
#include "support/program_run.h"

namespace loghouse {
namespace {

namespace fs = std::filesystem;

// Checks an HTML manual against the files beside it. CheckHtml scans the page once and returns an
// HtmlReport, whose faults, ids, links and images the Manual tests hold against the disk.
// ScriptShots reads from the key scripts which pictures they make; those names must cover the
// pictures in the page, and ManualPictures runs each script and compares its shots with the kept
// files. The tests share no state except the files under kManualDir.
const fs::path kManualDir = LOGHOUSE_MANUAL_DIR;
constexpr const char* kPictureSize = "960x600";

// Each manual, the directory of its pictures and that of the key scripts that
// make them (the English scripts play in the English interface).
struct ManualFiles {
  std::string_view html, pictures, scripts;
};
constexpr ManualFiles kManuals[] = {
    {"DOM.HTM", "DOM-pictures", "scripts"},
    {"HOUSE.HTM", "HOUSE-pictures", "scripts-en"},
};

// Rows of a picture that show the directory the script ran in (the file
// picker's title row names it), which is a new one at every run: they are
// taken from the kept picture before comparing.
struct RunDirectoryRows {
  std::string_view picture;
  int top, bottom;  // first and last row
};
// Both ends count, so 519 to 543 is 25 rows, or 24,000 pixels at a width of 960. A difference
// inside these rows goes unseen.
constexpr RunDirectoryRows kRunDirectoryRows[] = {
    {"file-picker.png", 519, 543},
    {"file-picker-dirs.png", 519, 543},
};

// A file that cannot be opened gives an empty string, not an error, so a caller has to check for
// that.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the HTML checker found: faults with their line numbers, the ids, and
// the attribute values that name pictures and links.
struct HtmlReport {
  std::vector<std::string> faults;
  std::set<std::string> ids;
  std::vector<std::string> links;  // href values
  struct Image {
    std::string src;
    // -1 marks an absent attribute, so an image without width or height fails the size comparison.
    int width = -1, height = -1;
  };
  std::vector<Image> images;
};

bool IsVoid(const std::string& tag) {
  static const std::set<std::string> kVoid = {"area", "base", "br", "col", "embed", "hr", "img",
                                              "input", "link", "meta", "source", "track", "wbr"};
  return kVoid.count(tag) > 0;
}

// A small checker of the HTML this manual is written in: every element
// closed in order (void elements excepted), attributes quoted, "<" and "&"
// only as markup and entities.
HtmlReport CheckHtml(const std::string& html) {
  HtmlReport report;
  // Stack of the elements still open, innermost at the back, each with a line for the messages.
  std::vector<std::pair<std::string, int>> open;
  int line = 1;
  auto fault = [&](const std::string& what) { report.faults.push_back("line " + std::to_string(line) + ": " + what); };
  const std::regex entity("^&(lt|gt|amp|quot|apos|nbsp|#[0-9]+|#x[0-9a-fA-F]+);");
  // Group 1 is the name, group 3 the value. The value part is optional, so an unquoted href=x
  // matches only as far as href, and the =x left behind makes the tag unreadable below.
  const std::regex attribute(R"re(^\s+([a-zA-Z][a-zA-Z0-9:-]*)(\s*=\s*"([^"<]*)")?)re");
  std::size_t at = 0;
  while (at < html.size()) {
    const char c = html[at];
    if (c == '\n') {
      ++line, ++at;
      continue;
    }
    if (c == '&') {
      std::smatch m;
      const std::string rest = html.substr(at, 12);
      if (!std::regex_search(rest, m, entity)) fault("a bare & or an unknown entity");
      ++at;
      continue;
    }
    if (c == '>') {
      fault("a bare >");
      ++at;
      continue;
    }
    if (c != '<') {
      ++at;
      continue;
    }
    if (html.compare(at, 4, "<!--") == 0) {
      const std::size_t end = html.find("-->", at);
      // The comma expression records the fault and returns at once, so elements still open are not
      // reported as well.
      if (end == std::string::npos) return fault("an unclosed comment"), report;
      // The comment is jumped over in one step, so its line breaks are counted here; otherwise
      // later faults would name too early a line.
      line += int(std::count(html.begin() + long(at), html.begin() + long(end), '\n'));
      at = end + 3;
      continue;
    }
    if (html.compare(at, 9, "<!DOCTYPE") == 0) {
      if (line != 1) fault("the doctype is not on the first line");
      at = html.find('>', at) + 1;
      continue;
    }
    const bool closing = html.compare(at, 2, "</") == 0;
    std::size_t p = at + (closing ? 2 : 1);
    std::size_t nameEnd = p;
    while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) ++nameEnd;
    std::string tag = html.substr(p, nameEnd - p);
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    // In "1 < 2" a space follows the sign, so the name is empty: one fault, and reading goes on at
    // the next character.
    if (tag.empty()) {
      fault("a bare <");
      ++at;
      continue;
    }
    p = nameEnd;
    std::map<std::string, std::string> attributes;
    if (!closing) {
      std::smatch m;
      // The tag's text ends at the first ">", so a quoted value holding one is reported as
      // unreadable. With no ">" left the count wraps to a huge value and substr takes the rest of
      // the page.
      std::string rest = html.substr(p, html.find('>', p) - p + 1);
      std::size_t used = 0;
      // Each search starts where the last match ended, and ^ holds at that start, so the first
      // text that is not an attribute ends the loop.
      while (std::regex_search(rest.cbegin() + long(used), rest.cend(), m, attribute)) {
        const std::string name = m[1];
        if (attributes.count(name)) fault("attribute " + name + " twice");
        attributes[name] = m[3];
        used += std::size_t(m.length(0));
      }
      p += used;
    }
    while (p < html.size() && std::isspace(static_cast<unsigned char>(html[p]))) ++p;
    if (p < html.size() && html[p] == '/') ++p;
    // Whatever the attribute loop could not read still stands at p. End tags skip that loop, so
    // one with attributes ends up here too.
    if (p >= html.size() || html[p] != '>') {
      fault("tag <" + tag + "> with an unreadable attribute");
      at = html.find('>', at);
      if (at == std::string::npos) break;
      ++at;
      continue;
    }
    at = p + 1;
    if (closing) {
      // A mismatched end tag pops nothing. When p is closed before the b inside it, the end of p
      // is a fault, the end of b then matches, and p is left for the final loop: two faults.
      if (open.empty() || open.back().first != tag)
        fault("</" + tag + "> closes " + (open.empty() ? "nothing" : "<" + open.back().first + "> of line " +
                                                                          std::to_string(open.back().second)));
      else
        open.pop_back();
      continue;
    }
    // insert reports false for an id already in the set. The && keeps elements without an id from
    // adding an empty one.
    if (attributes.count("id") && !report.ids.insert(attributes["id"]).second) fault("id " + attributes["id"] + " twice");
    if (tag == "a" && attributes.count("href")) report.links.push_back(attributes["href"]);
    if (tag == "link" && attributes.count("href")) report.links.push_back(attributes["href"]);
    if (tag == "img") {
      HtmlReport::Image image;
      image.src = attributes["src"];
      if (attributes.count("width")) image.width = std::atoi(attributes["width"].c_str());
      if (attributes.count("height")) image.height = std::atoi(attributes["height"].c_str());
      if (!attributes.count("alt")) fault("an image without alt text");
      report.images.push_back(image);
    }
    if (IsVoid(tag)) continue;
    if (tag == "style" || tag == "script") {  // raw text up to its end tag
      // Without this a style rule such as "p > b" would count as a bare ">". Reading resumes at
      // the end tag, not after it, so that the normal branch closes the element pushed below.
      const std::size_t end = html.find("</" + tag + ">", at);
      if (end == std::string::npos) return fault("an unclosed <" + tag + ">"), report;
      line += int(std::count(html.begin() + long(at), html.begin() + long(end), '\n'));
      at = end;
    }
    open.push_back({tag, line});
  }
  for (const auto& [tag, where] : open) report.faults.push_back("<" + tag + "> of line " + std::to_string(where) + " is never closed");
  return report;
}

TEST(ManualChecker, FindsTheFaultsItIsFor) {
  EXPECT_TRUE(CheckHtml("<p>a <b>b</b> &amp; <br> <img src=\"x\" alt=\"\"></p>").faults.empty());
  EXPECT_EQ(CheckHtml("<p>a <b>b</p></b>").faults.size(), 2u);
  EXPECT_EQ(CheckHtml("<p>unclosed").faults.size(), 1u);
  EXPECT_EQ(CheckHtml("<p>a & b</p>").faults.size(), 1u);
  EXPECT_EQ(CheckHtml("<p>1 < 2</p>").faults.size(), 1u);
  EXPECT_EQ(CheckHtml("<p id=\"a\"></p><p id=\"a\"></p>").faults.size(), 1u);
  EXPECT_EQ(CheckHtml("<img src=\"x\">").faults.size(), 1u);  // no alt
  // Two faults arise here, the unreadable tag and an end tag that closes nothing, so the test only
  // asks for some.
  EXPECT_FALSE(CheckHtml("<a href=x>y</a>").faults.empty());  // unquoted
  EXPECT_EQ(CheckHtml("<style>p > b { }</style>").faults.size(), 0u);
}

struct Manual : ::testing::TestWithParam<ManualFiles> {
  ManualFiles files = GetParam();
  std::string html = ReadText(kManualDir / files.html);
};

std::string ManualName(const ::testing::TestParamInfo<ManualFiles>& info) {
  return std::string(info.param.html.substr(0, info.param.html.find('.')));
}

TEST_P(Manual, IsWellFormedUtf8Html) {
  ASSERT_FALSE(html.empty()) << (kManualDir / files.html);
  for (std::size_t at = 0; at < html.size();)
    ASSERT_TRUE(DecodeUtf8(html, at).has_value()) << "not UTF-8 at byte " << at;
  EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  const HtmlReport report = CheckHtml(html);
  for (const std::string& f : report.faults) ADD_FAILURE() << f;
}

TEST_P(Manual, EveryLinkAndPictureItNamesExists) {
  const HtmlReport report = CheckHtml(html);
  EXPECT_FALSE(report.images.empty());
  for (const HtmlReport::Image& image : report.images)
    EXPECT_EQ(fs::path(image.src).parent_path(), fs::path(files.pictures)) << "a picture of its own: " << image.src;
  for (const std::string& link : report.links) {
    if (link.starts_with("#")) {
      EXPECT_TRUE(report.ids.count(link.substr(1))) << "no element with id " << link;
    } else {
      EXPECT_EQ(link.find(':'), std::string::npos) << "the manual links only to its own files: " << link;
      EXPECT_TRUE(fs::exists(kManualDir / link)) << link;
    }
  }
  for (const HtmlReport::Image& image : report.images) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(test_support::ReadPicture((kManualDir / image.src).string(), w, h, pixels)) << image.src;
    EXPECT_EQ(w, image.width) << image.src;
    EXPECT_EQ(h, image.height) << image.src;
  }
}

// The pictures each key script of a manual makes: the names of its <Shot NAME> tokens.
std::map<std::string, std::vector<std::string>> ScriptShots(const ManualFiles& files) {
  std::map<std::string, std::vector<std::string>> shots;
  const std::regex shot(R"(<Shot\s+([^>\s]+)\s*>)");
  for (const auto& entry : fs::directory_iterator(kManualDir / files.scripts)) {
    if (entry.path().extension() != ".keys") continue;
    const std::string text = ReadText(entry.path());
    auto& names = shots[entry.path().stem().string()];
    for (std::sregex_iterator m(text.begin(), text.end(), shot), end; m != end; ++m) names.push_back((*m)[1]);
  }
  return shots;
}

TEST_P(Manual, EveryPictureIsNamedInItAndMadeByAScript) {
  const HtmlReport report = CheckHtml(html);
  std::set<std::string> named;
  for (const HtmlReport::Image& image : report.images) named.insert(fs::path(image.src).filename().string());
  std::set<std::string> made;
  for (const auto& [script, names] : ScriptShots(files))
    for (const std::string& name : names) EXPECT_TRUE(made.insert(name).second) << name << " is made twice";
  for (const auto& entry : fs::directory_iterator(kManualDir / files.pictures)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".out.png") || name.ends_with(".diff.png")) continue;
    EXPECT_TRUE(named.count(name)) << name << " is not shown in the manual";
    EXPECT_TRUE(made.count(name)) << name << " is made by no key script";
  }
  for (const std::string& name : named) EXPECT_TRUE(made.count(name)) << name << " is made by no key script";
  for (const RunDirectoryRows& rows : kRunDirectoryRows)
    EXPECT_TRUE(made.count(std::string(rows.picture))) << rows.picture << " is made by no key script";
}

INSTANTIATE_TEST_SUITE_P(Manuals, Manual, ::testing::ValuesIn(kManuals), ManualName);

// The English manual has every chapter, section and anchor of the Russian one
// (and no other): the ids of the two are the same.
TEST(Manuals, TheEnglishOneHasEveryChapterOfTheRussianOne) {
  const HtmlReport russian = CheckHtml(ReadText(kManualDir / kManuals[0].html));
  const HtmlReport english = CheckHtml(ReadText(kManualDir / kManuals[1].html));
  for (const std::string& id : russian.ids) EXPECT_TRUE(english.ids.count(id)) << "no " << id << " in English";
  for (const std::string& id : english.ids) EXPECT_TRUE(russian.ids.count(id)) << "no " << id << " in Russian";
  EXPECT_GE(russian.ids.size(), 25u);  // the chapters, their sections and anchors
}

struct ScriptOf {
  ManualFiles files;
  std::string script;
};

std::vector<ScriptOf> ScriptNames() {
  std::vector<ScriptOf> names;
  for (const ManualFiles& files : kManuals)
    for (const auto& [script, shots] : ScriptShots(files)) names.push_back({files, script});
  return names;
}

class ManualPictures : public test_support::ProgramRunFixture, public ::testing::WithParamInterface<ScriptOf> {};

void TakeRunDirectoryRows(const std::string& name, const fs::path& kept, int w, int h, std::vector<uint32_t>& pixels) {
  for (const RunDirectoryRows& rows : kRunDirectoryRows) {
    if (rows.picture != name) continue;
    int keptW = 0, keptH = 0;
    std::vector<uint32_t> keptPixels;
    // If the kept picture is unreadable or of another size, the pixels stay as they are for the
    // comparison to judge. Equal sizes also make the row offsets below valid in both buffers.
    if (!test_support::ReadPicture(kept.string() + ".png", keptW, keptH, keptPixels) || keptW != w || keptH != h)
      return;
    for (int y = rows.top; y <= rows.bottom && y < h; ++y)
      std::copy_n(keptPixels.begin() + long(y) * w, w, pixels.begin() + long(y) * w);
  }
}

// Plays the script headless in a directory of its own and compares each
// picture it writes with the one the manual shows. With LOGHOUSE_UPDATE_GOLDEN
// set, the manual's pictures are written anew. The print dialogs find no
// printer (a scheduler that is not there), whatever the machine has, so that
// the pictures are the same everywhere and nothing is ever printed.
TEST_P(ManualPictures, AreMadeByTheCurrentProgram) {
  const ManualFiles files = GetParam().files;
  const std::string script = GetParam().script;
  const fs::path scripts = kManualDir / files.scripts;
  const auto run = Run({"--headless", "--size", kPictureSize, "--keys", (scripts / (script + ".keys")).string()},
                       {"CUPS_SERVER=" + Path("no-scheduler.sock").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto shots = ScriptShots(files);
  for (const std::string& name : shots.at(script)) {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (!ReadShot(name, w, h, pixels)) {
      ADD_FAILURE() << script << " made no " << name;
      continue;
    }
    const fs::path kept = kManualDir / files.pictures / fs::path(name).stem();
    if (!std::getenv("LOGHOUSE_UPDATE_GOLDEN")) TakeRunDirectoryRows(name, kept, w, h, pixels);
    EXPECT_EQ(test_support::CompareWithPicture(kept.string(), w, h, pixels), "")
        << "made by " << files.scripts << "/" << script << ".keys";
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ManualPictures, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) {
                           std::string name = std::string(info.param.files.scripts) + "_" + info.param.script;
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace loghouse
